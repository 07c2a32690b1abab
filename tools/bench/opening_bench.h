#pragma once

// Adds a benchmark for the first opening of each page of the shop, of a package, and of every popup that the
// game has a template for.
void RegisterOpeningBenchmarks();
