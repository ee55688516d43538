#include "platform/freed_memory.h"

#include <malloc.h>

namespace vesk {

void returnFreedMemory() {
  malloc_trim(0);
}

}  // namespace vesk
