// The rows that settings pages are made of, and the cards that group them.
#pragma once

#include "core/localization/translations.h"
#include "core/model/optional_range.h"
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

// A row that shows a preference's value: as its subtitle, or at its end beside a subtitle of its own.
inline View preferenceValueRow(Icon icon, Text title, const std::optional<Text>& subtitle, const Text& shown,
                               Action onTap) {
  return veskSettingsNavRow({.icon = std::move(icon),
                             .title = std::move(title),
                             .subtitle = subtitle.value_or(shown),
                             .value = subtitle ? shown : Text(),
                             .onTap = std::move(onTap)});
}

View veskSettingsIcon(Observable<Icon> symbol);  // For a row of another kind, such as a switchTile().
View veskSettingsGroupCard(const Views& rows);   // With a divider between each two.
View veskSettingsSectionTitle(Text title);
View veskSettingsSection(Text title, const Views& rows);  // A heading over a card.

template <class T>
struct ChoicePreference {
  Icon icon;
  Text title;
  QList<T> options;
  std::function<QString(const T&)> present;
  std::optional<Text> subtitle;  // Then the choice is shown at the row's end.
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
  const Text shown = preference.value().map(choice.present);
  return preferenceValueRow(
      choice.icon, choice.title, choice.subtitle, shown,
      [&container, &preference, choice] { pickPreference(container, preference, choice); });
}

// A row that offers every value of an enumeration, in the words of its present().
template <class T>
View enumPreferenceWidget(Container& container, const Preference<T>& key, Icon icon, Text title,
                          std::optional<Text> subtitle = std::nullopt) {
  return choicePreferenceWidget<T>(container, key,
                                   {.icon = icon,
                                    .title = std::move(title),
                                    .options = enumValues<T>(),
                                    .present = [](const T& value) { return present(value, t()); },
                                    .subtitle = std::move(subtitle)});
}

// A row with a switch over a preference. It moves once the value is stored.
View switchPreferenceWidget(Container& container, const Preference<bool>& key, Observable<Icon> icon,
                            Text title, Text subtitle = {});

template <class T>
struct InputPreference {
  Icon icon;
  Text title;
  std::function<std::optional<T>(const QString&)> mapTo;  // Nothing for a text that is no value.
  std::function<QString(const T&)> format = [](const T& value) { return toText(value); };
  std::optional<Text> subtitle;  // Then the value is shown at the row's end.
  bool digitsOnly = false;
};

// What the preference would refuse is not stored.
template <class T>
Task<void> editPreference(Container& container, PreferencesNotifier<T>& preference,
                          InputPreference<T> input) {
  const auto mapTo = input.mapTo;
  const auto acceptable = [&preference, mapTo](const QString& typed) {
    const std::optional<T> value = mapTo(typed);
    return value && preference.entry().accepts(*value);
  };
  const auto entered = co_await container.get(dialogNotifierProvider)
                           .showSettingInput<T>({.title = input.title,
                                                 .initialValue = preference.get(),
                                                 .mapTo = input.mapTo,
                                                 .validator = acceptable,
                                                 .valueFormatter = input.format,
                                                 .possibleValues = preference.possibleValues(),
                                                 .onReset = [&preference] { preference.reset(); },
                                                 .digitsOnly = input.digitsOnly});
  if (entered) co_await preference.update(*entered);
}

// A row that shows a preference, and opens a field for it.
template <class T>
View inputPreferenceWidget(Container& container, const Preference<T>& key, InputPreference<T> input) {
  PreferencesNotifier<T>& preference = container.get(key);
  const Text shown = preference.value().map(input.format);
  return preferenceValueRow(input.icon, input.title, input.subtitle, shown, [&container, &preference, input] {
    editPreference(container, preference, input);
  });
}

// "10-30", "5" or nothing.
View rangePreferenceWidget(Container& container, const Preference<OptionalRange>& key, Icon symbol,
                           Text title, Text subtitle);

std::optional<int> portFromText(const QString& typed);  // Digits only; the preference checks the range.
std::optional<QString> trimmedText(const QString& typed);
std::optional<OptionalRange> rangeFromText(const QString& typed);

}  // namespace vesk
