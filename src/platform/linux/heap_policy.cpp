#include "platform/linux/heap_policy.h"

#include <malloc.h>

namespace {
// glibc's own starting threshold; fixing it turns the raising off.
constexpr int largeBlockBytes = 128 * 1024;
}  // namespace

void keepLargeBlocksOutOfTheHeap() { mallopt(M_MMAP_THRESHOLD, largeBlockBytes); }
