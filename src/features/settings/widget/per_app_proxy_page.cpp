#include "features/settings/widget/per_app_proxy_page.h"

#include "core/localization/auth_i18n.h"
#include "core/notification/in_app_notification_controller.h"
#include "core/utils/formatters.h"
#include "features/dialogs/widget/bottom_sheets_notifier.h"
#include "features/settings/data/app_proxy_dao.h"
#include "kestrincore/options/config_options.h"
#include "ui/kit.h"

namespace vesk {
namespace {

AppProxyMode listOf(PerAppProxyMode mode) {
  return mode == PerAppProxyMode::exclude ? AppProxyMode::exclude : AppProxyMode::include;
}

View modeChoice(PreferencesNotifier<PerAppProxyMode>& mode) {
  const QList<Choice> choices{{TR(pages.settings.routing.perAppProxy.modes.all)},
                              {TR(pages.settings.routing.perAppProxy.modes.proxy)},
                              {TR(pages.settings.routing.perAppProxy.modes.bypass)}};
  const Text explanation = [&mode] {
    const auto& words = t().pages.settings.routing.perAppProxy.modes;
    const QStringList all{words.allMsg, words.proxyMsg, words.bypassMsg};
    return all.at(qsizetype(mode.get()));
  };
  return column(segmented(choices, mode.value().map([](PerAppProxyMode now) { return int(now); }),
                          [&mode](int index) { mode.update(PerAppProxyMode(index)); })
                    .named("perAppMode"),
                text(explanation, Type::muted))
      .spacing(8);
}

View entryRow(AppProxyDao& dao, const AppProxyEntry& entry) {
  const View badge = entry.flags & AppProxyDao::kAutoSelected ? pill(live("papAutoBadge")) : View();
  return listTile(
      {.leading = icon(icons::apps),
       .title = entry.pkgName,
       .trailing = row(badge, iconButton(icons::close, TR(common.delete_),
                                         [&dao, entry] { dao.remove(entry.mode, entry.pkgName); }))
                       .spacing(8)});
}

View programList(AppProxyDao& dao, AppProxyMode list) {
  const State<QList<AppProxyEntry>> entries;
  const View rows = dynamic([&dao, entries] {
    if (entries.get().isEmpty()) return text(live("papEmptyAll"), Type::muted).padding(16);
    Views items;
    for (const AppProxyEntry& entry : entries.get()) items.append(entryRow(dao, entry));
    return column(items);
  });
  dao.watch(list).listen(rows.element(), [entries](const QList<AppProxyEntry>& now) { entries.set(now); });
  const State<QString> typed;
  const auto add = [&dao, list, typed] {
    const QString name = typed.get().trimmed();
    if (name.isEmpty()) return;
    dao.add(list, name);
    typed.set({});
  };
  const View field =
      textField(typed, {.hint = live("papSearchHint"), .onSubmit = add}).named("programName").expand();
  return column(row(field, filledButton(TR(common.add), add).named("addProgram")).spacing(8), card(rows),
                textButton(live("papClearBtn"), [&dao, list] { dao.clear(list); }).alignSelf(Align::end))
      .spacing(12);
}

}  // namespace

View perAppProxyPage(const PageContext& context) {
  Container& container = context.container;
  auto& mode = container.get(Preferences::perAppProxyMode);
  AppProxyDao& dao = container.get(appProxyDaoProvider);
  const View notice =
      card(row(icon(icons::info.outlined()).color(colors::primary), text(live("papStatusOff")).expand())
               .spacing(12)
               .padding(12),
           AppCardVariant::neutral);
  const View lists = dynamic([&mode, &dao] {
    return mode.get() == PerAppProxyMode::off ? View() : programList(dao, listOf(mode.get()));
  });
  const View autoSelect =
      outlinedButton(live("papAutoSelectBtn"),
                     [&container, &mode] {
                       container.get(bottomSheetsNotifierProvider).showAutoAppsSelection(mode.get());
                     },
                     {.icon = icons::autoAwesome})
          .visibleWhile([&mode] { return mode.get() != PerAppProxyMode::off; })
          .named("autoSelection");
  return page({TR(pages.settings.routing.perAppProxy.title), context.onBack},
              pageBody(column(notice.named("notApplied"), modeChoice(mode), autoSelect, lists).spacing(16)));
}

View autoAppsSelectionModal(Container& container, const Close<>& close, PerAppProxyMode mode) {
  auto& region = container.get(Preferences::autoAppsSelectionRegion);
  auto& interval = container.get(Preferences::autoAppsSelectionUpdateInterval);
  auto& lastUpdate = container.get(Preferences::autoAppsSelectionLastUpdate);
  // No region has a list of programs to choose yet, so nothing is selected, and saying so beats a success
  // that changed nothing.
  const auto performNow = [&container, close] {
    const QString here = present(container.get(ConfigOptions::region).get(), t());
    container.get(inAppNotificationControllerProvider)
        .showErrorToast(t().pages.settings.routing.perAppProxy.autoSelection.toast.regionNotFound(here));
    close();
  };
  const auto resetToDefault = [&container, &region, &interval, &lastUpdate, mode, close] {
    region.reset();
    interval.reset();
    lastUpdate.reset();
    container.get(appProxyDaoProvider).removeAutoSelected(listOf(mode));
    close();
  };
  const Text last = [&lastUpdate] {
    return lastUpdate.get() ? DateTimeFormatter::format(*lastUpdate.get()) : serviceText("wpNotSet");
  };
  return column(text(TR(pages.settings.routing.perAppProxy.autoSelection.title), Type::titleLarge),
                row(text(TR(pages.settings.routing.region)).expand(),
                    text([&container] { return present(container.get(ConfigOptions::region).get(), t()); },
                         Type::muted)),
                row(text(TR(pages.profileDetails.lastUpdate)).expand(), text(last, Type::muted)),
                row(text(TR(pages.settings.routing.perAppProxy.autoSelection.autoUpdateInterval)).expand(),
                    text([&interval] { return t().common.interval.day(interval.get()); }, Type::muted)),
                slider(interval.value(), [&interval](double days) { interval.update(days); },
                       {.min = 1, .max = 7, .divisions = 6}),
                row(textButton(TR(pages.settings.routing.perAppProxy.autoSelection.resetToDefault),
                               resetToDefault),
                    stretch(),
                    filledButton(TR(pages.settings.routing.perAppProxy.autoSelection.performNow), performNow)
                        .named("performNow")))
      .spacing(14)
      .padding(20, 8, 20, 20);
}

}  // namespace vesk
