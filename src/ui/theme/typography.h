// How text looks. Whatever a style leaves open comes from the views around it.
#pragma once

#include "ui/theme/color.h"

#include <QFont>
#include <optional>

namespace vesk {

enum class Align { start, center, end, stretch };
enum class Face { sans, tabular, monospace };

// Size and weight: 28/800, 22/700, 18/700, 15/600, 14/400, 14/600, 13/400 and 12/400; the last two are muted.
enum class Type { display, headline, titleLarge, title, body, label, muted, caption };

struct TextStyle {
  std::optional<double> size;
  std::optional<int> weight;
  std::optional<Color> color;
  std::optional<double> lineHeight;  // In multiples of the size.
  std::optional<double> letterSpacing;
  std::optional<Face> face;
  std::optional<bool> italic;
  std::optional<bool> underline;
  std::optional<bool> struckThrough;
  std::optional<Align> align;
  std::optional<int> maxLines;

  bool operator==(const TextStyle&) const = default;

  static TextStyle of(Type type);

  TextStyle over(TextStyle outer) const;

  QFont font() const;
  double fontSize() const { return size.value_or(14); }
  int linePixels() const { return qRound(fontSize() * lineHeight.value_or(1.4)); }
  Color foreground() const { return color.value_or(colors::onSurface); }
};

// Loads the fonts on a thread of its own, once there is an application; the first text waits for them.
void preloadFonts();

}  // namespace vesk
