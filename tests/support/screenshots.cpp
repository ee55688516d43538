#include "support/screenshots.h"

#include "core/localization/auth_i18n.h"
#include "core/localization/translations.h"
#include "support/user.h"

namespace vesk {
namespace {

constexpr QSize kWide(980, 660);
constexpr QSize kNarrow(400, 660);
constexpr int kGutter = 12;
constexpr double kSheetScale = 0.72;
constexpr std::array kLocales{AppLocale::en, AppLocale::zhCn, AppLocale::fa,
                              AppLocale::ar, AppLocale::ru,   AppLocale::zhTw};
constexpr std::array kThemes{AppThemeMode::light, AppThemeMode::dark};

}  // namespace

void applyVariant(QWidget& window, const ScreenVariant& variant) {
  window.resize(variant.size);
  AppTheme::apply(variant.theme);
  AuthI18n::setLocale(toText(variant.locale));
  setTranslations(variant.locale, t().addresses());
}

void captureScreen(const QString& name, QWidget& window,
                   const std::function<void(QWidget&, const ScreenVariant&)>& apply) {
  constexpr int kRows = kLocales.size();
  QImage sheet(2 * (kWide.width() + kNarrow.width()) + 5 * kGutter,
               kRows * kWide.height() + (kRows + 1) * kGutter, QImage::Format_RGB32);
  sheet.fill(Qt::gray);
  QPainter painter(&sheet);
  QPoint corner(kGutter, kGutter);
  for (const AppLocale locale : kLocales) {
    for (const AppThemeMode theme : kThemes) {
      for (const QSize size : {kWide, kNarrow}) {
        apply(window, {size, theme, locale});
        settleViews();
        const QPixmap picture = window.grab();
        const QStringList parts{name, size == kWide ? "wide" : "narrow", toText(theme), toText(locale)};
        EXPECT_TRUE(picture.save(parts.join('-') + ".png"));
        painter.drawPixmap(QRect(corner, size), picture);
        corner.rx() += size.width() + kGutter;
      }
    }
    corner = {kGutter, corner.y() + kWide.height() + kGutter};
  }
  painter.end();
  EXPECT_TRUE(
      sheet.scaledToWidth(qRound(sheet.width() * kSheetScale), Qt::SmoothTransformation).save(name + ".png"));
  apply(window, {kWide, AppThemeMode::light, AppLocale::en});
}

}  // namespace vesk
