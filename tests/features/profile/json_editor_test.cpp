#include "features/profile/widget/json_editor.h"

#include <gtest/gtest.h>

#include "support/kit_window.h"
#include "ui/layout/scroll_view.h"

namespace vesk {
namespace {

Json manyOutbounds(int count) {
  Json outbounds = Json::array();
  for (int at = 0; at < count; ++at) {
    outbounds.push_back({{"type", "vless"}, {"tag", "node-" + std::to_string(at)}, {"server_port", 443}});
  }
  return {{"outbounds", outbounds}, {"endpoints", Json::array()}};
}

qsizetype builtRows(const QWidget& root) {
  qsizetype rows = 0;
  for (const QWidget* widget : root.findChildren<QWidget*>()) rows += widget->objectName().startsWith("row:");
  return rows;
}

TEST(JsonEditor, BuildsOnlyTheRowsInSightOfTwoThousandOutbounds) {
  TestContainer app;
  std::optional<Json> reported;
  const JsonEditor editor =
      jsonEditor(app, OpenedJson(manyOutbounds(2000)), [&](const Json& value) { reported = value; });
  const KitWindow window(editor.view, {700, 600});
  EXPECT_LT(builtRows(*window.root), 60);
  EXPECT_TRUE(window.user.sees("{vless [node-1]}"));

  // A value typed a moment ago is reported on a flush, with its key order and its number type.
  window.user.press("{vless [node-0]}");
  window.user.press("443");
  window.user.type("jsonField", "8443");
  window.user.key(Qt::Key_Return);
  EXPECT_FALSE(reported);
  editor.flush();
  ASSERT_TRUE(reported);
  const Json& first = (*reported)["outbounds"][0];
  EXPECT_EQ(first["server_port"], 8443);
  EXPECT_TRUE(first["server_port"].is_number_integer());
  EXPECT_EQ(first.begin().key(), "type");
  EXPECT_EQ((*reported)["outbounds"].size(), 2000U);
}

TEST(JsonEditor, ARenamedRootShowsItsNameAgainAndReportsTheValueUnchanged) {
  TestContainer app;
  const Json value = manyOutbounds(2);
  std::optional<Json> reported;
  const JsonEditor editor =
      jsonEditor(app, OpenedJson(value), [&](const Json& edited) { reported = edited; });
  const KitWindow window(editor.view, {700, 600});
  window.user.press("config");
  window.user.type("jsonField", "renamed");
  window.user.key(Qt::Key_Return);
  editor.flush();
  EXPECT_EQ(reported, value);
  EXPECT_TRUE(window.user.sees("config"));
  EXPECT_FALSE(window.user.sees("renamed"));
}

// The text of a large configuration is laid out only once the user asks for it.
TEST(JsonEditor, FillsTheTextViewWhenItIsChosen) {
  TestContainer app;
  const JsonEditor editor = jsonEditor(app, OpenedJson(manyOutbounds(50)), [](const Json&) {});
  const KitWindow window(editor.view, {700, 600});
  window.user.press("editorKind");
  window.user.press("Text");
  EXPECT_TRUE(window.user.textOf("jsonText").contains("\"node-49\""));
}

const ScrollView* scrollAround(const QWidget& inside) {
  QWidget* outer = inside.parentWidget();
  while (outer && !dynamic_cast<ScrollView*>(outer)) outer = outer->parentWidget();
  return dynamic_cast<ScrollView*>(outer);
}

TEST(JsonEditor, ScrollsSidewaysOnANarrowPageAndLeavesAPlainWheelTurnToTheVerticalView) {
  TestContainer app;
  const JsonEditor editor = jsonEditor(app, OpenedJson(manyOutbounds(100)), [](const Json&) {});
  const KitWindow window(editor.view, {360, 400});
  auto* sideways = const_cast<ScrollView*>(scrollAround(window.user.waitFor("row:[config]")));
  ASSERT_TRUE(sideways && !sideways->isVertical());
  EXPECT_GT(sideways->range(), 0);
  EXPECT_TRUE(scrollAround(*sideways)->isVertical());

  const auto turn = [sideways](Qt::KeyboardModifiers keys) {
    QWheelEvent event({}, {}, {}, {0, -QWheelEvent::DefaultDeltasPerStep}, {}, keys, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(sideways, &event);
    settleViews();
    return event.isAccepted();
  };
  EXPECT_FALSE(turn(Qt::NoModifier));
  EXPECT_EQ(sideways->offset(), 0);
  EXPECT_TRUE(turn(Qt::ShiftModifier));
  EXPECT_GT(sideways->offset(), 0);
}

}  // namespace
}  // namespace vesk
