// The dialogs that are not one screen's own. Each task ends when its dialog has closed, and at once while
// there is no interface. A dismissal counts as no.
#pragma once

#include "core/model/failure.h"
#include "core/preferences/actions_at_closing.h"
#include "features/dialogs/widget/new_version_dialog.h"
#include "features/dialogs/widget/setting_dialogs.h"
#include "kestrincore/model/outbound.h"

namespace vesk {

template <class T>
struct SettingInput {
  Text title;
  T initialValue{};
  std::function<std::optional<T>(const QString&)> mapTo;  // Needed unless T is a text.
  std::function<bool(const QString&)> validator;
  std::function<QString(const T&)> valueFormatter;
  QList<T> possibleValues;  // Suggested while the user types.
  Action onReset;
  bool digitsOnly = false;
};

template <class T>
struct SettingPicker {
  Text title;
  T selected{};
  QList<T> options;
  std::function<QString(const T&)> getTitle;
  Action onReset;
  bool showFlag = false;  // For a title that ends in a country code: "Iran (ir)".
};

class DialogNotifier : public Owner {
public:
  explicit DialogNotifier(Container& container);

  Task<void> showOk(Text title, Text message);
  Task<bool> showConfirmation(Text title, Text message, Text positiveBtnTxt = {});
  Task<void> showCustomAlert(Text message, Text title = {});
  Task<void> showCustomAlertFromErr(const PresentedError& error);

  Task<void> showConnectionError(Text title, Text message);
  Task<void> showNoActiveProfile();
  Task<void> showProxyInfo(OutboundInfo outbound);
  Task<bool> showExperimentalFeatureNotice();  // True at once when no notice is due.
  Task<bool> showFreeProfileConsent(Text title, Text consentMarkdown);
  Task<void> showNewVersion(NewVersionOffer offer);
  Task<bool> showWarpLicense();
  Task<std::optional<ActionsAtClosing>> showActionAtClosing(ActionsAtClosing current);
  Task<void> showQrCode(QString content, Text message = {});

  // These three give nothing after a reset, a refused entry or a cancellation.
  template <class T>
  Task<std::optional<T>> showSettingInput(SettingInput<T> input) {
    const auto format = [&input](const T& value) -> QString {
      if (input.valueFormatter) return input.valueFormatter(value);
      if constexpr (requires { toText(value); }) {
        return toText(value);
      } else {
        return {};
      }
    };
    SettingText setting{input.title, format(input.initialValue), {}, input.onReset, input.digitsOnly};
    for (const T& value : input.possibleValues) setting.suggestions.append(format(value));
    const auto entered =
        co_await m_overlays.showDialog<QString>(std::bind_front(settingInputDialog, setting));
    if (!entered || (input.validator && !input.validator(*entered))) co_return std::nullopt;
    if (input.mapTo) co_return input.mapTo(*entered);
    if constexpr (std::same_as<T, QString>) co_return entered;
    co_return std::nullopt;
  }

  template <class T>
  Task<std::optional<T>> showSettingPicker(SettingPicker<T> picker) {
    SettingChoice setting{
        picker.title, {}, picker.options.indexOf(picker.selected), picker.onReset, picker.showFlag};
    for (const T& option : picker.options)
      setting.labels.append([option, title = picker.getTitle] { return title(option); });
    const auto index =
        co_await m_overlays.showDialog<qsizetype>(std::bind_front(settingPickerDialog, setting));
    co_return index ? std::optional<T>(picker.options[*index]) : std::nullopt;
  }

  Task<std::optional<double>> showSettingSlider(SettingNumber setting);  // From 1 to 60.

private:
  Task<void> tell(std::function<View(Close<>)> build, LayerOptions options = {});
  Task<bool> ask(std::function<View(Close<bool>)> build);

  Container& m_container;
  Overlays& m_overlays;
};

inline constexpr Provider<DialogNotifier> dialogNotifierProvider{"dialogNotifierProvider"};

}  // namespace vesk
