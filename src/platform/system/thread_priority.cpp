#include "platform/system/thread_priority.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

// On Linux each thread has a nice value of its own, which `setpriority` sets by the thread's id.
int ThreadNiceness() {
    errno = 0;
    const int niceness = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    return errno == 0 ? niceness : 0;
}

void RunBelowTheMainThread() {
    // Enough that the scheduler gives a busy core to the main thread nearly always, not so much that the
    // helpers starve while it idles.
    constexpr int NICER_BY = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), ThreadNiceness() + NICER_BY);
}

#else

int ThreadNiceness() {
    return 0;
}

void RunBelowTheMainThread() {}

#endif
