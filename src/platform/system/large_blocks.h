#pragma once

// Pictures pass through the program as large blocks of memory, made on one thread and freed on another.
// Left to itself the allocator keeps such blocks in each thread's heap once they are freed, so that the
// process holds far more than it uses. Handing every block back to the system as soon as it is freed costs
// the start dearly, though: the start draws every picture of its screens at once, and each block the system
// gives anew it must clear first. So the start keeps its freed blocks for the next pictures, and once its
// screen is whole, every block of a picture's size goes back to the system as soon as it is freed, and what
// the heaps hold meanwhile goes back too. Where the allocator has no such switches, these do nothing.
void KeepLargeBlocksForTheStart();
void ReturnLargeBlocksWhenFreed();
// Takes a few milliseconds with a start's pictures in the heaps, so it is best left to a thread of its own.
void ReturnFreedBlocks();
