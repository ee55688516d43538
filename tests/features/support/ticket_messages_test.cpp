// The support chat's reading and writing of tickets and messages.

#include <gtest/gtest.h>

#include "features/support/model/ticket_messages.h"

namespace vesk {
namespace {

TEST(TicketMessages, TheActiveTicketIsTheFirstThatTakesReplies) {
  const QList<Json> tickets{{{"id", -1}, {"status", "open"}},
                            {{"id", 4}, {"status", "closed"}},
                            {{"id", 3.0}, {"status", "replied"}},
                            {{"id", 2}, {"status", "open"}}};
  EXPECT_EQ(ticketId(*findActiveOpenTicket(tickets)), 3);
  EXPECT_FALSE(findActiveOpenTicket({{{"id", 5}, {"status", "pending"}}}));
}

// Both levels arrive out of order here: the newer ticket comes first, and so does the newer reply
// within the older ticket.
TEST(TicketMessages, TheConversationRunsOldestTicketFirst) {
  const QList<Json> tickets{
      {{"created_at", "2026-02-02"}, {"replies", {{{"id", 3}, {"created_at", "2026-02-02T10:00"}}}}},
      {{"created_at", "2026-02-01"},
       {"replies",
        {{{"id", 2}, {"created_at", "2026-02-01T11:00"}}, {{"id", 1}, {"created_at", "2026-02-01T10:00"}}}}}};
  QList<qint64> order;
  for (const Json& reply : conversationOf(tickets)) order.append(ticketId(reply));
  EXPECT_EQ(order, (QList<qint64>{1, 2, 3}));
}

TEST(TicketMessages, SubjectsAreShortAndWhole) {
  // The limit is 28 characters, and the ellipsis comes on top of it. A text of exactly 28 stays
  // whole.
  EXPECT_EQ(buildAutoSubject(QString(28, 'a')), QString(28, 'a'));
  EXPECT_EQ(buildAutoSubject(QString(40, 'a')), QString(28, 'a') + "…");
  EXPECT_EQ(buildAutoSubject("a \t\n b"), "a b");
  // A cut between the halves of an emoji drops the lone half.
  const QString emoji = QString(27, 'a') + QString::fromUtf8("😀") + "tail";
  // The emoji takes the UTF-16 units 27 and 28, counted from 0, so a cut after 28 units would keep
  // its first half.
  EXPECT_EQ(buildAutoSubject(emoji), QString(27, 'a') + "…");
}

TEST(TicketMessages, MarkersSplitFromTheText) {
  // White space around a marker is dropped, and blank text gives no parts at all.
  EXPECT_EQ(splitTicketMessageParts("look\n[img]/u/1.png[/img]\n[video]https://v.example/a.mp4[/video] done"),
            (QStringList{"look", "[img]/u/1.png[/img]", "[video]https://v.example/a.mp4[/video]", "done"}));
  EXPECT_EQ(splitTicketMessageParts("  "), QStringList());
  EXPECT_FALSE(mediaPartOf("[img]/u/1.png[/video]")) << "kinds that differ are text";
  // The extension decides between the markers, whatever its case.
  EXPECT_EQ(composeMessage("hi", {"/u/1.png", "/u/2.MOV"}),
            "hi\n[img]/u/1.png[/img]\n[video]/u/2.MOV[/video]");
}

TEST(TicketMessages, WhatOtherClientsAddIsNotShown) {
  EXPECT_EQ(cleanUserVisibleContent("help\n---\n设备: Pixel\n版本: 1.2"), "help");
  EXPECT_EQ(cleanUserVisibleContent("[Attachment] [img]/u/1.png[/img]"), "[img]/u/1.png[/img]");
  // The prefix goes only when a media marker follows it; before plain words it belongs to the
  // text.
  EXPECT_EQ(cleanUserVisibleContent("[Attachment] only words"), "[Attachment] only words");
  EXPECT_EQ(shortMessageTime("2026-02-01T10:05:00Z"), "02-01 10:05");
  // A date without a time comes back unchanged.
  EXPECT_EQ(shortMessageTime("2026-02-01"), "2026-02-01");
}

TEST(TicketMessages, MediaTypesFollowTheExtension) {
  EXPECT_EQ(mediaTypeFor("/a/CLIP.MOV"), "video/quicktime");
  EXPECT_EQ(mediaTypeFor("/a/shot.webp"), "image/webp");
  EXPECT_EQ(mediaTypeFor("/a/notes"), std::nullopt);
}

}  // namespace
}  // namespace vesk
