#include "core/localization/locale_preferences.h"

#include "core/deployment/deployment.h"
#include "core/localization/auth_i18n.h"
#include "core/localization/translations.h"
#include "core/logger/logger.h"

namespace vesk {
namespace {

constexpr Logger loggy{"LocalePreferences"};

TextAddresses addressesOf(const Deployment& deployment) {
  // Texts show this one without its scheme.
  return {deployment.backupClientUrl.section("://", 1), deployment.setupTutorialUrl};
}

std::optional<AppLocale> parseLocale(const QString& name) {
  if (name == "zh" || name == "zh_CN" || name == "zh-CN") return AppLocale::zhCn;
  if (name == "zh_TW" || name == "zh-TW") return AppLocale::zhTw;
  return enumFromName<AppLocale>(name);
}

// Read from the tag, since QLocale replaces a pairing of script and region that it has no data for.
bool isTraditionalChinese(const QStringList& subtags) {
  return std::ranges::any_of(subtags, [](const QString& subtag) {
    return subtag == "hant" || subtag == "tw" || subtag == "hk" || subtag == "mo";
  });
}

}  // namespace

LocalePreferences::LocalePreferences(Container& container)
    : m_store(container.get(sharedPreferencesProvider)),
      m_addresses(addressesOf(container.get(deploymentProvider))) {
  apply(storedLocale().value_or(resolveSystemDefaultLocale()));
}

Task<void> LocalePreferences::changeLocale(AppLocale locale) {
  apply(locale);
  co_await m_store.setString(kKey, toText(locale));
}

AppLocale LocalePreferences::resolveSystemDefaultLocale() {
  const QStringList subtags = systemLanguageSubtags();
  const QString language = subtags.value(0);
  if (language == "zh") return isTraditionalChinese(subtags) ? AppLocale::zhTw : AppLocale::zhCn;
  if (language == "ru") return AppLocale::ru;
  if (language == "fa") return AppLocale::fa;
  return AppLocale::en;
}

std::optional<AppLocale> LocalePreferences::storedLocale() const {
  const Json stored = m_store.get(kKey);
  if (stored.is_null() || stored == "") return std::nullopt;

  const auto name = QString::fromStdString(stored.is_string() ? stored.get<std::string>() : stored.dump());
  const std::optional<AppLocale> locale = parseLocale(name);
  if (!locale) loggy.error("error setting locale: [", name, "]");
  return locale;
}

void LocalePreferences::apply(AppLocale locale) {
  AuthI18n::setLocale(toText(locale));
  setTranslations(locale, m_addresses);
  m_locale.set(locale);
}

}  // namespace vesk
