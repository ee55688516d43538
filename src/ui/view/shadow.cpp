#include "ui/view/shadow.h"

#include <QPainter>

namespace vesk {
namespace {

int reachOf(const Shadow& shadow) {
  return shadow.blur + std::abs(shadow.dy);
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
    const int reach = reachOf(*m_caster->decoration.shadow);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setLayoutDirection(m_caster->layoutDirection());
    painter.setOpacity(m_caster->inheritedOpacity());
    m_caster->decoration.paintShadow(painter, rect().adjusted(reach, reach, -reach, -reach));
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
