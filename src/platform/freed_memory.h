// Memory that the process has freed, which the allocator keeps until it is asked to give it back.
#pragma once

namespace vesk {

// Returns to the system what the allocator holds unused, in every thread's heap.
void returnFreedMemory();

}  // namespace vesk
