#include <benchmark/benchmark.h>

#include "bench/allocation_count.h"
#include "platform/system/network_routes.h"

// The game asks the machine's route tables twice a second: a question should take well under a millisecond
// of processor time, and allocate nothing once its path has grown.
namespace {

void routeQuestion(benchmark::State& state) {
    NetworkRoutes routes;
    bool hasWayOut = routes.HasWayOut();
    const std::int64_t before = AllocationCount();
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(hasWayOut = routes.HasWayOut());
    state.counters["allocations"] = {static_cast<double>(AllocationCount() - before),
                                     benchmark::Counter::kAvgIterations};
    state.counters["way_out"] = hasWayOut ? 1 : 0;
}

BENCHMARK(routeQuestion)->Name("RouteQuestion")->Unit(benchmark::kMicrosecond);

}  // namespace
