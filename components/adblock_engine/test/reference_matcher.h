// ReferenceMatcher: the slow, obvious network matcher that the engine is
// checked against. It keeps every parsed network rule in list order and, for
// each question, tries every one of them: each option is read straight from
// the parsed rule, and the pattern goes through a matcher of its own (a
// byte-by-byte walk of "*", "^" and the anchors; RE2, compiled here, only for
// /regex/ rules). It shares nothing with the engine's matching: no index, no
// token, no signature, no fused rule, no regex cache, no prefilter. Where it
// and the engine disagree, one of them is wrong.
//
//   ReferenceMatcher reference(lists);
//   RequestMatchResult r = reference.Matches(url, host, source, "script",
//                                            true, false, true);
//
// Test-only. Not thread-safe (the regexes are compiled on first use).

#ifndef COMPONENTS_ADBLOCK_ENGINE_TEST_REFERENCE_MATCHER_H_
#define COMPONENTS_ADBLOCK_ENGINE_TEST_REFERENCE_MATCHER_H_

#include <memory>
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

  // Network rules kept, over all lists (a redirect rule that also blocks
  // counts once).
  size_t rule_count() const { return rules_.size(); }

 private:
  struct Request;
  struct Rule {
    NetworkFilter filter;
    // Compiled on first use; an expression RE2 refuses never matches.
    bool regex_tried = false;
    std::unique_ptr<re2::RE2> regex;
  };
  // The questions a rule can answer; a blocking redirect rule answers two.
  enum Role {
    kImportant,
    kBlocking,
    kException,
    kRedirect,
    kRemoveparam,
    kCsp,
    kRoleCount
  };

  static bool HasRole(const NetworkFilter& rule, Role role);
  bool TagCounts(const NetworkFilter& rule, Role role) const;
  bool RuleMatches(Rule& rule, const Request& request);
  bool PatternMatches(Rule& rule, const Request& request);
  bool RegexMatches(Rule& rule, std::string_view text);
  // The rules of `role` that count and match, in list order; only the first
  // with `first_only`.
  std::vector<const Rule*> Find(Role role,
                                const Request& request,
                                bool first_only);
  bool Any(Role role, const Request& request) {
    return !Find(role, request, true).empty();
  }

  std::vector<std::unique_ptr<const std::string>> texts_;  // rules view them
  std::vector<Rule> rules_;
  // Positions in `rules_` of the rules of each role, in list order.
  std::vector<size_t> by_role_[kRoleCount];
  std::set<std::string, std::less<>> tags_;
  SharedResourceStorage resources_ = ResourceStorage::NewEmpty();
};

}  // namespace adblock::test

#endif  // COMPONENTS_ADBLOCK_ENGINE_TEST_REFERENCE_MATCHER_H_
