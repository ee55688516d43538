// Signs that something is under way. They are drawn in the primary colour, unless given a color().
#pragma once

#include "ui/view/view.h"

namespace vesk {

View spinner(int side = 24, double stroke = 2.5);
View progressRing(Observable<double> fraction, int side = 40, double stroke = 4);
View progressBar(Observable<double> fraction, int thickness = 6);
View busyBar(int thickness = 4);

View skeleton(int width = 48, int height = 18);
View shimmerSkeleton(int width = 48, int height = 18);

}  // namespace vesk
