#pragma once

namespace zantrel::bench {

void RegisterWindowBenchmarks();

} // namespace zantrel::bench
