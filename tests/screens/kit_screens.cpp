// A gallery of the design kit.
#include "support/kit_window.h"
#include "support/screenshots.h"

namespace vesk {
namespace {

// A callback for controls that are only drawn. It differs from an empty `{}`, which gives the
// control no callback at all.
void nothing() {}

// Puts the button variants in one wrapping row. Two differ in state rather than style: the start
// button is loading, and the delete button has an empty callback where the others get `nothing`.
View buttons() {
  return wrap(filledButton(TR(common.save), nothing, {.icon = icons::check}),
              tonalButton(TR(common.share), nothing), outlinedButton(TR(common.edit), nothing),
              textButton(TR(common.cancel), nothing),
              appButton(TR(common.start), nothing, AppButtonVariant::primary, {.loading = true}),
              filledButton(TR(common.delete_), {}), iconButton(icons::tune, "Tune", nothing));
}

// The title and pill share a line above the muted text. That column expands, so it takes the width
// left between the icon tile and the delete button.
View device() {
  return card(row(iconTile(icons::laptop.outlined()),
                  column(row(text("Work laptop", Type::title).maxLines(1), pill("VIP")).spacing(8),
                         text(TR(dialogs.newVersion.msg), Type::muted))
                      .expand(),
                  textButton(TR(common.delete_), nothing))
                  .spacing(12));
}

// Four fields in two columns, so two rows: filled ones above, with the second obscured, and empty
// ones below, one with an error and one that grows from two to four lines.
View fields() {
  return grid(2,
              textField(State<QString>("ada@mail.example"),
                        {.label = TR(common.name), .icon = icons::mail.outlined()}),
              appTextField(State<QString>("secret"), {.label = live("uiShowPassword"), .obscure = true}),
              textField({}, {.label = TR(common.url), .error = TR(errors.unexpected)}),
              appTextField({}, {.hint = TR(common.search), .minLines = 2, .maxLines = 4}))
      .spacing(12);
}

// Gathers the builders above and the smaller widgets into one page. Both kitBasics and kitOverlays
// draw it, so a change here alters the pictures of both.
View basics() {
  return page({.title = TR(common.dashboard),
               .onBack = nothing,
               .actions = {iconButton(icons::moreVert, "More", nothing)}},
              pageBody(column(device(), buttons(), fields(), inlineError(TR(errors.connection.timeout)),
                              row(flag("de", 32), flag("jp", 32), progressRing(0.7, 32), spinner(),
                                  shimmerSkeleton(), progressBar(0.4).expand(), text("01:18:41").tabular())
                                  .spacing(12),
                              card(row(qrCode("https://vesk.example", 96),
                                       markdown("## News\n- **Faster** nodes, see [the "
                                                "list](https://vesk.example)\n- ![map](file:///x.png)",
                                                [](const QString&) {}))
                                       .spacing(16),
                                   AppCardVariant::tinted))
                           .spacing(16)));
}

TEST(Screens, kitBasics) {
  // Kept in a variable because the capture works on the window's root, which has to be alive until
  // then.
  const KitWindow window(basics());
  captureScreen("kit-basics", *window.root);
}

TEST(Screens, kitSelection) {
  // The generic parameter lets one callback serve controls that report different types, such as
  // the switch, the segmented choice and the slider.
  const auto ignore = [](auto) {};
  // Shared by two controls: the segmented one starts at index 0, the automatic choice, and the
  // dropdown at index 1, the manual one.
  const QList<Choice> choices{{TR(common.auto_), icons::bolt}, {TR(common.manually)}, {live("uiSelectAll")}};
  const View tiles = column(
      switchTile({.leading = icon(icons::shield.outlined()),
                  .title = TR(common.warp),
                  .subtitle = live("uiShowPassword")},
                 true, ignore),
      checkboxTile({.title = live("uiCopy")}, true, ignore), divider(),
      radioTile({.title = live("uiPaste")}, true, nothing),
      listTile({.leading = flag("sg"), .title = "Singapore", .trailing = chevron(), .onTap = nothing}));
  const KitWindow window(
      pageBody(column(gap(0), card(tiles).padding(4), segmented(choices, 0, ignore),
                      wrap(chip(TR(common.all), true, nothing), chip(TR(common.free), false, nothing),
                           toggle(false, ignore), checkbox(false, ignore), badge(3)),
                      slider(20, ignore,
                             {.max = 60, .label = [](double days) { return t().common.interval.day(days); }}),
                      dropdown(choices, 1, ignore).named("mode"), text("01:18:41").tabular())
                   .spacing(12)));
  // Moves the keyboard focus into the page first, so that the picture also covers how a focused
  // control looks.
  window.user.key(Qt::Key_Tab);
  captureScreen("kit-selection", *window.root);
  // The name given to the dropdown above. Pressing it opens the menu, so the second picture shows
  // the same page with the choices over it.
  window.user.press("mode");
  captureScreen("kit-menu", *window.root);
}

TEST(Screens, kitOverlays) {
  KitWindow window(basics());
  // The sheet, dialog, toast and snack bar are all raised before the single capture, so the
  // picture shows how they lie over the page and each other. None may be closed in between.
  window.overlays.showSheet(
      [](const Close<>&) {
        return emptyState(icons::cloudOff, TR(errors.connection.timeout), TR(common.update), nothing);
      },
      {.dragHandle = true});
  // Both buttons take the close callback itself as their action, so either one would dismiss the
  // dialog.
  window.overlays.showDialog([](const Close<>& close) {
    return dialog(TR(common.update), text(TR(dialogs.newVersion.msg)),
                  {textButton(TR(common.later), close), textButton(TR(common.ok), close)});
  });
  window.container.get(inAppNotificationControllerProvider).showSuccessToast("Profile saved");
  window.container.get(noticesProvider)
      .showSnackBar({.message = "Switched to Tokyo", .actionLabel = "Undo", .action = nothing});
  captureScreen("kit-overlays", *window.root);
}

}  // namespace
}  // namespace vesk
