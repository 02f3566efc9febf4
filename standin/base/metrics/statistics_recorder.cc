/*
 * Keeps a process-wide map from name to owned histogram, built on first use and not destroyed, so
 * the raw pointers handed out stay valid. Lookup, listing and registration hold the registry's
 * lock throughout their map access, and nothing here erases or replaces a filled entry.
 */
#include "base/metrics/statistics_recorder.h"

#include <functional>
#include <map>
#include <string>

#include "base/check.h"
#include "base/no_destructor.h"
#include "base/synchronization/lock.h"
#include "base/thread_annotations.h"

namespace base {
namespace {

struct Registry {
  Lock lock;
  // The transparent comparator lets FindHistogram search with a string_view without building a
  // std::string.
  std::map<std::string, std::unique_ptr<HistogramBase>, std::less<>> histograms
      GUARDED_BY(lock);
};

Registry& GetRegistry() {
  static NoDestructor<Registry> registry;
  return *registry;
}

}  // namespace

// static
HistogramBase* StatisticsRecorder::FindHistogram(std::string_view name) {
  Registry& registry = GetRegistry();
  AutoLock guard(registry.lock);
  auto it = registry.histograms.find(name);
  return it == registry.histograms.end() ? nullptr : it->second.get();
}

// static
std::vector<HistogramBase*> StatisticsRecorder::GetHistograms() {
  Registry& registry = GetRegistry();
  AutoLock guard(registry.lock);
  std::vector<HistogramBase*> result;
  result.reserve(registry.histograms.size());
  for (const auto& [name, histogram] : registry.histograms) {
    result.push_back(histogram.get());
  }
  return result;
}

// static
HistogramBase* StatisticsRecorder::RegisterOrDeleteDuplicate(
    std::unique_ptr<HistogramBase> histogram) {
  CHECK(histogram);
  Registry& registry = GetRegistry();
  AutoLock guard(registry.lock);
  // The name is read while `histogram` still owns the object, so the move has to come after. If
  // the name is taken, the newcomer stays in `histogram` and is destroyed with it.
  auto [it, inserted] =
      registry.histograms.try_emplace(histogram->histogram_name(), nullptr);
  if (inserted) {
    it->second = std::move(histogram);
  }
  return it->second.get();
}

}  // namespace base
