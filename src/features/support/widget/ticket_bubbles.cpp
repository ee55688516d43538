#include "features/support/widget/ticket_bubbles.h"

#include "core/utils/uri_utils.h"
#include "features/control_plane/data/web_addresses.h"
#include "features/support/model/ticket_messages.h"
#include "features/support/widget/ticket_image.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr int kAvatar = 34;

View avatar(Icon symbol, Color ink = kSupportAccent) {
  return center(icon(symbol, 18).color(ink)).size(kAvatar).round().background(ink.opacity(0.12));
}

// Sharp at the top on the speaker's side, like a tail.
View bubbleBox(View content, bool mine, bool mediaOnly) {
  const View box = content.padding(mediaOnly ? 5 : 14, mediaOnly ? 5 : 11);
  if (mine) return box.background(kSupportAccent).color(colors::white).radius(16, 4, 16).named("mine");
  return box.background(colors::surfaceContainerLowest).border(colors::outlineVariant).radius(4, 16, 16);
}

View contentPart(Container& container, const QString& part) {
  const auto media = mediaPartOf(part);
  if (!media) return selectableText(part.trimmed()).fontSize(13.5).lineHeight(1.45);
  if (!media->video) {
    return messagePicture(container, media->url, {240, 280}).onTap([&container, url = media->url] {
      showFullImage(container, url);
    });
  }
  const QString url =
      media->url.startsWith("http") ? media->url : container.get(webAddressesProvider).webUrl(media->url);
  return center(icon(icons::playCircle, 44).color(colors::white))
      .size(200, 116)
      .radius(10)
      .background(Color(0xFF1F1F24))
      .named("video")
      .onTap([&container, url] { container.get(uriUtilsProvider).tryLaunch(QUrl(url)); });
}

}  // namespace

View replyBubble(Container& container, const Json& reply) {
  const bool fromSupport = field(reply, "is_admin") == true;
  const bool automatic = field(reply, "is_ai") == true;
  const QString content = looseField<QString>(reply, "content").value_or("");
  const QString shown = fromSupport ? content.trimmed() : cleanUserVisibleContent(content);
  const QStringList parts = splitTicketMessageParts(shown);
  const bool mediaOnly = !parts.isEmpty() && std::ranges::all_of(parts, [](const QString& part) {
    return part.startsWith("[img]") || part.startsWith("[video]");
  });
  const View inner = column().spacing(8);
  for (const QString& part : parts) inner.element()->add(contentPart(container, part).element());
  const QString author = serviceText(automatic ? "ticketAi" : fromSupport ? "ticketStaff" : "ticketMe");
  const QString time = shortMessageTime(looseField<QString>(reply, "created_at").value_or(""));
  const View heading =
      row(text(author).font(12, 700).color(fromSupport ? kSupportAccent : colors::onSurfaceVariant),
          time.isEmpty() ? View() : text(time, Type::caption))
          .spacing(6);
  const View body = column(heading, bubbleBox(inner, !fromSupport, mediaOnly).hug())
                        .spacing(4)
                        .align(fromSupport ? Align::start : Align::end)
                        .maxWidth(560);
  if (!fromSupport) return row(stretch(), body).named("reply");
  return row(avatar(automatic ? icons::autoAwesome : icons::headsetMic), body, stretch())
      .spacing(8)
      .align(Align::start)
      .named("reply");
}

View welcomeSupportBubble(bool withTopics, std::function<void(QString topic)> onTopic) {
  const View topics = wrap().spacing(8);
  for (const char* key : {"tkQuickPrompt1", "tkQuickPrompt2", "tkQuickPrompt3", "tkQuickPrompt4"}) {
    topics.element()->add(text(live(key))
                              .fontSize(12.5)
                              .color(kSupportAccent)
                              .padding(12, 6)
                              .round()
                              .border(kSupportAccent.opacity(0.5))
                              .named(QString("topic:") + key)
                              .onTap([onTopic, key] { onTopic(serviceText(key)); })
                              .element());
  }
  const View bubble =
      column(text(live("tkWelcomeGreeting")).fontSize(13.5).lineHeight(1.45),
             withTopics ? column(text(live("tkQuickTopicPrompt"), Type::caption), topics).spacing(8) : View())
          .spacing(10)
          .padding(14, 11)
          .radius(4, 16, 16)
          .background(colors::surfaceContainerLowest)
          .border(colors::outlineVariant);
  return row(avatar(icons::headsetMic),
             column(
                 row(text(live("tkVeskSupport")).font(13, 700), pill(live("tkAiHumanBadge"), kSupportAccent))
                     .spacing(6),
                 bubble)
                 .spacing(6)
                 .maxWidth(560),
             stretch())
      .spacing(8)
      .align(Align::start);
}

View typingIndicatorBubble() {
  return row(avatar(icons::autoAwesome),
             row(spinner(14, 2).color(kSupportAccent), text(live("tkAiReplying"), Type::muted))
                 .spacing(8)
                 .padding(14, 10)
                 .radius(14)
                 .background(colors::surfaceContainerLowest)
                 .border(colors::outlineVariant),
             stretch())
      .spacing(8)
      .named("assistantTyping");
}

View supportTeamCard() {
  const auto face = [](Color fill, const QString& letters, int left) {
    return center(text(letters).font(12, 800).color(colors::white))
        .size(36)
        .round()
        .background(fill)
        .border(colors::surfaceContainerLowest, 2)
        .margin(left, 0, 0, 0)
        .at(Qt::AlignLeft | Qt::AlignVCenter);
  };
  const View faces = stack(face(Color(0xFF6366F1), "V", 0), face(Color(0xFF10B981), "AI", 23),
                           face(Color(0xFFF59E0B), "客", 46))
                         .size(82, 36);
  return column(row(faces, column(text(live("tkTeamTitle")).font(14, 700),
                                  row(dot(Color(0xFF22C55E), 6),
                                      text(live("tkTeamOnlineSub"), Type::caption).maxLines(1))
                                      .spacing(6))
                               .spacing(2)
                               .expand())
                    .spacing(12),
                text(live("tkTeamLeaveMsg"), Type::caption))
      .spacing(10)
      .padding(16)
      .radius(16)
      .border(colors::outlineVariant);
}

View headerCircleButton(Icon symbol, Text tooltip, Action action) {
  return center(icon(symbol, 18).color(colors::onSurfaceVariant))
      .size(34)
      .round()
      .border(colors::outlineVariant)
      .tooltip(std::move(tooltip))
      .onTap(std::move(action));
}

}  // namespace vesk
