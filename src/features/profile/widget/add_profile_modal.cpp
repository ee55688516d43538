#include "features/profile/widget/add_profile_modal.h"

#include "base/clock.h"
#include "core/utils/validators.h"
#include "features/dialogs/widget/dialog_notifier.h"
#include "features/profile/model/update_interval.h"
#include "features/profile/notifier/add_profile_notifier.h"
#include "features/profile/widget/free_profiles_grid.h"
#include "features/shell/notifier/breakpoints.h"
#include "platform/clipboard.h"
#include "ui/kit.h"

namespace vesk {
namespace {

using Phase = AddProfileState::Phase;

constexpr Duration kHandOverDelay = 200ms;
constexpr int kMaxIntervalHours = 96;

Task<void> addFromClipboard(Container& container) {
  const QString text = co_await container.get(clipboardProvider).text();
  co_await container.get(addProfileNotifierProvider).addClipboard(text);
}

View addTile(Icon symbol, int iconSide, Text label, Action action) {
  return column(icon(symbol, iconSide).color(colors::primary),
                text(std::move(label), Type::title).maxLines(1))
      .spacing(10)
      .justify(Justify::center)
      .align(Align::center)
      .height(112)
      .radius(18)
      .border(colors::outlineVariant)
      .onTap(std::move(action))
      .expand();
}

View optionsPage(Container& container, const State<bool>& manual) {
  // The sheet is built afresh each time it opens, so the width class at that moment is enough.
  const int iconSide = container.get(activeBreakpointNotifierProvider).isMobile().get() ? 32 : 40;
  const View buttons = row(addTile(icons::contentPaste, iconSide, TR(common.clipboard),
                                   [&container] { addFromClipboard(container); })
                               .named("add_from_clipboard_button"),
                           addTile(icons::add, iconSide, TR(common.manually), [manual] { manual.set(true); })
                               .named("add_manually_button"))
                           .spacing(16);
  const View help = chip(
                        TR(common.help), false,
                        [&container] { container.get(dialogNotifierProvider).showNoActiveProfile(); },
                        icons::info.outlined())
                        .named("help");
  // Fetched afresh each time it is switched on.
  const State<bool> free(false);
  const View freeList =
      dynamic([&container, free] { return free.get() ? freeProfilesGrid(container) : View(); });
  const View navBar = row(text(TR(common.free)), toggle(free, into(free)).named("free"), stretch(), help)
                          .spacing(8)
                          .align(Align::center);
  return column(text(TR(pages.profiles.add), Type::titleLarge), buttons, freeList, navBar)
      .spacing(16)
      .padding(16, 8, 16, 16);
}

std::optional<qint64> wholeHours(double hours) {
  const auto whole = qint64(hours);
  return whole >= 1 ? std::optional(whole) : std::nullopt;
}

View manualPage(Container& container, const State<bool>& manual) {
  const State<QString> name;
  const State<QString> url;
  const State<bool> autoUpdateDisabled(false);
  const State<double> hours(0);
  const Form form;
  const View nameField =
      form.customTextFormField(name,
                               [](const QString& typed) -> std::optional<QString> {
                                 if (typed.isEmpty()) return t().pages.profileDetails.form.emptyName;
                                 return std::nullopt;
                               },
                               {.label = TR(common.name), .hint = TR(pages.profileDetails.form.nameHint)});
  const View urlField =
      form.customTextFormField(url,
                               [](const QString& typed) -> std::optional<QString> {
                                 if (!isUrl(typed)) return t().pages.profileDetails.form.invalidUrl;
                                 return std::nullopt;
                               },
                               {.label = TR(common.url), .hint = TR(pages.profileDetails.form.urlHint)});
  const View interval =
      column(divider(),
             row(text(TR(pages.profileDetails.form.autoUpdateInterval)).expand(),
                 text([hours] { return updateIntervalText(qint64(hours.get()), t()); }, Type::muted)),
             slider(hours, into(hours),
                    {.max = kMaxIntervalHours,
                     .divisions = kMaxIntervalHours / 2,
                     .label = [](double value) { return QString::number(qint64(value)); }})
                 .named("interval")
                 .onKey(tabByVerticalArrows))
          .spacing(8)
          .visibleWhile(autoUpdateDisabled.map(std::logical_not()));
  const auto add = [&container, form, name, url, autoUpdateDisabled, hours] {
    if (!form.validate()) return;
    container.get(addProfileNotifierProvider)
        .addManual(url.get().trimmed(), UserOverride{.name = name.get().trimmed(),
                                                     .isAutoUpdateDisable = autoUpdateDisabled.get(),
                                                     .updateInterval = wholeHours(hours.get())});
  };
  const View header = row(text(TR(common.manually), Type::titleLarge).expand(),
                          iconButton(icons::close, TR(common.cancel), [manual] { manual.set(false); }));
  return column(header, nameField.named("profileName"), urlField.named("profileUrl"),
                switchTile({.title = TR(pages.profileDetails.form.disableAutoUpdate)}, autoUpdateDisabled,
                           into(autoUpdateDisabled))
                    .named("disableAutoUpdate"),
                interval, filledButton(TR(common.add), add).named("addProfile"))
      .spacing(12)
      .padding(16, 8, 16, 16);
}

View loadingView(AddProfileNotifier& adds) {
  return column(text(TR(pages.profileDetails.form.loading), Type::title), busyBar(),
                textButton(TR(common.cancel), [&adds] { adds.reset(); })
                    .alignSelf(Align::end)
                    .named("cancelAdd"))
      .spacing(16)
      .padding(16, 24, 16, 16);
}

}  // namespace

View addProfileModal(Container& container, const Close<>& close, std::optional<QString> text) {
  AddProfileNotifier& adds = container.get(addProfileNotifierProvider);
  const State<bool> manual(false);
  const Observable<bool> loading =
      adds.state().map([](const AddProfileState& state) { return state.phase == Phase::loading; });
  // Made anew each time "Manually" opens it, so that it starts empty; an add leaves it as it was.
  const View manualForm =
      dynamic([&container, manual] { return manual.get() ? manualPage(container, manual) : View(); });
  const View sheet =
      stack(optionsPage(container, manual).visibleWhile([=] { return !loading.get() && !manual.get(); }),
            manualForm.visibleWhile([=] { return !loading.get() && manual.get(); }),
            loadingView(adds).visibleWhile(loading));
  adds.watchedBy(sheet.element());
  adds.state().listen(sheet.element(), [close](const AddProfileState& state) {
    if (state.phase == Phase::done) close();
  });
  if (text && !adds.isLoading()) {
    container.get(clockProvider).schedule(sheet.element(), kHandOverDelay, [&adds, handed = *text] {
      adds.addClipboard(handed);
    });
  }
  return sheet;
}

}  // namespace vesk
