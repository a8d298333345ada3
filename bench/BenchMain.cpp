#include <benchmark/benchmark.h>

#include "Registration.h"

int main(int argc, char** argv)
{
    // A figure for a search that gives other results than the reference is worthless.
    if (!zantrel::bench::SearchesAgreeOnAllDrops())
        return 1;
    zantrel::bench::RegisterDropBenchmarks();
    zantrel::bench::RegisterControllerBenchmarks();
    zantrel::bench::RegisterFitBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
