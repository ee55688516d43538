// The system's clipboard, for code that has no view.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk {

class Clipboard {
public:
  virtual ~Clipboard() = default;

  // Empty when it holds no text. The program that owns the text may take any time to hand it over.
  virtual Task<QString> text() = 0;
  virtual Task<void> clear() = 0;
};

extern const Provider<Clipboard> clipboardProvider;

}  // namespace vesk
