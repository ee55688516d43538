// The box behind a view: its fill, border, corners and shadow.
#pragma once

#include "ui/theme/color.h"

#include <QBrush>
#include <QList>
#include <QPainterPath>
#include <optional>

namespace vesk {

// A linear gradient between two points given as fractions of the box; by default from corner to corner.
struct Gradient {
  QList<Color> colors;
  QPointF from{0, 0};
  QPointF to{1, 1};

  bool operator==(const Gradient&) const = default;

  QBrush brush(const QRectF& box) const;
};

struct Border {
  Color color;
  double width = 1;
  bool dashed = false;

  bool operator==(const Border&) const = default;
};

struct Shadow {
  Color color = colors::black.opacity(0.12);
  int blur = 16;
  int dy = 4;

  bool operator==(const Shadow&) const = default;
};

struct Decoration {
  Color fill;
  Gradient gradient;
  Border border;
  std::optional<Shadow> shadow;
  double topRadius = 0;
  double bottomRadius = 0;
  // Where the two top corners differ, as at a speech bubble's tail: the one on the side where a line starts,
  // and the other. Each takes `topRadius` when it is not given.
  std::optional<double> topStartRadius;
  std::optional<double> topEndRadius;
  bool clips = false;  // Cuts what is inside off at the corners.

  bool isFilled() const { return fill != Color() || !gradient.colors.isEmpty(); }

  // The outline of `box`, moved inwards by `inset`.
  QPainterPath shape(const QRectF& box, double inset = 0, bool rightToLeft = false) const;

  void paint(QPainter& painter, const QRectF& box) const;
  void paintBorder(QPainter& painter, const QRectF& box, const Border& line, double inset = 0) const;
  void paintShadow(QPainter& painter, const QRectF& box) const;
};

}  // namespace vesk
