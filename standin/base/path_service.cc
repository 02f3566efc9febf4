/*
 * Resolves integer keys to paths through one process-wide table guarded by a mutex. A lookup tries
 * the overrides, then the cache, then the registered providers, and remembers a provider's answer
 * unless caching is off. Changing or removing an override empties the whole cache, because one
 * key's path may be built from another's.
 */
#include "base/path_service.h"

#include <map>
#include <mutex>
#include <vector>

#include "base/base_paths.h"
#include "base/check.h"
#include "base/files/file_util.h"
#include "base/no_destructor.h"

namespace base {

namespace {

struct Provider {
  PathService::ProviderFunc func;
  int key_start;
  int key_end;
};

struct PathData {
  std::mutex lock;
  std::vector<Provider> providers;  // Newest last; searched newest first.
  std::map<int, FilePath> overrides;
  std::map<int, FilePath> cache;
  bool cache_disabled = false;

  // Seeds the table so the base keys resolve without any RegisterProvider() call.
  PathData() { providers.push_back({&PathProvider, PATH_START, PATH_END}); }
};

PathData& GetPathData() {
  // Built on first use and never destroyed, so a lookup made during process exit still finds a
  // live lock and maps.
  static NoDestructor<PathData> data;
  return *data;
}

}  // namespace

// static
bool PathService::Get(int key, FilePath* result) {
  DCHECK(result);
  DCHECK_GT(key, PATH_START);
  PathData& data = GetPathData();
  std::lock_guard<std::mutex> guard(data.lock);
  if (auto it = data.overrides.find(key); it != data.overrides.end()) {
    *result = it->second;
    return true;
  }
  if (key == DIR_CURRENT) {
    return GetCurrentDirectory(result);
  }
  if (auto it = data.cache.find(key); it != data.cache.end()) {
    *result = it->second;
    return true;
  }
  for (auto it = data.providers.rbegin(); it != data.providers.rend(); ++it) {
    // The end is exclusive: a provider for 1000 to 1002 is asked about 1000 and 1001 but not 1002.
    if (key < it->key_start || key >= it->key_end) {
      continue;
    }
    FilePath path;
    if (it->func(key, &path)) {
      // Success with an empty path counts as failure: nothing is cached and the caller's result is
      // left untouched.
      if (path.empty()) {
        return false;
      }
      if (!data.cache_disabled) {
        data.cache[key] = path;
      }
      *result = path;
      return true;
    }
  }
  return false;
}

// static
FilePath PathService::CheckedGet(int key) {
  FilePath path;
  CHECK(Get(key, &path)) << "Failed to get the path for " << key;
  return path;
}

// static
bool PathService::Override(int key, const FilePath& path) {
  return OverrideAndCreateIfNeeded(key, path, /*is_absolute=*/false,
                                   /*create=*/true);
}

// static
bool PathService::OverrideAndCreateIfNeeded(int key,
                                            const FilePath& path,
                                            bool is_absolute,
                                            bool create) {
  DCHECK_GT(key, PATH_START);
  if (key == DIR_CURRENT || path.empty()) {
    return false;
  }
  FilePath file_path = path;
  // Creation comes before the absolute step, which gives an empty path for a directory that does
  // not exist.
  if (create && !PathExists(file_path) && !CreateDirectory(file_path)) {
    return false;
  }
  if (!is_absolute) {
    file_path = MakeAbsoluteFilePath(file_path);
    if (file_path.empty()) {
      return false;
    }
  }
  // The file system work is done before locking, so it does not hold up other threads' lookups,
  // and a failed step returns with the maps untouched.
  PathData& data = GetPathData();
  std::lock_guard<std::mutex> guard(data.lock);
  // Paths derived from the old value are stale now.
  data.cache.clear();
  data.overrides[key] = file_path;
  return true;
}

// static
bool PathService::RemoveOverrideForTests(int key) {
  PathData& data = GetPathData();
  std::lock_guard<std::mutex> guard(data.lock);
  // Cached answers may have been derived from the override while it was in force.
  data.cache.clear();
  return data.overrides.erase(key) > 0;
}

// static
bool PathService::IsOverriddenForTesting(int key) {
  PathData& data = GetPathData();
  std::lock_guard<std::mutex> guard(data.lock);
  return data.overrides.count(key) > 0;
}

// static
void PathService::RegisterProvider(ProviderFunc provider,
                                   int key_start,
                                   int key_end) {
  DCHECK(provider);
  CHECK_LT(key_start, key_end);
  PathData& data = GetPathData();
  std::lock_guard<std::mutex> guard(data.lock);
  for (const Provider& p : data.providers) {
    // Two half-open ranges are disjoint when one ends at or before the other's start. Against
    // [1000, 1002), [1002, 1005) passes, while [1001, 1003) fails both comparisons and stops the
    // process.
    CHECK(key_end <= p.key_start || key_start >= p.key_end)
        << "Path provider key ranges overlap: [" << key_start << ", "
        << key_end << ") and [" << p.key_start << ", " << p.key_end << ")";
  }
  data.providers.push_back({provider, key_start, key_end});
}

// static
void PathService::DisableCache() {
  PathData& data = GetPathData();
  std::lock_guard<std::mutex> guard(data.lock);
  data.cache.clear();
  // Nothing sets this back, so from here on each Get() without an override asks a provider again.
  data.cache_disabled = true;
}

}  // namespace base
