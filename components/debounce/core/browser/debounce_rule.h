// Debounce rules: a link to a tracking redirector (a click-tracking or "go"
// page that carries the real destination in a query parameter or its path)
// is replaced by the destination before the redirector is contacted. The
// rules come from "debounce.json".
//
//   auto parsed = ParseDebounceConfig(file_text);
//   GURL target;
//   if (rule->Apply(url, &target, prefs)) Navigate(target);
//
// Rules are immutable after parsing; parsing and applying are pure
// computation on the calling thread.

#ifndef COMPONENTS_DEBOUNCE_CORE_BROWSER_DEBOUNCE_RULE_H_
#define COMPONENTS_DEBOUNCE_CORE_BROWSER_DEBOUNCE_RULE_H_

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/types/expected.h"
#include "base/values.h"
#include "extensions/common/url_pattern_set.h"

class GURL;
class PrefService;

namespace debounce {

inline constexpr char kDebounceConfigFile[] = "debounce.json";
inline constexpr char kDebounceConfigEmptyError[] =
    "Could not obtain debounce configuration";
inline constexpr char kDebounceConfigParseError[] =
    "Failed to parse debounce configuration";

// Limits on a rule's regular expression ("param" of the regex actions),
// applied each time it is compiled: longer texts or expressions too large for
// the budget fail, and the rule does not apply.
inline constexpr size_t kMaxRegexPatternLength = 200;
inline constexpr int64_t kRegexMaxMemoryBytes = 4096;
// Placeholders "$1".."$9" of redirect_url_template.
inline constexpr int kMaxTemplateCaptureGroups = 9;

enum DebounceAction : int32_t {
  kDebounceNoAction = 0,
  kDebounceRedirectToParam = 1,
  kDebounceRegexPath = 2,
  kDebounceBase64DecodeAndRedirectToParam = 3,
  kDebounceRegexPathTemplate = 4,
};

enum DebouncePrependScheme : int32_t {
  kDebounceNoSchemePrepend = 0,
  kDebounceSchemePrependHttp = 1,
  kDebounceSchemePrependHttps = 2,
};

class DebounceRule;

struct DebounceConfig {
  DebounceConfig();
  DebounceConfig(DebounceConfig&&) noexcept;
  DebounceConfig& operator=(DebounceConfig&&) noexcept;
  ~DebounceConfig();

  // In file order.
  std::vector<std::unique_ptr<DebounceRule>> rules;
  // Registrable domains (private registries excluded) of every include
  // pattern's host: URLs outside them match no rule.
  std::set<std::string, std::less<>> host_cache;
};

// The rules of `contents`, or kDebounceConfigEmptyError /
// kDebounceConfigParseError for an empty text or one that is not a JSON
// array. Elements that are not objects or hold an invalid value are dropped
// one at a time.
base::expected<DebounceConfig, std::string> ParseDebounceConfig(
    std::string_view contents);

// Neither copyable nor movable: the rule list owns each rule.
class DebounceRule {
 public:
  DebounceRule();
  DebounceRule(const DebounceRule&) = delete;
  DebounceRule& operator=(const DebounceRule&) = delete;
  ~DebounceRule();

  // The rule of one element of the file, or nothing when the element is not
  // an object or a value is invalid (the keys are read in a fixed order and
  // the first invalid one drops the rule).
  static std::unique_ptr<DebounceRule> FromValue(const base::Value& element);

  [[nodiscard]] static bool ParseDebounceAction(std::string_view value,
                                                DebounceAction* field);
  [[nodiscard]] static bool ParsePrependScheme(std::string_view value,
                                               DebouncePrependScheme* field);
  // True when `value` is a list of patterns with the schemes http and https.
  [[nodiscard]] static bool GetURLPatternSetFromValue(
      const base::Value* value,
      extensions::URLPatternSet* result);

  // Sets `final_url` to the destination that `original_url` redirects to and
  // answers true; false leaves `final_url` untouched. Refuses same-site hops,
  // non-http(s) destinations and destinations whose host would be rewritten
  // by parsing. The regex actions compile the expression anew under
  // kRegexMaxMemoryBytes.
  bool Apply(const GURL& original_url,
             GURL* final_url,
             const PrefService* prefs) const;

  const extensions::URLPatternSet& include_pattern_set() const {
    return include_;
  }
  const extensions::URLPatternSet& exclude_pattern_set() const {
    return exclude_;
  }
  DebounceAction action() const { return action_; }
  DebouncePrependScheme prepend_scheme() const { return prepend_scheme_; }
  const std::string& param() const { return param_; }
  const std::string& pref() const { return pref_; }
  const std::string& redirect_url_template() const {
    return redirect_url_template_;
  }

 private:
  bool CheckPrefForRule(const PrefService* prefs) const;
  // The destination text from the URL's path by the rule's expression.
  bool ExtractFromPath(const GURL& original_url, std::string* target) const;

  extensions::URLPatternSet include_;
  extensions::URLPatternSet exclude_;
  DebounceAction action_ = kDebounceNoAction;
  DebouncePrependScheme prepend_scheme_ = kDebounceNoSchemePrepend;
  std::string param_;
  std::string pref_;
  std::string redirect_url_template_;
};

}  // namespace debounce

#endif  // COMPONENTS_DEBOUNCE_CORE_BROWSER_DEBOUNCE_RULE_H_
