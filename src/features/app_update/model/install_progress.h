// How an in-app installation gets on. Copies share the state, and every reading is tracked.
#pragma once

#include <algorithm>
#include <cmath>

#include "base/observable.h"

namespace vesk {

class InstallProgress {
public:
  bool isBusy() const { return m_stage.get() != Stage::idle; }
  bool isIndeterminateStage() const { return m_stage.get() == Stage::install; }
  bool isReceiving() const { return m_receiving.get(); }
  int percent() const { return m_percent.get(); }

  void begin() const {
    setFraction(0);
    m_stage.set(Stage::full);
  }
  // Held to 0..1, which a download may overshoot; a value that is no number reads as 0.
  void setFraction(double fraction) const {
    m_receiving.set(fraction > 0);
    m_percent.set(std::isnan(fraction) ? 0 : static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 100));
  }
  void startInstaller() const { m_stage.set(Stage::install); }
  void end() const { m_stage.set(Stage::idle); }

private:
  enum class Stage { idle, full, install };

  State<Stage> m_stage;
  State<int> m_percent;
  State<bool> m_receiving;
};

}  // namespace vesk
