/*
 * Compiles regex-kind rules on demand, reuses the result by rule id and releases forms that sit
 * idle. Time enters through CleanupUnused, which saves one clock reading in now_; Matches stamps
 * entries with that reading, so skipping the call leaves the stamps stale. A sweep or
 * DropCompiledRegex empties only the optional inside an entry, and the next Matches fills it
 * again.
 */
#include "components/adblock_engine/matcher/regex_manager.h"

#include <time.h>

#include "components/adblock_engine/matcher/network_request.h"
#include "components/adblock_engine/parser/network_filter.h"

namespace adblock {

TimeValue Elapsed(TimeValue from, TimeValue to) {
  if (to <= from)
    return TimeValue();
  TimeValue d;
  d.secs = to.secs - from.secs;
  if (to.nanos >= from.nanos) {
    d.nanos = to.nanos - from.nanos;
  } else {
    // Here `to` is later but has fewer nanoseconds, so its seconds are larger and the borrow
    // cannot wrap.
    --d.secs;
    d.nanos = 1'000'000'000u + to.nanos - from.nanos;
  }
  return d;
}

TimeValue ReadMonotonicClock() {
  timespec ts;
  // Read once per query, for a policy counted in seconds: the coarse clock
  // (a few milliseconds of resolution) costs a fraction of the precise one.
#if defined(CLOCK_MONOTONIC_COARSE)
  clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
#else
  clock_gettime(CLOCK_MONOTONIC, &ts);
#endif
  return TimeValue{static_cast<uint64_t>(ts.tv_sec),
                   static_cast<uint32_t>(ts.tv_nsec)};
}

RegexManager::RegexManager(MonotonicClock clock) : clock_(clock) {
  now_ = clock_();
  last_cleanup_ = clock_();
}

bool RegexManager::Matches(uint32_t mask,
                           const PatternSource& patterns,
                           uint64_t id,
                           const NetworkRequest& request,
                           size_t start) {
  namespace m = NetworkFilterMask;
  if (!(mask & (m::HAS_WILDCARD | m::FULL_REGEX)))
    return true;
  std::string_view text =
      (mask & m::MATCH_CASE) ? request.url() : request.url_lower();
  if (start > text.size())
    start = text.size();
  while (start < text.size() &&
         (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
    ++start;
  }
  text.remove_prefix(start);

  auto [entry, inserted] = entries_.Insert(id, Entry());
  ++entry->usage_count;
  entry->last_used = now_;
  // The compile fixes patterns and anchors for this id: later calls ignore theirs until the form
  // is dropped, so an id must stand for one rule.
  if (!entry->regex) {
    ++compiled_regex_count_;
    // Whole-regex rules keep their case; only match-case rules compare it.
    const bool case_insensitive =
        (mask & m::FULL_REGEX) && !(mask & m::MATCH_CASE);
    entry->regex = CompileRuleRegex(patterns, mask & m::RIGHT_ANCHOR,
                                    mask & m::LEFT_ANCHOR, mask & m::FULL_REGEX,
                                    case_insensitive);
  }
  // The bits cover the whole URL, not the slice; extra bits only let more texts past the literal
  // prefilter.
  return entry->regex->Matches(text, request.url_trigram_bits());
}

void RegexManager::CleanupUnused() {
  now_ = clock_();
  if (policy_.cleanup_interval == TimeValue())
    return;
  // A clock that went back gives zero here, so sweeping waits until it passes last_cleanup_ by the
  // interval.
  if (Elapsed(last_cleanup_, now_) < policy_.cleanup_interval)
    return;
  last_cleanup_ = now_;
  entries_.ForEach([this](uint64_t, Entry& entry) {
    if (entry.regex &&
        Elapsed(entry.last_used, now_) >= policy_.discard_unused) {
      entry.regex.reset();
    }
  });
}

namespace {

TimeValue Normalized(TimeValue t) {
  // Comparison looks at seconds first, so {0, 2500000000} would rank below {1, 0} without the
  // carry.
  const uint64_t carry = t.nanos / 1'000'000'000u;
  t.nanos %= 1'000'000'000u;
  // Saturates, since a wrapped sum would turn a huge duration into a tiny one.
  t.secs = t.secs > UINT64_MAX - carry ? UINT64_MAX : t.secs + carry;
  return t;
}

}  // namespace

void RegexManager::set_policy(const RegexDiscardPolicy& policy) {
  policy_.cleanup_interval = Normalized(policy.cleanup_interval);
  policy_.discard_unused = Normalized(policy.discard_unused);
}

void RegexManager::DropCompiledRegex(uint64_t id) {
  if (Entry* entry = entries_.Find(id))
    entry->regex.reset();
}

std::vector<RegexCacheEntryInfo> RegexManager::Entries() const {
  std::vector<RegexCacheEntryInfo> out;
  out.reserve(entries_.size());
  entries_.ForEach([&out](uint64_t id, const Entry& entry) {
    RegexCacheEntryInfo info;
    info.id = id;
    // A dropped form leaves the text unset; one that failed to compile still reports "ERROR".
    if (entry.regex)
      info.regex = entry.regex->DebugText();
    info.last_used = entry.last_used;
    info.usage_count = entry.usage_count;
    out.push_back(std::move(info));
  });
  return out;
}

}  // namespace adblock
