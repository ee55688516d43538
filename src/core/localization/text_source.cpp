#include "core/localization/text_source.h"

namespace vesk {
namespace {

const TextMap& english() {
  return builtInTexts(TextTable::tree, toText(AppLocale::en));
}

bool hasPlural(const TextMap& texts, const QString& key) {
  return texts.contains(key + "#other");
}

PluralText pluralOf(const TextMap& texts, const QString& key, AppLocale locale) {
  PluralText text{.languageCode = languageCode(locale)};
  for (const char* category : {"zero", "one", "two", "few", "many", "other"}) {
    const auto form = texts.find(key + '#' + category);
    if (form != texts.end()) text.forms.insert(category, *form);
  }
  return text;
}

}  // namespace

TextSource::TextSource(AppLocale locale, TextMap texts, TextAddresses addresses)
    : m_locale(locale), m_texts(std::move(texts)), m_addresses(std::move(addresses)) {}

std::optional<TextValue> TextSource::find(const QString& key) const {
  if (hasPlural(english(), key)) return plural(key);
  if (key.contains('#') || !english().contains(key)) return std::nullopt;

  // The English wording tells the kind, which is the same in every locale.
  const QString base = english().value(key);
  if (base.contains("</")) return RichText{joined(key)};
  if (base.count('{') > base.count("@{")) return ParameterText{joined(key)};
  return joined(key);
}

void TextSource::read(const char* key, QString& text) const {
  text = joined(key);
}

void TextSource::read(const char* key, ParameterText& text) const {
  text.pattern = joined(key);
}

void TextSource::read(const char* key, RichText& text) const {
  text.pattern = joined(key);
}

void TextSource::read(const char* key, PluralText& text) const {
  text = plural(key);
}

QString TextSource::wording(const QString& key) const {
  return (m_texts.contains(key) ? m_texts : english()).value(key);
}

QString TextSource::joined(const QString& key) const {
  QString text = wording(key);
  for (qsizetype start = text.indexOf(u"@{"); start >= 0; start = text.indexOf(u"@{", start)) {
    const qsizetype end = text.indexOf('}', start);
    if (end < 0) break;
    const QString target = linkTarget(text.sliced(start + 2, end - start - 2));
    text.replace(start, end - start + 1, target);
    start += target.size();
  }
  return text;
}

QString TextSource::linkTarget(const QString& key) const {
  if (key == "address.backupClient") return m_addresses.backupClient;
  if (key == "address.setupTutorial") return m_addresses.setupTutorial;
  return wording(key);
}

PluralText TextSource::plural(const QString& key) const {
  return hasPlural(m_texts, key) ? pluralOf(m_texts, key, m_locale) : pluralOf(english(), key, AppLocale::en);
}

}  // namespace vesk
