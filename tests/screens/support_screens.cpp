#include <gtest/gtest.h>

#include "features/shell/widget/navigation.h"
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

}  // namespace
}  // namespace vesk
