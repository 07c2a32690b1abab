/*
 * Asks SDL to lower the calling thread's priority, ignoring a refusal.
 */
#include "platform/system/threads.h"

#include <SDL_thread.h>

void LowerThisThreadsPriority() {
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
}
