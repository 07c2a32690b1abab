#pragma once

// Pictures pass through the program as large blocks of memory, made on one thread and freed on another.
// Left to itself the allocator keeps such blocks in each thread's heap once they are freed, so that the
// process holds far more than it uses; after this, every block of a picture's size goes back to the system
// as soon as it is freed. Where the allocator has no such switch, it does nothing.
void ReturnLargeBlocksWhenFreed();
