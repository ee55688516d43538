// Reads the texts of one locale by dotted key: falls back to English, and joins linked texts.
#pragma once

#include "core/localization/app_locale.h"
#include "core/localization/text_tables.h"
#include "core/localization/text_values.h"

#include <variant>

namespace vesk {

// The operator's pages that some texts name, as "@{address.backupClient}" and "@{address.setupTutorial}".
struct TextAddresses {
  QString backupClient;
  QString setupTutorial;

  bool operator==(const TextAddresses&) const = default;
};

using TextValue = std::variant<QString, ParameterText, RichText, PluralText>;

class TextSource {
public:
  TextSource(AppLocale locale, TextMap texts, TextAddresses addresses);

  AppLocale locale() const { return m_locale; }
  const TextAddresses& addresses() const { return m_addresses; }

  std::optional<TextValue> find(const QString& key) const;

  void read(const char* key, QString& text) const;
  void read(const char* key, ParameterText& text) const;
  void read(const char* key, RichText& text) const;
  void read(const char* key, PluralText& text) const;

private:
  QString wording(const QString& key) const;
  QString joined(const QString& key) const;
  QString linkTarget(const QString& key) const;
  PluralText plural(const QString& key) const;

  AppLocale m_locale;
  TextMap m_texts;
  TextAddresses m_addresses;
};

}  // namespace vesk
