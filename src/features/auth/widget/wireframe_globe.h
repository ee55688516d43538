// The gate's picture: a slowly turning earth of dots, with routes between its cities.
#pragma once

#include "ui/view/view.h"

namespace vesk {

// In the middle of its box, and no larger than `maxSide`. It is drawn for a dark page.
View wireframeGlobe(Observable<double> maxSide);

}  // namespace vesk
