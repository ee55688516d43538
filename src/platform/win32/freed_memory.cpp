#include "platform/freed_memory.h"

#include <malloc.h>

namespace vesk {

void returnFreedMemory() {
  _heapmin();
}

}  // namespace vesk
