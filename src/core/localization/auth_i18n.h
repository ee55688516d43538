// The service's own texts (translations/service/ and translations/task/), in Chinese, English, Persian,
// Russian and Arabic. A `watch` or `Observable` that reads one follows the language and the server's
// overrides.
#pragma once

#include "base/observable.h"
#include "core/localization/text_tables.h"
#include "core/localization/text_values.h"

namespace vesk {

// The text in the current language, else in Chinese, else the key itself.
// The build checks that a literal key has its Chinese and English texts.
QString serviceText(const QString& key, const TextVars& vars = {});

// For callers with a wording of their own for a key that the current language lacks.
QString serviceTextOr(const QString& key, const QString& fallback, const TextVars& vars = {});

// A text of the task wall: from the table of the current language, or the Chinese one where there is none.
QString taskText(const QString& key, const TextVars& vars = {});

class AuthI18n {
public:
  // One of "zh", "en", "ru", "fa" and "ar"; "zh" for any other language.
  static QString normalizeLang(const QString& code);

  static QString currentLang();
  static Observable<QString> langNotifier();

  // Takes a language code or the name of an `AppLocale`. A locale without service texts selects English.
  static void setLocale(const QString& code);

  // The texts of the current language with the overrides laid over them.
  static TextMap t();

  // The built-in texts of a language.
  static const TextMap& forLang(const QString& lang);

  // Replaces the texts that the server sent before. They last until another language is set.
  static void applyServerOverrides(TextMap texts, const QString& lang);

  // Back to the system's language, without overrides.
  static void reset();
};

}  // namespace vesk
