#include "core/localization/app_locale.h"

#include <array>

namespace vesk {
namespace {

struct LocaleInfo {
  const char* platformForm;
  const char* displayName;
};

// In the order of AppLocale.
constexpr auto kLocales = std::to_array<LocaleInfo>({
    {"en", "English"},
    {"ar", "العربية"},
    {"es", "Spanish"},
    {"fa", "فارسی"},
    {"fr", "Français"},
    {"id", "Indonesian"},
    {"pt_BR", "Portuguese (Brazil)"},
    {"ru", "Русский"},
    {"tr", "Türkçe"},
    {"zh_CN", "中文 (中国)"},
    {"zh_TW", "中文 (台湾)"},
});

const LocaleInfo& infoOf(AppLocale locale) {
  return kLocales.at(static_cast<size_t>(locale));
}

}  // namespace

QString languageCode(AppLocale locale) {
  return QString(infoOf(locale).platformForm).section('_', 0, 0);
}

QLocale platformLocale(AppLocale locale) {
  return QLocale(QString(infoOf(locale).platformForm));
}

QString localeName(AppLocale locale) {
  return infoOf(locale).displayName;
}

QStringList systemLanguageSubtags() {
  // On Windows the display language may differ from the regional format, which is what QLocale() names.
  return QLocale().uiLanguages().value(0).toLower().split('-', Qt::SkipEmptyParts);
}

}  // namespace vesk
