// The dialogs that edit one setting. DialogNotifier opens them, and turns their answers into typed values.
#pragma once

#include "ui/overlay/overlays.h"

namespace vesk {

struct SettingText {
  Text title;
  QString initialText;
  QStringList suggestions;
  Action onReset;
  bool digitsOnly = false;
};

struct SettingChoice {
  Text title;
  QList<Text> labels;
  qsizetype selected = -1;
  Action onReset;
  bool showFlag = false;
};

struct SettingNumber {
  Text title;
  double initialValue = 1;
  Action onReset;
  std::function<QString(double)> labelGen;
};

View settingInputDialog(const SettingText& setting, const Close<QString>& close);
View settingPickerDialog(const SettingChoice& setting, const Close<qsizetype>& close);
View settingsSliderDialog(const SettingNumber& setting, const Close<double>& close);

}  // namespace vesk
