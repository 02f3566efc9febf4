// One ad-block engine of the browser: it translates a request into the
// engine's words, turns the engine's answers into platform values, keeps the
// enabled tags and the regex discard policy across rebuilds, and rebuilds
// itself from a filled filter set.
//
//   AdBlockEngine engine(/*is_default_engine=*/true);     // on the UI thread
//   engine.OnFilterSetLoaded(std::move(builder), "[]");   // on the runner
//   RequestMatchResult r = engine.ShouldStartRequest(url, type, "a.com",
//                                                    false, false, false);
//
// Threading: constructed on the UI thread, then used and destroyed only on
// the ad-block task runner. Not copyable: it owns its engine handle.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_ENGINE_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_ENGINE_H_

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/memory/weak_ptr.h"
#include "base/values.h"
#include "components/pelva_palisar/browser/engine_handles.h"
#include "third_party/blink/public/mojom/loader/resource_load_info.mojom-shared.h"
#include "url/gurl.h"

namespace pelva_palisar {

inline constexpr char kMakeEngineWithRulesDefaultHistogram[] =
    "Pelva.Adblock.MakeEngineWithRules.Default";
inline constexpr char kMakeEngineWithRulesAdditionalHistogram[] =
    "Pelva.Adblock.MakeEngineWithRules.Additional";

// The engine's request-type word for `type`; empty for the kinds the engine
// has no word for.
const char* RequestTypeWord(blink::mojom::ResourceType type);

// Whether a request to `url` from a page on `source_host` is third-party:
// hosts only, registrable domains with private registries.
bool IsThirdPartyRequest(const GURL& url, const std::string& source_host);

class AdBlockEngine {
 public:
  // Seconds, as the policy crosses the bridge.
  struct RegexDiscardPolicySecs {
    uint64_t cleanup_interval_sec = 0;
    uint64_t discard_unused_sec = 0;
  };

  explicit AdBlockEngine(bool is_default_engine);
  AdBlockEngine(const AdBlockEngine&) = delete;
  AdBlockEngine& operator=(const AdBlockEngine&) = delete;
  ~AdBlockEngine();

  // Per request: computes the host and third-party test, then one engine
  // lookup. Allocates only the result's texts.
  RequestMatchResult ShouldStartRequest(const GURL& url,
                                        blink::mojom::ResourceType type,
                                        const std::string& source_host,
                                        bool previously_matched_rule,
                                        bool previously_matched_exception,
                                        bool previously_matched_important);
  // ShouldStartRequest with the third-party test already made: the service
  // asks both engines about one request and makes that test once.
  RequestMatchResult MatchRequest(const GURL& url,
                                  blink::mojom::ResourceType type,
                                  const std::string& source_host,
                                  bool third_party,
                                  bool previously_matched_rule,
                                  bool previously_matched_exception);
  std::optional<std::string> GetCspDirectives(const GURL& url,
                                              blink::mojom::ResourceType type,
                                              const std::string& source_host);
  // The engine's cosmetic answer for the page at `url`, read as its JSON
  // text would be; with `drop_has_hide_selectors`, "hide_selectors" leaves
  // out the selectors that use ":has(".
  base::Value::Dict UrlCosmeticResources(const std::string& url,
                                         bool drop_has_hide_selectors = false);
  base::Value::List HiddenClassIdSelectors(
      const std::vector<std::string>& classes,
      const std::vector<std::string>& ids,
      const std::vector<std::string>& exceptions);
  void EnableTag(const std::string& tag, bool enabled);
  void UseResources(const std::string& resources_json);
  base::Value::Dict GetDebugInfo();
  void DiscardRegex(uint64_t regex_id);
  void SetRegexDiscardPolicy(const RegexDiscardPolicySecs& policy);
  // Consumes `filter_set`. A set the engine cannot build leaves the current
  // rules, resources and tags as they are.
  void OnFilterSetLoaded(FilterSetBuilder filter_set,
                         const std::string& resources_json);

  bool IsDefaultEngine() const { return is_default_engine_; }
  // For tests: the policy kept for rebuilds.
  const std::optional<RegexDiscardPolicySecs>&
  regex_discard_policy_for_testing() const {
    return regex_discard_policy_;
  }
  base::WeakPtr<AdBlockEngine> AsWeakPtr() {
    return weak_factory_.GetWeakPtr();
  }

 private:
  RuleEnginePtr engine_;
  std::set<std::string> tags_;
  std::optional<RegexDiscardPolicySecs> regex_discard_policy_;
  // The last page's count of hide selectors, to size the next page's list:
  // most of them are the generic ones, the same for every page.
  size_t expected_hide_selectors_ = 0;
  const bool is_default_engine_;
  base::WeakPtrFactory<AdBlockEngine> weak_factory_{this};
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_ENGINE_H_
