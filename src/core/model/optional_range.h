// An optional minimum and maximum, written as "10-100", "5" or "".
#pragma once

#include <QString>
#include <optional>

namespace vesk {

class Translations;

struct OptionalRange {
  enum class Empty { refused, allowed };

  // Throws a FormatError.
  static OptionalRange parse(const QString& text, Empty empty = Empty::refused);
  static std::optional<OptionalRange> tryParse(const QString& text, Empty empty = Empty::refused);

  QString format() const;
  QString present(const Translations& t) const;

  bool operator==(const OptionalRange&) const = default;

  std::optional<qint64> min;
  std::optional<qint64> max;
};

inline QString toText(const OptionalRange& range) {
  return range.format();
}

}  // namespace vesk
