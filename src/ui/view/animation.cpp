/*
 * Lets Qt animations write into a State that callers read as an Observable. drive() makes that
 * connection both for animated(), which eases to each new goal, and for looping(), whose Loop
 * pauses itself once its widget is out of sight. The animations are children of the widget and are
 * deleted with it.
 */
#include "ui/view/animation.h"

#include "ui/theme/theme.h"

#include <QVariantAnimation>
#include <QWidget>

namespace vesk {
namespace {

QVariantAnimation* drive(const State<double>& value, QVariantAnimation* animation, Duration duration) {
  animation->setDuration(static_cast<int>(inMilliseconds(duration)));
  QObject::connect(animation, &QVariantAnimation::valueChanged, [animation, value](const QVariant& now) {
    // Setting a start or end value can emit this signal too, and those values must not reach the
    // state.
    if (animation->state() == QAbstractAnimation::Running) value.set(now.toDouble());
  });
  return animation;
}

// Pauses when nothing of its widget shows, and takes the next paint as the sign that something does.
class Loop : public QVariantAnimation {
public:
  Loop(QWidget* widget, Observable<bool> running)
      : QVariantAnimation(widget), m_widget(widget), m_running(std::move(running)) {
    setStartValue(0.0);
    setEndValue(1.0);
    setLoopCount(-1);
    widget->installEventFilter(this);
    // A change starts nothing by itself: it asks for a paint, and eventFilter() then decides.
    m_running.listen(this, [widget] { widget->update(); });
  }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && state() != Running && isWanted())
      state() == Paused ? resume() : start();
    // The event is only watched; the widget still has to paint.
    return false;
  }

  void updateCurrentValue(const QVariant&) override {
    if (state() == Running && (!isWanted() || m_widget->visibleRegion().isEmpty())) pause();
  }

private:
  bool isWanted() const {
    return AppTheme::hasMotion() && untracked([this] { return m_running.get(); });
  }

  QWidget* m_widget;
  Observable<bool> m_running;
};

}  // namespace

Observable<double> animated(QWidget* widget, Observable<double> target, Duration duration,
                            QEasingCurve::Type curve) {
  const State<double> value(untracked([&] { return target.get(); }));
  auto* animation = drive(value, new QVariantAnimation(widget), duration);
  animation->setEasingCurve(curve);
  target.listen(widget, [=](double goal) {
    animation->stop();
    if (!AppTheme::hasMotion() || !widget->isVisible()) return value.set(goal);
    // Starts from the value reached so far: if the goal returns to 0 when a run towards 1 is at
    // 0.6, it goes from 0.6 to 0 without a jump.
    animation->setStartValue(value.get());
    animation->setEndValue(goal);
    animation->start();
  });
  return value;
}

Observable<double> looping(QWidget* widget, Duration period, Observable<bool> running) {
  const State<double> phase(0.4);  // A telling frame for when there is no motion.
  drive(phase, new Loop(widget, std::move(running)), period);
  return phase;
}

}  // namespace vesk
