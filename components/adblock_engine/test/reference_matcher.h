// ReferenceMatcher: the slow, obvious network matcher that the engine is
// checked against. It keeps every parsed network rule in the list the builder
// would give it and tries each rule in turn, with no token index, no domain
// index, no fused rules and no regex cache, and decides in the engine's order.
// Where it and the engine disagree, one of them is wrong.
//
//   ReferenceMatcher reference(lists);
//   RequestMatchResult r = reference.Matches(url, host, source, "script",
//                                            true, false, true);
//
// Test-only. Not thread-safe (the regexes are compiled on first use).

#ifndef COMPONENTS_ADBLOCK_ENGINE_TEST_REFERENCE_MATCHER_H_
#define COMPONENTS_ADBLOCK_ENGINE_TEST_REFERENCE_MATCHER_H_

#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "components/adblock_engine/engine/rule_engine.h"
#include "components/adblock_engine/parser/network_filter.h"
#include "components/adblock_engine/resources/resource_storage.h"

namespace re2 {
class RE2;
}

namespace adblock::test {

class ReferenceMatcher {
 public:
  // Parses every line of `lists` (list permissions 0, standard format).
  explicit ReferenceMatcher(std::span<const std::string_view> lists);
  ~ReferenceMatcher();
  ReferenceMatcher(const ReferenceMatcher&) = delete;
  ReferenceMatcher& operator=(const ReferenceMatcher&) = delete;

  // False, with the resources unchanged, for an unacceptable list.
  bool UseResources(std::string_view json);
  void EnableTag(std::string_view tag) { tags_.emplace(tag); }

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

  // Network rules kept, over all lists.
  size_t rule_count() const;

 private:
  struct Request;
  struct Rule {
    NetworkFilter filter;
    // Compiled on first use; a pattern that does not compile never matches.
    bool regex_tried = false;
    std::unique_ptr<re2::RE2> regex;
  };
  enum List {
    kCsp,
    kExceptions,
    kImportant,
    kRedirect,
    kRemoveparam,
    kFilters,
    kGenerichide,
    kTagged,
    kListCount
  };

  // Type, party, scheme and method: what the mask alone decides.
  static bool PassesMaskGates(uint32_t mask, const Request& request);
  bool RuleMatches(Rule& rule, const Request& request);
  bool Counts(const Rule& rule, bool with_tags) const;
  // Matching rules of one list in list order; stops at the first when
  // `first_only`.
  std::vector<const Rule*> Check(List list,
                                 const Request& request,
                                 bool with_tags,
                                 bool first_only);

  std::vector<std::unique_ptr<const std::string>> texts_;  // rules view them
  std::vector<Rule> lists_[kListCount];
  // What rejects most rules, kept dense beside the records (in step with
  // `lists_`), so that a scan touches few of the large records.
  struct Hot {
    uint32_t mask = 0;
    std::string_view hostname;
  };
  std::vector<Hot> hot_[kListCount];
  std::set<std::string, std::less<>> tags_;
  SharedResourceStorage resources_ = ResourceStorage::NewEmpty();
};

}  // namespace adblock::test

#endif  // COMPONENTS_ADBLOCK_ENGINE_TEST_REFERENCE_MATCHER_H_
