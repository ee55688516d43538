// Numbers that move, for bindings and canvases to read. They stand still while their widget cannot be seen.
#pragma once

#include <QEasingCurve>

#include "base/date_time.h"
#include "base/observable.h"

class QWidget;

namespace vesk {

// Eases towards `target` whenever that changes.
Observable<double> animated(QWidget* widget, Observable<double> target, Duration duration = 200ms,
                            QEasingCurve::Type curve = QEasingCurve::OutCubic);

// Runs from 0 to 1 over and over.
Observable<double> looping(QWidget* widget, Duration period, Observable<bool> running = true);

}  // namespace vesk
