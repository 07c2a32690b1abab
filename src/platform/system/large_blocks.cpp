#include "platform/system/large_blocks.h"

#ifdef __GLIBC__
#include <malloc.h>

namespace {

// Well below a glyph of a large text, well above what a frame allocates.
constexpr int LARGE_BLOCK = 256 * 1024;
// The allocator's own step for giving back the top of a heap.
constexpr int TRIMMED_TOP = 128 * 1024;

// The most the allocator takes: more than any picture of a large screen, so that every one comes from
// the heaps.
constexpr int LARGEST_PICTURE_BLOCK = 32 * 1024 * 1024;
constexpr int NEVER_TRIMMED = 1024 * 1024 * 1024;

}  // namespace

void KeepLargeBlocksForTheStart() {
    mallopt(M_MMAP_THRESHOLD, LARGEST_PICTURE_BLOCK);
    mallopt(M_TRIM_THRESHOLD, NEVER_TRIMMED);
}

void ReturnLargeBlocksWhenFreed() {
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    mallopt(M_TRIM_THRESHOLD, TRIMMED_TOP);
}

void ReturnFreedBlocks() {
    malloc_trim(0);
}

#else

void KeepLargeBlocksForTheStart() {}
void ReturnLargeBlocksWhenFreed() {}
void ReturnFreedBlocks() {}

#endif
