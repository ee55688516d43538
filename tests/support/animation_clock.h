// Drives the kit's animations by hand: while one lives, motion is on and they move only when it advances.
#pragma once

#include <QAbstractAnimation>

#include "base/date_time.h"
#include "ui/theme/theme.h"

namespace vesk {

class AnimationClock : public QAnimationDriver {
public:
  AnimationClock() {
    AppTheme::setMotion(true);
    install();
  }
  ~AnimationClock() override {
    uninstall();
    AppTheme::setMotion(false);
  }
  AnimationClock(const AnimationClock&) = delete;
  AnimationClock& operator=(const AnimationClock&) = delete;

  qint64 elapsed() const override { return m_elapsed; }

  void pass(Duration span) {
    m_elapsed += inMilliseconds(span);
    advance();
  }

private:
  qint64 m_elapsed = 0;
};

}  // namespace vesk
