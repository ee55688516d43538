#include "features/settings/widget/settings_rows.h"

#include "ui/kit.h"

namespace vesk {

View veskSettingsNavRow(const SettingsRow& setting) {
  const View value = text(setting.value, Type::muted).maxLines(1).visibleWhile(isFilled(setting.value));
  return listTile({.leading = veskSettingsIcon(setting.icon),
                   .title = setting.title,
                   .subtitle = setting.subtitle,
                   .trailing = row(value, chevron()).spacing(4),
                   .onTap = setting.onTap})
      .opacity(setting.enabled.map([](bool enabled) { return enabled ? 1.0 : 0.45; }))
      .disabledWhile(setting.enabled.map(std::logical_not()));
}

View veskSettingsIcon(Observable<Icon> symbol) {
  return iconTile(std::move(symbol), colors::primary, 36);
}

View veskSettingsGroupCard(const Views& rows) {
  Views items;
  for (const View& item : rows) {
    if (!item) continue;
    if (!items.isEmpty()) items.append(divider().margin(68, 0, 16, 0));
    items.append(item.minHeight(60));
  }
  return card(column(items)).padding(4);
}

View veskSettingsSectionTitle(Text title) {
  return text(std::move(title), Type::muted).weight(600).margin(6, 0, 6, 8);
}

View veskSettingsSection(Text title, const Views& rows) {
  return column(veskSettingsSectionTitle(std::move(title)), veskSettingsGroupCard(rows));
}

View switchPreferenceWidget(Container& container, const Preference<bool>& key, Observable<Icon> icon,
                            Text title, Text subtitle) {
  PreferencesNotifier<bool>& preference = container.get(key);
  return switchTile({.leading = veskSettingsIcon(std::move(icon)), .title = title, .subtitle = subtitle},
                    preference.value(), [&preference](bool on) { preference.update(on); })
      .minHeight(60);
}

View rangePreferenceWidget(Container& container, const Preference<OptionalRange>& key, Icon symbol,
                           Text title, Text subtitle) {
  return inputPreferenceWidget<OptionalRange>(
      container, key,
      {.icon = symbol, .title = std::move(title), .mapTo = rangeFromText, .subtitle = std::move(subtitle)});
}

std::optional<int> portFromText(const QString& typed) {
  bool number = false;
  const int port = typed.trimmed().toInt(&number);
  return number ? std::optional(port) : std::nullopt;
}

std::optional<QString> trimmedText(const QString& typed) {
  return typed.trimmed();
}

std::optional<OptionalRange> rangeFromText(const QString& typed) {
  return OptionalRange::tryParse(typed.trimmed());
}

}  // namespace vesk
