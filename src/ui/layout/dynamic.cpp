#include "ui/layout/layout.h"

#include "ui/view/focus.h"

namespace vesk {
namespace {

class Dynamic : public Element {
public:
  explicit Dynamic(std::function<View()> build) {
    watch(this, [this, build = std::move(build)] {
      const View content = build();
      untracked([&] { replace(content.element()); });
    });
  }

  bool takesSpace() const override { return Element::takesSpace() && m_content && m_content->takesSpace(); }

private:
  // The keyboard stays where it was, counted in stops.
  void replace(Element* content) {
    const qsizetype focused = focusStops(*this).indexOf(window()->focusWidget());
    if (focused >= 0) setFocus();
    delete std::exchange(m_content, content);
    if (content) {
      placement.hugs = content->placement.hugs;
      attach(content);
    } else {
      resize(0, 0);
    }
    invalidate();
    if (QWidget* successor = focusStops(*this).value(focused)) successor->setFocus();
  }

  Element* m_content = nullptr;
};

class Responsive : public Element {
public:
  Responsive(std::function<bool(int)> wideAt, std::function<View(bool)> build) : m_wideAt(std::move(wideAt)) {
    placement.fillsWidth = true;
    // Each layout of a turn gives its answer, and the last of them is built, once: a window that crosses the
    // threshold and comes back within one turn keeps what it shows.
    watch(this, [this] {
      const std::optional<bool> now = m_wide.get();
      untracked([&] { m_built.set(now); });
    });
    add(new Dynamic(
        [built = m_built, build = std::move(build)] { return built.get() ? build(*built.get()) : View(); }));
    // A state that the answer reads is weighed at the next layout, together with the width that its change
    // brings about, rather than at once against the width that it leaves behind.
    watch(this, [this] {
      m_wideAt(width());
      untracked([this] { invalidate(); });
    });
  }

protected:
  void arrange(const QRect& area) override {
    m_wide.set(untracked([this] { return m_wideAt(width()); }));
    Element::arrange(area);
  }

private:
  std::function<bool(int)> m_wideAt;
  State<std::optional<bool>> m_wide;   // What the last layout found.
  State<std::optional<bool>> m_built;  // What is built.
};

class ByWidth : public Element {
public:
  explicit ByWidth(std::function<View(int)> build) {
    placement.fillsWidth = true;
    add(new Dynamic(
        [width = m_width, build = std::move(build)] { return width.get() ? build(*width.get()) : View(); }));
  }

protected:
  void arrange(const QRect& area) override {
    m_width.set(area.width());
    Element::arrange(area);
  }

private:
  State<std::optional<int>> m_width;
};

class FirstFitting : public Element {
public:
  explicit FirstFitting(const Views& choices) {
    for (const View& choice : choices) {
      if (choice) add(choice.element());
    }
  }

protected:
  QSize measureContent(int maxWidth) override {
    Element* choice = chosen(maxWidth);
    return choice ? choice->measure(maxWidth) : QSize(0, 0);
  }

  int leastContentWidth() override {
    int least = items().isEmpty() ? 0 : kUnbounded;
    for (Element* choice : items()) least = std::min(least, choice->leastWidth());
    return least;
  }

  void arrange(const QRect& area) override {
    Element* shown = chosen(area.width());
    for (Element* choice : items()) {
      choice->setVisible(choice == shown);
      if (choice == shown) placeItem(choice, area);
    }
  }

private:
  Element* chosen(int width) const {
    const QList<Element*> choices = items();
    const auto fits = [width](Element* choice) { return choice->leastWidth() <= width; };
    const auto found = std::ranges::find_if(choices, fits);
    return found != choices.end() ? *found : choices.value(choices.size() - 1);
  }
};

}  // namespace

View byWidth(std::function<View(int width)> build) {
  return new ByWidth(std::move(build));
}

View firstFitting(const Views& choices) {
  return new FirstFitting(choices);
}

View dynamic(std::function<View()> build) {
  return new Dynamic(std::move(build));
}

View responsive(int threshold, std::function<View(bool)> build) {
  return new Responsive([threshold](int width) { return width >= threshold; }, std::move(build));
}

View responsive(std::function<bool(int width)> wideAt, std::function<View(bool)> build) {
  return new Responsive(std::move(wideAt), std::move(build));
}

}  // namespace vesk
