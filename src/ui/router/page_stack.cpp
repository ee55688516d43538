/*
 * Shows a stack of routes as pages laid over one another, and keeps covered pages alive but
 * hidden. When the routes change, the pages shared from the bottom up stay, the others leave and
 * new ones are pushed. Each step of a page's animation calls showTop(), which settles what is
 * visible and discards pages that have finished leaving.
 */
#include "ui/router/page_stack.h"

#include "ui/view/animation.h"
#include "ui/view/focus.h"

namespace vesk {
namespace {

class RoutePage : public Element {
public:
  RoutePage(RouteMatch match, bool animates) : route(std::move(match)), m_entered(animates ? 0 : 1) {
    decoration.fill = colors::background;
    // Without easing: a page's place and opacity follow its time evenly, in and out.
    const Observable<double> in = animated(this, m_entered, 150ms, QEasingCurve::Linear);
    const Observable<double> out = animated(this, m_staying, 100ms, QEasingCurve::Linear);
    // The product avoids a jump when a page leaves before it has fully entered: at 0.5 in, it
    // fades from there, and half gone it is at 0.25 if the entry stood still.
    shown = [in, out] { return in.get() * out.get(); };
  }

  void enter() { m_entered.set(1); }
  void leave() { m_staying.set(0); }
  // This reads the target, not the animated value, so it is true as soon as leave() is called.
  bool isLeaving() const { return m_staying.get() == 0; }

  const RouteMatch route;
  Observable<double> shown;  // From 0 to 1.

private:
  State<double> m_entered;
  State<double> m_staying{1};
};

class PageStack : public Element {
public:
  PageStack(Observable<RouteStack> routes, std::function<View(const RouteMatch&)> build)
      : m_build(std::move(build)) {
    bind(std::move(routes), [this](const RouteStack& now) { follow(now); });
  }

protected:
  void arrange(const QRect& area) override {
    for (RoutePage* page : m_pages) {
      const bool slides = page->route.transition == TransitionType::slide;
      // At a width of 400 and `shown` of 0.25, a sliding page sits 300 to the side.
      placeItem(page, area.translated(slides ? qRound(area.width() * (1 - page->shown.get())) : 0, 0));
    }
  }

private:
  void follow(const RouteStack& routes) {
    // Read before any page changes, since hiding or discarding one can take the focus away.
    const bool hadKeyboard =
        isAncestorOf(window()->focusWidget()) && window()->testAttribute(Qt::WA_KeyboardFocusChange);
    qsizetype kept = 0;
    bool matches = true;
    // A copy, because leave() can reach showTop() through the page's listener and take pages out
    // of the list.
    for (RoutePage* page : QList(m_pages)) {
      if (page->isLeaving()) continue;
      // After the first mismatch nothing more is kept, even an equal route higher up. Going from
      // A, B, C to A, D keeps A, lets B and C leave and pushes D.
      matches = matches && kept < routes.size() && routes[kept] == page->route;
      matches ? void(++kept) : page->leave();
    }
    for (const RouteMatch& route : routes.mid(kept)) push(route);
    showTop();
    if (hadKeyboard && top()) moveFocus(*top(), true);
  }

  void push(const RouteMatch& route) {
    auto* page = new RoutePage(route, route.transition != TransitionType::none && isVisible());
    runCallback(page, [&] {
      if (const View content = m_build(route)) page->add(content.element());
    });
    m_pages.append(page);
    add(page);
    // Listening starts before enter(), so that the steps of the entry reach showTop().
    page->shown.listen(page, [this] { showTop(); });
    page->enter();
  }

  // Drops the pages that have left, and hides those that are covered.
  void showTop() {
    bool covered = false;
    // Going from the top down carries `covered` to the pages below and keeps the remaining indexes
    // valid after a removal. While B over A is at 0.4 both are present; at 1, A is hidden.
    for (qsizetype index = m_pages.size() - 1; index >= 0; --index) {
      RoutePage* page = m_pages[index];
      const double shown = page->shown.get();
      // A page without a transition goes at once, without waiting for its value to reach 0.
      if (page->isLeaving() && (shown == 0 || page->route.transition == TransitionType::none)) {
        m_pages.takeAt(index)->discard();
        continue;
      }
      if (page->route.transition == TransitionType::fade) page->opacity = shown;
      page->setPresent(!covered);
      covered = covered || (shown == 1 && !page->isLeaving());
    }
    invalidate();
    update();
  }

  RoutePage* top() const {
    const auto found = std::find_if_not(m_pages.rbegin(), m_pages.rend(), std::mem_fn(&RoutePage::isLeaving));
    return found == m_pages.rend() ? nullptr : *found;
  }

  std::function<View(const RouteMatch&)> m_build;
  QList<RoutePage*> m_pages;
};

}  // namespace

View pageStack(Observable<RouteStack> routes, std::function<View(const RouteMatch&)> build) {
  return new PageStack(std::move(routes), std::move(build));
}

View keptPage(Observable<bool> shown, std::function<View()> build) {
  // Once true this stays true, so the key changes at most once and hiding the page does not
  // rebuild it.
  const Observable<bool> everShown = [shown, seen = std::make_shared<bool>()] {
    return *seen = *seen || shown.get();
  };
  const auto buildOnce = [build = std::move(build)](bool wanted) { return wanted ? build() : View(); };
  return rebuiltFor(everShown, buildOnce).visibleWhile(std::move(shown));
}

}  // namespace vesk
