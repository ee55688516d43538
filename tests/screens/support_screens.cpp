/*
 * Captures the support chat while a question is asked and answered, and a ticket whose replies
 * hold pictures. The second test places the uploads and the ticket in the service's state, then
 * opens the page, so that the client loads them as it would any others.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "features/shell/widget/navigation.h"
#include "sandbox/service/demo_data.h"
#include "sandbox/service/service.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

TEST(Screens, supportChat) {
  const WholeClient app;
  app.get(navigationProvider).push(Page::support);
  app.user().waitFor("topic:tkQuickPrompt1");
  app.capture("support-welcome");
  app.user().type("messageField", "The connection is slow in the evening");
  app.user().press("sendMessage");
  app.user().waitFor("assistantTyping");
  app.capture("support-typing");
  EXPECT_TRUE(app.user().comesToSee("speed test"));
  app.capture("support-reply");
}

// A phone's screenshot, taller than it is wide, in a reply and in the user's answer, beside one
// that is cut short.
TEST(Screens, supportPicture) {
  const WholeClient app;
  QImage screenshot(360, 780, QImage::Format_RGB32);
  screenshot.fill(0xFF2A3A5C);
  // The temporary painter is destroyed at the end of this statement, which ends the painting
  // before the image is saved.
  QPainter(&screenshot).fillRect(30, 60, 300, 120, 0xFFFF8A4C);
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  screenshot.save(&png, "PNG");
  {
    // The block gives the state up before the page is opened and the client starts asking the
    // service.
    auto state = app.service->state();
    state->uploads.insert("/uploads/3.png", {"screen.png", "image/png", png.data()});
    // The first 64 bytes hold the PNG signature and header but not the whole image, so the file
    // looks like a picture and still fails to load.
    state->uploads.insert("/uploads/2.png", {"cut.png", "image/png", png.data().left(64)});
    const auto reply = [](int id, const char* content, bool admin) {
      return Json{
          {"id", id}, {"content", content}, {"is_admin", admin}, {"created_at", "2026-12-28T09:31:00Z"}};
    };
    // The support side's reply holds the whole picture; the user's holds the cut one followed by
    // the whole one, so both outcomes appear in one message.
    state->accounts.withEmail(sandbox::kDemoEmail)
        ->tickets.append(
            Json{{"id", 1},
                 {"subject", "Settings"},
                 {"status", "replied"},
                 {"created_at", "2026-12-28T09:30:00Z"},
                 {"replies",
                  Json::array({reply(1, "Tap here:\n[img]/uploads/3.png[/img]", true),
                               reply(2, "[img]/uploads/2.png[/img]\n[img]/uploads/3.png[/img]", false)})}});
  }
  app.get(navigationProvider).push(Page::support);
  app.user().waitFor("ticketPicture:/uploads/3.png");
  app.user().waitFor("brokenPicture:/uploads/2.png");
  app.capture("support-picture");
}

}  // namespace
}  // namespace vesk
