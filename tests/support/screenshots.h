// The pictures of `./dev screens`. A screen is a test of the suite `Screens`, in tests/screens/.
#pragma once

#include "core/localization/app_locale.h"
#include "ui/theme/theme.h"

#include <QWidget>

namespace vesk {

struct ScreenVariant {
  QSize size;
  AppThemeMode theme;
  AppLocale locale;
};

// Sets the size, the theme and the language of the process directly.
void applyVariant(QWidget& window, const ScreenVariant& variant);

// Writes NAME-VARIANT.png for each variant of what the window shows, and all of them together as NAME.png.
void captureScreen(const QString& name, QWidget& window,
                   const std::function<void(QWidget&, const ScreenVariant&)>& apply = applyVariant);

}  // namespace vesk
