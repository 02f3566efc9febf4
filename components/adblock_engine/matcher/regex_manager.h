// RegexManager: the engine's cache of compiled regex-kind rules. A rule is
// compiled the first time a request reaches it and kept under its stored-rule
// identity with a usage count; a sweep, run at most once per cleanup interval
// and only when an operation arrives, drops compiled forms idle for the
// discard time so their memory goes back while the rule stays loaded.
//
//   manager.CleanupUnused();  // once per operation, before any lookup
//   bool hit = manager.Matches(mask, patterns, rule_id, request, 0);
//
// One per engine, used on the engine's sequence only. Movable.

#ifndef COMPONENTS_ADBLOCK_ENGINE_MATCHER_REGEX_MANAGER_H_
#define COMPONENTS_ADBLOCK_ENGINE_MATCHER_REGEX_MANAGER_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "components/adblock_engine/internal/u64_map.h"
#include "components/adblock_engine/matcher/rule_regex.h"

namespace adblock {

class NetworkRequest;

// A monotonic clock reading, or a duration: seconds, then nanoseconds below
// one second.
struct TimeValue {
  uint64_t secs = 0;
  uint32_t nanos = 0;
  friend auto operator<=>(const TimeValue&, const TimeValue&) = default;
};

// B - A, or zero when B is earlier.
TimeValue Elapsed(TimeValue from, TimeValue to);

struct RegexDiscardPolicy {
  TimeValue cleanup_interval{30, 0};
  TimeValue discard_unused{180, 0};
};

using MonotonicClock = TimeValue (*)();
// The system's monotonic clock (does not count time asleep).
TimeValue ReadMonotonicClock();

struct RegexCacheEntryInfo {
  uint64_t id = 0;
  std::optional<std::string> regex;
  TimeValue last_used;
  uint64_t usage_count = 0;
};

class RegexManager {
 public:
  explicit RegexManager(MonotonicClock clock = &ReadMonotonicClock);
  RegexManager(RegexManager&&) = default;
  RegexManager& operator=(RegexManager&&) = default;

  // Whether the rule's regex matches the request URL (the original URL for
  // match-case rules, the lower-cased one otherwise) from `start`. An offset
  // past the end, or inside a character, moves to the end or to the next
  // character. Rules that are not regex-kind match without a lookup.
  bool Matches(uint32_t mask,
               const PatternSource& patterns,
               uint64_t id,
               const NetworkRequest& request,
               size_t start);

  // Reads the clock (the time stamped on uses until the next call) and sweeps
  // when the cleanup interval has passed since the last sweep.
  void CleanupUnused();
  // Nanoseconds of a second or more carry into the seconds, so that
  // comparisons stay exact.
  void set_policy(const RegexDiscardPolicy& policy);
  const RegexDiscardPolicy& policy() const { return policy_; }
  // Drops the compiled form of `id`, if any; the entry stays.
  void DropCompiledRegex(uint64_t id);

  // Every entry, in no particular order.
  std::vector<RegexCacheEntryInfo> Entries() const;
  uint64_t compiled_regex_count() const { return compiled_regex_count_; }
  TimeValue ReadClock() const { return clock_(); }

 private:
  struct Entry {
    std::optional<CompiledRegex> regex;
    TimeValue last_used;
    uint64_t usage_count = 0;
  };

  MonotonicClock clock_;
  internal::U64Map<Entry> entries_;
  uint64_t compiled_regex_count_ = 0;
  TimeValue now_;
  TimeValue last_cleanup_;
  RegexDiscardPolicy policy_;
};

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_MATCHER_REGEX_MANAGER_H_
