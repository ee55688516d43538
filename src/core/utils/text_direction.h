// Which way a text that the user typed runs, whatever the language of the interface.
#pragma once

#include <QString>
#include <optional>

namespace vesk {

// Right to left when more than two fifths of its words are.
Qt::LayoutDirection textDirection(const QString& text);

// None for an empty field, which follows the interface.
inline std::optional<Qt::LayoutDirection> fieldTextDirection(const QString& text) {
  return text.isEmpty() ? std::nullopt : std::optional(textDirection(text));
}

}  // namespace vesk
