#include "core/model/optional_range.h"

#include <QStringList>

#include "base/text.h"
#include "core/localization/translations.h"

namespace vesk {
namespace {

qint64 parseBound(const QString& text) {
  const auto bound = parseInteger(text);
  if (!bound) throw FormatError("Invalid number: " + text);
  return *bound;
}

}  // namespace

OptionalRange OptionalRange::parse(const QString& text, Empty empty) {
  if (text.isEmpty() && empty == Empty::allowed) return {};
  const QStringList parts = text.split('-');
  if (parts.size() == 1) return {parseBound(parts[0])};
  if (parts.size() == 2) return {parseBound(parts[0]), parseBound(parts[1])};
  throw FormatError("Invalid range: " + text);
}

std::optional<OptionalRange> OptionalRange::tryParse(const QString& text, Empty empty) {
  try {
    return parse(text, empty);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

QString OptionalRange::format() const {
  QStringList parts;
  if (min) parts.append(toText(*min));
  if (max) parts.append(toText(*max));
  return parts.join('-');
}

QString OptionalRange::present(const Translations& t) const {
  if (!min && !max) return t.common.notSet;
  return format();
}

}  // namespace vesk
