#pragma once

namespace zantrel::bench {

void RegisterDropBenchmarks();
void RegisterControllerBenchmarks();
void RegisterFitBenchmarks();
void RegisterPreviewBenchmarks();
void RegisterEstimateBenchmarks();

// The game's search and the reference give the same rectangles and the same
// final board on every benchmark drop; prints the first difference otherwise.
bool SearchesAgreeOnAllDrops();

} // namespace zantrel::bench
