#include "ui/view/shadow.h"

#include "ui/view/pixels.h"

#include <QPainter>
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

class ShadowWidget : public QWidget {
public:
  explicit ShadowWidget(Element& caster) : m_caster(&caster) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&caster, &QObject::destroyed, this, [this] { delete this; });
  }

protected:
  void paintEvent(QPaintEvent*) override {
    if (!m_caster->decoration.shadow || !m_caster->isEnabled()) return;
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
    if (opacity < 1 || !isPixelAligned(painter) || !isKeptSize(look)) {
      painter.setOpacity(opacity);
      return decoration.paintShadow(painter, rect().adjusted(reach, reach, -reach, -reach));
    }
    painter.drawImage(QPointF(), shadowImage(decoration, look));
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
