// The names of the social platforms that tasks are done on. An unknown code is its own name.
#pragma once

#include <QString>

namespace vesk {

QString platformLabel(const QString& platform);
QString platformShortLabel(const QString& platform);

}  // namespace vesk
