// The eleven locales of the user interface.
#pragma once

#include <QLocale>
#include <QStringList>

#include "base/enum_names.h"

namespace vesk {

enum class AppLocale { en, ar, es, fa, fr, id, ptBr, ru, tr, zhCn, zhTw };

// What the preference stores, and the names of the files in translations/tree/.
constexpr auto enumNames(AppLocale) {
  return std::array{"en", "ar", "es", "fa", "fr", "id", "ptBr", "ru", "tr", "zhCn", "zhTw"};
}

// "pt" for ptBr.
QString languageCode(AppLocale locale);

// Gives number and date formats, and the direction of writing.
QLocale platformLocale(AppLocale locale);

// What the language picker shows.
QString localeName(AppLocale locale);

// The language that the operating system shows to this user, in lower case: {"zh", "hant", "hk"}. Empty when
// it cannot be read.
QStringList systemLanguageSubtags();

}  // namespace vesk
