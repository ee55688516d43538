#include "ui/view/shadow.h"

#include "ui/theme/theme.h"
#include "ui/view/pixels.h"

#include <QPainter>
#include <array>
#include <list>

namespace vesk {
namespace {

int reachOf(const Shadow& shadow) {
  return shadow.blur + std::abs(shadow.dy);
}

// What a shadow's pixels depend on, once its caster's decoration has it.
struct ShadowLook {
  QSize size;
  double pixelRatio;
  QRgb color;
  int blur, dy;
  double topRadius, bottomRadius;
  std::optional<double> topStartRadius, topEndRadius;
  bool rightToLeft;

  bool operator==(const ShadowLook&) const = default;
};

// The most that the kept images take, and the most that one of them may.
constexpr qsizetype kKeptBytes = 1 << 20;
constexpr qsizetype kLargestKept = kKeptBytes / 3;

bool isKeptSize(const ShadowLook& look) {
  const QSizeF pixels = QSizeF(look.size) * look.pixelRatio;
  return pixels.width() * pixels.height() * 4 <= kLargestKept;
}

// A shadow is painted again whenever its caster changes, and at each frame of whatever moves above it, in
// many faint layers: each look is drawn once, and kept while it is one of the last few.
const QImage& shadowImage(const Decoration& decoration, const ShadowLook& look) {
  static std::list<std::pair<ShadowLook, QImage>> kept;
  const auto found = std::ranges::find(kept, look, &std::pair<ShadowLook, QImage>::first);
  if (found != kept.end()) {
    kept.splice(kept.begin(), kept, found);
    return kept.front().second;
  }
  QImage image(look.size * look.pixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(look.pixelRatio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setLayoutDirection(look.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  const int reach = reachOf(*decoration.shadow);
  decoration.paintShadow(painter,
                         QRectF(QPointF(), QSizeF(look.size)).adjusted(reach, reach, -reach, -reach));
  painter.end();
  kept.emplace_front(look, std::move(image));
  qsizetype bytes = 0;
  for (auto held = kept.begin(); held != kept.end();) {
    bytes += held->second.sizeInBytes();
    held = bytes > kKeptBytes ? kept.erase(held) : std::next(held);
  }
  return kept.front().second;
}

// A shadow is the same all along a straight side, so that of a large box is drawn from that of a small one:
// its corners as they are, and the strips between them stretched. Past this margin of the small one's sides,
// the corners have ended, whatever the layer.
int sliceMargin(const Decoration& decoration) {
  const Shadow& shadow = *decoration.shadow;
  const double radius =
      std::max({decoration.topRadius, decoration.bottomRadius, decoration.topStartRadius.value_or(0),
                decoration.topEndRadius.value_or(0)});
  return reachOf(shadow) + shadow.blur + std::abs(shadow.dy) + int(std::ceil(radius)) + 2;
}

bool onWholePixels(QSize size, double pixelRatio) {
  const auto whole = [pixelRatio](int side) { return side * pixelRatio == std::round(side * pixelRatio); };
  return whole(size.width()) && whole(size.height());
}

// The small box's side, on whole device pixels so that its right and lower sides lie as a large one's do.
QSize sliceSize(int margin, double pixelRatio) {
  for (int side = 2 * margin + 2; side < 2 * margin + 10; ++side) {
    if (onWholePixels({side, side}, pixelRatio)) return {side, side};
  }
  return {};
}

// Nearest pixels only, as a stretched strip is one column or row repeated: on whole device pixels.
void drawSliced(QPainter& painter, const QImage& small, QSize target, int margin) {
  const double ratio = small.devicePixelRatio();
  const int edge = int(margin * ratio);
  const QSize from = small.size();
  const QSize to = (QSizeF(target) * ratio).toSize();
  const auto cuts = [edge](int whole) { return std::array{0, edge, whole - edge, whole}; };
  const auto fromX = cuts(from.width()), fromY = cuts(from.height());
  const auto toX = cuts(to.width()), toY = cuts(to.height());
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.scale(1 / ratio, 1 / ratio);
  for (int column = 0; column < 3; ++column) {
    for (int line = 0; line < 3; ++line) {
      const auto piece = [&](const auto& xs, const auto& ys) {
        return QRect(xs[column], ys[line], xs[column + 1] - xs[column], ys[line + 1] - ys[line]);
      };
      painter.drawImage(piece(toX, toY), small, piece(fromX, fromY));
    }
  }
  painter.restore();
}

class ShadowWidget : public QWidget {
public:
  explicit ShadowWidget(Element& caster) : m_caster(&caster) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&caster, &QObject::destroyed, this, [this] { delete this; });
  }

protected:
  void paintEvent(QPaintEvent*) override {
    if (!m_caster->decoration.shadow || !m_caster->isEnabled()) return;
    const AppTheme::LightScope light(isDrawnLight(*m_caster));
    const Decoration& decoration = m_caster->decoration;
    const int reach = reachOf(*decoration.shadow);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setLayoutDirection(m_caster->layoutDirection());
    const double opacity = m_caster->inheritedOpacity();
    const ShadowLook look{.size = size(),
                          .pixelRatio = devicePixelRatioF(),
                          .color = decoration.shadow->color.resolve().rgba(),
                          .blur = decoration.shadow->blur,
                          .dy = decoration.shadow->dy,
                          .topRadius = decoration.topRadius,
                          .bottomRadius = decoration.bottomRadius,
                          .topStartRadius = decoration.topStartRadius,
                          .topEndRadius = decoration.topEndRadius,
                          .rightToLeft = m_caster->layoutDirection() == Qt::RightToLeft};
    // A fading shadow would take a new look at each frame, and layers under an opacity add up otherwise.
    const int margin = sliceMargin(decoration);
    const QSize small = sliceSize(margin, look.pixelRatio);
    const bool sliced = !isKeptSize(look) && !small.isEmpty() && onWholePixels(size(), look.pixelRatio) &&
                        width() > small.width() && height() > small.height();
    if (opacity < 1 || !isPixelAligned(painter) || (!sliced && !isKeptSize(look))) {
      painter.setOpacity(opacity);
      return decoration.paintShadow(painter, rect().adjusted(reach, reach, -reach, -reach));
    }
    if (!sliced) return painter.drawImage(QPointF(), shadowImage(decoration, look));
    ShadowLook smallLook = look;
    smallLook.size = small;
    drawSliced(painter, shadowImage(decoration, smallLook), size(), margin);
  }

private:
  Element* m_caster;
};

// A fill would cover a shadow that lay further out, and scrolled content must take its shadows along.
bool confinesShadows(const Element& element) {
  const Element* parent = element.parentElement();
  return element.decoration.isFilled() || !parent || parent->role == QAccessible::Pane;
}

void placeShadow(Element& caster) {
  const int reach = reachOf(*caster.decoration.shadow);
  QRect area = caster.geometry().adjusted(-reach, -reach, reach, reach);
  Element* above = &caster;
  Element* holder = caster.parentElement();
  while (!holder->rect().contains(area) && !confinesShadows(*holder)) {
    area.translate(holder->pos());
    above = std::exchange(holder, holder->parentElement());
  }

  if (!caster.shadowWidget) caster.shadowWidget = new ShadowWidget(caster);
  QWidget& shadow = *caster.shadowWidget;
  if (shadow.parentWidget() != holder) shadow.setParent(holder);
  shadow.stackUnder(above);
  shadow.setGeometry(area);
  shadow.setVisible(caster.isVisibleTo(holder));
}

}  // namespace

void placeShadows(Element& root) {
  for (QObject* child : QObjectList(root.children())) {
    auto* element = dynamic_cast<Element*>(child);
    if (!element) continue;
    if (element->decoration.shadow) placeShadow(*element);
    placeShadows(*element);
  }
}

}  // namespace vesk
