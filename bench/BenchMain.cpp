#include <benchmark/benchmark.h>

#include "Registration.h"
#include "RunBenchmarks.h"

int main(int argc, char** argv)
{
    // A figure for a search that gives other results than the reference is worthless.
    if (!zantrel::bench::SearchesAgreeOnAllDrops())
        return 1;
    zantrel::bench::RegisterDropBenchmarks();
    zantrel::bench::RegisterControllerBenchmarks();
    zantrel::bench::RegisterFitBenchmarks();
    zantrel::bench::RegisterPreviewBenchmarks();
    zantrel::bench::RegisterEstimateBenchmarks();
    return zantrel::bench::RunRegisteredBenchmarks(argc, argv);
}
