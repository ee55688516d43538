#include "core/preferences/general_preferences.h"
#include "features/common/widget/general_pref_tiles.h"
#include "features/settings/widget/settings_pages.h"
#include "features/settings/widget/settings_rows.h"
#include "kestrincore/options/config_options.h"
#include "ui/kit.h"

namespace vesk {
namespace {

// The interval is offered in whole minutes.
std::optional<Duration> minutesFromText(const QString& typed) {
  const std::optional<int> minutes = portFromText(typed);
  return minutes ? std::optional<Duration>(std::chrono::minutes(*minutes)) : std::nullopt;
}

QString minutesOf(Duration span) {
  return QString::number(std::chrono::duration_cast<std::chrono::minutes>(span).count());
}

View appearanceSection(Container& container) {
  return veskSettingsSection(
      TR(pages.settings.general.title),
      {localePrefTile(container), themeModePrefTile(container), closingPrefTile(container),
       switchPreferenceWidget(container, Preferences::silentStart, icons::visibilityOff,
                              TR(pages.settings.general.silentStart))
           .named("silentStart"),
       enableAnalyticsPrefTile(container)});
}

// On while the core keeps to its memory limit, which the stored preference turns off.
View memoryLimitRow(Container& container) {
  auto& disabled = container.get(Preferences::disableMemoryLimit);
  return switchTile({.leading = veskSettingsIcon(icons::memory),
                     .title = TR(pages.settings.general.memoryLimit),
                     .subtitle = TR(pages.settings.general.memoryLimitMsg)},
                    disabled.value().map(std::logical_not()), [&disabled](bool on) { disabled.update(!on); })
      .minHeight(60)
      .named("memoryLimit");
}

View debugModeRow(Container& container) {
  DebugModeNotifier& debug = container.get(debugModeNotifierProvider);
  return switchTile({.leading = veskSettingsIcon(icons::bugReport),
                     .title = TR(pages.settings.general.debugMode),
                     .subtitle = TR(pages.settings.general.debugModeMsg)},
                    debug.value(), [&debug](bool on) { debug.update(on); })
      .minHeight(60)
      .named("debugMode");
}

View coreSection(Container& container) {
  using namespace ConfigOptions;
  const auto levelName = [](OptionLogLevel level) { return toText(level); };
  return veskSettingsSection(
      live("stSecConn"),
      {choicePreferenceWidget<OptionLogLevel>(
           container, logLevel,
           {.icon = icons::bugReport,
            .title = TR(pages.settings.general.logLevel),
            .options = QList<OptionLogLevel>(kLogLevelChoices.begin(), kLogLevelChoices.end()),
            .present = levelName})
           .named("logLevel"),
       inputPreferenceWidget<QString>(
           container, connectionTestUrl,
           {.icon = icons::link, .title = TR(pages.settings.general.connectionTestUrl), .mapTo = trimmedText})
           .named("connectionTestUrl"),
       inputPreferenceWidget<Duration>(container, urlTestInterval,
                                       {.icon = icons::timer,
                                        .title = TR(pages.settings.general.urlTestInterval),
                                        .mapTo = minutesFromText,
                                        .format = minutesOf,
                                        .digitsOnly = true})
           .named("urlTestInterval"),
       inputPreferenceWidget<int>(container, clashApiPort,
                                  {.icon = icons::numbers,
                                   .title = TR(pages.settings.general.clashApiPort),
                                   .mapTo = portFromText,
                                   .digitsOnly = true})
           .named("clashApiPort"),
       memoryLimitRow(container), debugModeRow(container),
       switchPreferenceWidget(container, useXrayCoreWhenPossible, icons::swapHoriz,
                              TR(pages.settings.general.useXrayCoreWhenPossible),
                              TR(pages.settings.general.useXrayCoreWhenPossibleMsg))
           .named("useXrayCore")});
}

}  // namespace

View generalPage(const PageContext& context) {
  return settingsFrame(context, TR(pages.settings.general.title),
                       {appearanceSection(context.container), coreSection(context.container)});
}

}  // namespace vesk
