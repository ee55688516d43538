// Keeps other users away from a file.
#pragma once

#include <QString>

namespace vesk {

// Leaves access to the present user alone. False when the system refuses.
bool restrictToOwner(const QString& path);

}  // namespace vesk
