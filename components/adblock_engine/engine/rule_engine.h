// RuleEngine: an engine built from a FilterSet, answering the browser's
// questions about requests and pages. Network storage and matching, cosmetic
// answers, resources, tags and the regex cache are filled in by their own
// stages; until a stage exists its query gives the answer for "no matching
// rule".
//
//   RuleEngine engine = RuleEngine::FromFilterSet(std::move(set));
//   RequestMatchResult r = engine.Matches(url, host, source, "script", true,
//                                         false, false);
//
// Used on one sequence; queries that use the regex cache hold the
// single-borrow guard for their whole run, and finding it held ends the
// process (two calls overlapped). Movable, not copyable: it owns its storage.

#ifndef COMPONENTS_ADBLOCK_ENGINE_ENGINE_RULE_ENGINE_H_
#define COMPONENTS_ADBLOCK_ENGINE_ENGINE_RULE_ENGINE_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "components/adblock_engine/internal/engine_error.h"
#include "components/adblock_engine/matcher/regex_manager.h"
#include "components/adblock_engine/matcher/rule_index.h"
#include "components/adblock_engine/matcher/tag_set.h"
#include "components/adblock_engine/matcher/url_cosmetic_resources.h"
#include "components/adblock_engine/parser/filter_set.h"
#include "components/adblock_engine/resources/resource_storage.h"
#include "components/adblock_engine/storage/rule_storage.h"

namespace adblock {

struct RequestMatchResult {
  bool matched = false;
  bool important = false;
  bool has_exception = false;
  std::optional<std::string> redirect;
  std::optional<std::string> rewritten_url;
};

struct HiddenSelectors {
  std::vector<std::string> selectors;
  EngineError error;
};

struct RegexDebugEntryInfo {
  uint64_t id = 0;
  std::optional<std::string> regex;
  uint64_t unused_sec = 0;
  uint64_t usage_count = 0;
};

struct RegexDebugInfo {
  std::vector<RegexDebugEntryInfo> entries;
  uint64_t compiled_regex_count = 0;
};

struct EngineDurationValue {
  uint64_t secs = 0;
  uint32_t nanos = 0;
};

struct RegexDiscardPolicyValue {
  EngineDurationValue cleanup_interval{30, 0};
  EngineDurationValue discard_unused{180, 0};
};

// The single-borrow guard of the regex cache: 0 free, -1 borrowed.
class RegexCacheGuard {
 public:
  // Marks the cache borrowed until destroyed.
  class Borrow {
   public:
    explicit Borrow(RegexCacheGuard* guard);
    ~Borrow();
    Borrow(const Borrow&) = delete;
    Borrow& operator=(const Borrow&) = delete;

   private:
    RegexCacheGuard* guard_;
  };

  bool borrowed() const { return flag_ != 0; }

 private:
  intptr_t flag_ = 0;
};

class RuleEngine {
 public:
  // An engine built from an empty set (debug off, optimisation on).
  static RuleEngine CreateEmpty();
  // Builds an engine; never fails. Consumes the set.
  static RuleEngine FromFilterSet(FilterSet set);

  RuleEngine(RuleEngine&&) = default;
  RuleEngine& operator=(RuleEngine&&) = default;
  RuleEngine(const RuleEngine&) = delete;
  RuleEngine& operator=(const RuleEngine&) = delete;

  // False, with the resources unchanged, when `text` is not valid UTF-8 or
  // not an acceptable resource list. Records the storage rejects one by one
  // are left out; the call still succeeds.
  bool UseResources(std::string_view text);
  // The storage the engine's resource provider reads; the bridge's handle
  // shares it.
  const SharedResourceStorage& resources() const { return resources_; }

  // REQUIRES (all queries below): every text is valid UTF-8.
  RequestMatchResult Matches(std::string_view url,
                             std::string_view hostname,
                             std::string_view source_hostname,
                             std::string_view request_type,
                             bool third_party,
                             bool previously_matched_rule,
                             bool force_check_exceptions);
  std::string GetCspDirectives(std::string_view url,
                               std::string_view hostname,
                               std::string_view source_hostname,
                               std::string_view request_type,
                               bool third_party);
  // REQUIRES: the domain resolver is installed.
  std::string UrlCosmeticResources(std::string_view url);
  // The same answer handed to `visitor` text by text; returns its
  // generichide. REQUIRES: as UrlCosmeticResources.
  bool VisitUrlCosmeticResources(std::string_view url,
                                 const CosmeticAnswerVisitor& visitor);
  // The same answer as a record, before procedural entries are split.
  // REQUIRES: as UrlCosmeticResources.
  cosmetic::UrlCosmeticResources CollectCosmeticResources(std::string_view url);
  // Texts that are not valid UTF-8 give kUtf8 and no selectors.
  HiddenSelectors HiddenClassIdSelectors(
      std::span<const std::string_view> classes,
      std::span<const std::string_view> ids,
      std::span<const std::string_view> exceptions);
  void EnableTags(std::span<const std::string_view> tags);
  void DisableTags(std::span<const std::string_view> tags);

  RegexDebugInfo GetRegexDebugInfo();
  void SetRegexDiscardPolicy(const RegexDiscardPolicyValue& policy);
  void DiscardRegex(uint64_t rule_id);

  RegexCacheGuard& regex_cache_guard_for_testing() { return regex_guard_; }

  // The engine's parts, for the queries built on them.
  const RuleStorage& storage() const { return index_.storage(); }
  const RuleIndex& rule_index() const { return index_; }
  RegexManager& regex_manager() { return regex_; }
  const TagSet& enabled_tags() const { return enabled_tags_; }
  RegexCacheGuard& regex_cache_guard() { return regex_guard_; }

  // Builds with a clock of the caller's choosing, so tests can move time.
  static RuleEngine FromFilterSetForTesting(FilterSet set,
                                            MonotonicClock clock);

 private:
  RuleEngine(std::shared_ptr<const RuleStorage> storage, MonotonicClock clock);

  TagSet enabled_tags_;
  RuleIndex index_;
  RegexCacheGuard regex_guard_;
  RegexManager regex_;
  // A new engine serves no resources until UseResources succeeds.
  SharedResourceStorage resources_ = ResourceStorage::NewEmpty();
  // The cosmetic table with what every page query shares, prepared once.
  std::unique_ptr<const cosmetic::PreparedCosmeticCache> cosmetic_;
};

// The cosmetic answer when nothing applies: every key present and empty.
std::string EmptyUrlCosmeticResourcesJson();

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_ENGINE_RULE_ENGINE_H_
