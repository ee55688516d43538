#include "base/text.h"

#include <QLocale>
#include <cmath>

namespace vesk {

QString formatReal(double value) {
  if (!std::isfinite(value)) return QString::number(value);
  const QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
  return text.contains('.') ? text : text + ".0";
}

std::optional<qint64> parseInteger(const QString& text) {
  bool ok = false;
  const qint64 value = text.toLongLong(&ok);
  return ok ? std::optional(value) : std::nullopt;
}

std::optional<double> parseReal(const QString& text) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

QString truncated(const QString& text, qsizetype length) {
  if (text.size() <= length) return text;
  return text.left(length > 0 && text[length - 1].isHighSurrogate() ? length - 1 : length);
}

}  // namespace vesk
