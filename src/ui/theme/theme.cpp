/*
 * Holds the process's theme as a shade and moves it to that of a new mode, at once or in a fade.
 * Each step goes through show(), which stores the shade and repaints the windows; painting code
 * reads it back through shade(), which answers with the light form while an active LightScope
 * exists.
 */
#include "ui/theme/theme.h"

#include "base/observable.h"
#include "core/localization/translations.h"

#include <QApplication>
#include <QVariantAnimation>
#include <QWidget>

namespace vesk {
namespace {

constexpr int kFadeMilliseconds = 200;

struct Current {
  State<AppTheme::Shade> shade;
  QPointer<QVariantAnimation> fade;
  bool motion = true;
  int lightScopes = 0;
};

Current& current() {
  static Current theme;
  return theme;
}

void show(QPointF shade) {
  current().shade.set({shade.x(), shade.y()});
  for (QWidget* window : QApplication::topLevelWidgets()) window->update();
}

}  // namespace

QString present(AppThemeMode mode, const Translations& texts) {
  const auto& labels = texts.pages.settings.general.themeModes;
  return std::array{labels.system, labels.light, labels.dark, labels.black}.at(static_cast<size_t>(mode));
}

void AppTheme::apply(AppThemeMode mode, bool systemIsDark) {
  const bool dark = mode == AppThemeMode::system ? systemIsDark : mode != AppThemeMode::light;
  // Light is (0, 0), dark (1, 0) and black (1, 1), so black counts as dark too.
  const QPointF target(dark, mode == AppThemeMode::black);
  // A fade still running would go on overwriting the new shade. The next one starts from wherever
  // this one got to.
  delete current().fade;
  if (!hasMotion() || std::ranges::none_of(QApplication::topLevelWidgets(), &QWidget::isVisible)) {
    return show(target);
  }

  const Shade from = untracked(shade);
  auto* fade = new QVariantAnimation(qApp);
  fade->setDuration(kFadeMilliseconds);
  fade->setStartValue(QPointF(from.dark, from.black));
  fade->setEndValue(target);
  QObject::connect(fade, &QVariantAnimation::valueChanged, [](const QVariant& now) { show(now.toPointF()); });
  fade->start();
  current().fade = fade;
}

AppTheme::Shade AppTheme::shade() {
  // Read even when a LightScope hides the result, so that the caller is tracked either way.
  const Shade shade = current().shade.get();
  return current().lightScopes > 0 ? Shade() : shade;
}

AppTheme::LightScope::LightScope(bool active) : m_active(active) {
  // A count rather than a flag, so that scopes can nest.
  if (m_active) ++current().lightScopes;
}

AppTheme::LightScope::~LightScope() {
  if (m_active) --current().lightScopes;
}

void AppTheme::setMotion(bool enabled) {
  current().motion = enabled;
}

bool AppTheme::hasMotion() {
  return current().motion;
}

}  // namespace vesk
