#include "base/context.h"

namespace vesk {

Context& Context::current() {
  static Context context;  // Tasks and states belong to the UI thread.
  return context;
}

}  // namespace vesk
