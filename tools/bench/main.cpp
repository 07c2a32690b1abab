/*
 * Runs the benchmarks chosen on the command line, after adding those that are registered at run
 * time.
 */
#include <benchmark/benchmark.h>

#include "bench/opening_bench.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RegisterOpeningBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
