// The rows that settings pages are made of, and the cards that group them.
#pragma once

#include "core/preferences/preference.h"
#include "features/dialogs/widget/dialog_notifier.h"
#include "ui/layout/layout.h"
#include "ui/theme/icon.h"

namespace vesk {

struct SettingsRow {
  Observable<Icon> icon;
  Text title;
  Text subtitle;  // These two are absent while empty.
  Text value;
  Observable<bool> enabled = true;
  Action onTap;
};

View veskSettingsNavRow(const SettingsRow& setting);
View veskSettingsIcon(Observable<Icon> symbol);  // For a row of another kind, such as a switchTile().
View veskSettingsGroupCard(const Views& rows);   // With a divider between each two.
View veskSettingsSectionTitle(Text title);

template <class T>
struct ChoicePreference {
  Icon icon;
  Text title;
  QList<T> options;
  std::function<QString(const T&)> present;
  bool showFlag = false;
  std::function<void(const T&)> onChanged;  // After the choice has been stored.
};

template <class T>
Task<void> pickPreference(Container& container, PreferencesNotifier<T>& preference,
                          ChoicePreference<T> choice) {
  const auto picked = co_await container.get(dialogNotifierProvider)
                          .showSettingPicker<T>({.title = choice.title,
                                                 .selected = preference.get(),
                                                 .options = choice.options,
                                                 .getTitle = choice.present,
                                                 .onReset = [&preference] { preference.reset(); },
                                                 .showFlag = choice.showFlag});
  if (!picked) co_return;
  co_await preference.update(*picked);
  if (choice.onChanged) choice.onChanged(*picked);
}

// A row that shows a preference, and opens a picker for it.
template <class T>
View choicePreferenceWidget(Container& container, const Preference<T>& key, ChoicePreference<T> choice) {
  PreferencesNotifier<T>& preference = container.get(key);
  return veskSettingsNavRow(
      {.icon = choice.icon,
       .title = choice.title,
       .subtitle = preference.value().map(choice.present),
       .onTap = [&container, &preference, choice] { pickPreference(container, preference, choice); }});
}

}  // namespace vesk
