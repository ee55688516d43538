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

}  // namespace vesk
