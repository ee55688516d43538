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
  // Bytes are coming in, also when their share is no number; only a share above 0 gives the bar a value.
  bool isReceiving() const { return isMeasured() || std::isnan(m_fraction.get()); }
  bool isMeasured() const { return m_fraction.get() > 0; }
  // Held to 0..1, which a download may overshoot; a share that is no number reads as 0.
  double fraction() const {
    return std::isnan(m_fraction.get()) ? 0 : std::clamp(m_fraction.get(), 0.0, 1.0);
  }
  int percent() const { return static_cast<int>(fraction() * 100); }

  void begin() const {
    setFraction(0);
    m_stage.set(Stage::full);
  }
  void setFraction(double fraction) const { m_fraction.set(fraction); }
  void startInstaller() const { m_stage.set(Stage::install); }
  void end() const { m_stage.set(Stage::idle); }

private:
  enum class Stage { idle, full, install };

  State<Stage> m_stage;
  State<double> m_fraction;
};

}  // namespace vesk
