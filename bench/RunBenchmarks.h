#pragma once

#include <benchmark/benchmark.h>

namespace zantrel::bench {

// Runs the registered benchmarks with the command line's options; the exit status.
inline int RunRegisteredBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace zantrel::bench
