#include "core/localization/auth_i18n.h"

#include "core/localization/app_locale.h"

#include <algorithm>

namespace vesk {
namespace {

constexpr auto kFallbackLang = "zh";

struct Overrides {
  QString lang;
  TextMap texts;

  bool operator==(const Overrides&) const = default;
};

QString initialLang() {
  const QString language = systemLanguageSubtags().value(0, kFallbackLang);
  return language == "zh" || language == "ru" || language == "fa" ? language : "en";
}

State<QString>& activeLang() {
  static State<QString> lang{initialLang()};
  return lang;
}

State<Overrides>& serverOverrides() {
  static State<Overrides> overrides;
  return overrides;
}

// An answer that arrives after the user has chosen another language stays unused.
TextMap overridesFor(const QString& lang) {
  const Overrides& overrides = serverOverrides().get();
  return overrides.lang == lang ? overrides.texts : TextMap();
}

std::optional<QString> currentText(const QString& key) {
  const QString lang = AuthI18n::currentLang();
  for (const TextMap& texts : {overridesFor(lang), AuthI18n::forLang(lang)}) {
    if (texts.contains(key)) return texts.value(key);
  }
  return std::nullopt;
}

bool hasChineseIdeograph(const QString& text) {
  return std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

const TextMap& textsOrChinese(TextTable table, const QString& lang) {
  const TextMap& texts = builtInTexts(table, lang);
  return texts.isEmpty() ? builtInTexts(table, kFallbackLang) : texts;
}

}  // namespace

QString serviceText(const QString& key, const TextVars& vars) {
  const std::optional<QString> text = currentText(key);
  return fillPlaceholders(text ? *text : AuthI18n::forLang(kFallbackLang).value(key, key), vars);
}

QString serviceTextOr(const QString& key, const QString& fallback, const TextVars& vars) {
  return fillPlaceholders(currentText(key).value_or(fallback), vars);
}

QString taskText(const QString& key, const TextVars& vars) {
  return fillPlaceholders(textsOrChinese(TextTable::task, AuthI18n::currentLang()).value(key, key), vars);
}

QString AuthI18n::normalizeLang(const QString& code) {
  const QString lowered = code.trimmed().toLower();
  for (const char* lang : {"en", "ru", "fa", "ar"}) {
    if (lowered.startsWith(lang)) return lang;
  }
  return kFallbackLang;
}

QString AuthI18n::currentLang() {
  return activeLang().get();
}

Observable<QString> AuthI18n::langNotifier() {
  return activeLang();
}

void AuthI18n::setLocale(const QString& code) {
  const QStringList withoutServiceTexts{"es", "fr", "id", "ptBr", "tr"};
  const QString lang = withoutServiceTexts.contains(code) ? "en" : normalizeLang(code);
  activeLang().set(lang);
  if (untracked([] { return serverOverrides().get().lang; }) != lang) serverOverrides().set({});
}

TextMap AuthI18n::t() {
  TextMap texts = forLang(currentLang());
  texts.insert(overridesFor(currentLang()));
  return texts;
}

const TextMap& AuthI18n::forLang(const QString& lang) {
  return textsOrChinese(TextTable::service, normalizeLang(lang));
}

void AuthI18n::applyServerOverrides(TextMap texts, const QString& lang) {
  const QString normalized = normalizeLang(lang);
  // The server answers in Chinese where it has no translation.
  if (normalized != "zh") texts.removeIf([](TextMap::iterator entry) { return hasChineseIdeograph(*entry); });
  serverOverrides().set({normalized, std::move(texts)});
}

void AuthI18n::reset() {
  serverOverrides().set({});
  activeLang().set(initialLang());
}

}  // namespace vesk
