#include "platform/system/large_blocks.h"

#ifdef __GLIBC__
#include <malloc.h>

void ReturnLargeBlocksWhenFreed() {
    // Well below a glyph of a large text, well above what a frame allocates.
    constexpr int LARGE_BLOCK = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
}

#else

void ReturnLargeBlocksWhenFreed() {}

#endif
