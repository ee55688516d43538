// The world's countries (tools/ui_assets/world_map.py), with one of them marked.
#pragma once

#include "ui/view/view.h"

namespace vesk {

// Covers its box, and where that cuts the map off, keeps the marked country in view. Give it a height.
View worldMap(Text markedCc, Observable<Color> tint);

// Places are a longitude and a latitude in degrees.
QList<QPointF> placesOnLand(QList<QPointF> places);

}  // namespace vesk
