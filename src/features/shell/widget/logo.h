// Vesk's mark, as tools/artwork.py draws it for the executable.
#pragma once

#include "ui/view/view.h"

namespace vesk {

View logo(int side);

}  // namespace vesk
