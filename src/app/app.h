// The root of the user interface.
#pragma once

#include <memory>

#include "base/container.h"

class QWidget;

namespace vesk {

// Lets the layers below reach the pages and dialogs. Before anything else uses the container.
void connectInterface(Container& container);

// Also starts what lives as long as the interface does.
std::unique_ptr<QWidget> buildApp(Container& container);

}  // namespace vesk
