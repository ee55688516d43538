// The home page's frame in the real client's window.

#include <gtest/gtest.h>

#include "support/whole_client.h"

namespace vesk {
namespace {

TEST(HomePage, TheNarrowContentIsCappedByTheWindowsShorterSide) {
  const WholeClient app;
  struct Case {
    QSize window;
    int content;  // What the page gives it, or the cap.
  };
  // At this width the page is narrow and gets 614 beside the rail.
  for (const Case& each : {Case{{770, 590}, 600}, Case{{770, 601}, 614}}) {
    app.resize(each.window.width(), each.window.height());
    EXPECT_EQ(app.user().waitFor("home_content").width(), each.content) << each.window.height();
    EXPECT_EQ(app.user().waitFor("home_main_card").width(), each.content - 32) << each.window.height();
  }
}

}  // namespace
}  // namespace vesk
