// Which form of a plural text a count takes in a language.
#pragma once

#include <QStringList>

namespace vesk {

// The categories that suit the count, best first: a text uses the first one that it has a form for.
QStringList pluralCategories(const QString& languageCode, double n);

}  // namespace vesk
