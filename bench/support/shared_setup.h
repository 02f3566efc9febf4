// The set-up a benchmark program's cases share, built once on first use; a
// case whose set-up cannot be built (shared data absent) is skipped with a
// message instead of measured.
//
//   Setup* setup = GetSharedSetupOrSkip<Setup>(state);
//   if (!setup) return;
//
// `Setup` has a default constructor and `bool Init()`, both of which may be
// private to this function (a friend). The set-up lives for the program's run.

#ifndef BENCH_SUPPORT_SHARED_SETUP_H_
#define BENCH_SUPPORT_SHARED_SETUP_H_

#include <benchmark/benchmark.h>

#include <memory>

namespace pelva::bench {

template <typename Setup>
Setup* GetSharedSetupOrSkip(benchmark::State& state) {
  static Setup* const setup = [] {
    std::unique_ptr<Setup> built(new Setup);
    return built->Init() ? built.release() : nullptr;
  }();
  if (!setup) {
    state.SkipWithError("shared lists or corpus absent");
  }
  return setup;
}

}  // namespace pelva::bench

#endif  // BENCH_SUPPORT_SHARED_SETUP_H_
