// The per-page cosmetic answer: the selectors to hide, the style changes and
// removals, the procedural rules, the host's exceptions, the scriptlet code
// and the generichide flag of one page, as a record or as the compact JSON
// text that crosses to the browser:
//
//   {"hide_selectors":[...],"style_selectors":{...},"remove_selectors":[...],
//    "remove_attrs":{...},"remove_classes":{...},"procedural_actions":[...],
//    "exceptions":[...],"injected_script":"...","generichide":false}
//
// What is the same for every page (the generic selectors and their escaped
// JSON, the parsed procedural rules) is prepared once per engine by
// PreparedCosmeticCache, so a page costs the host lookups and the writing of
// its answer.
//
//   PreparedCosmeticCache cache(table);            // once per engine
//   std::string json = cache.UrlCosmeticResourcesJson(host, domain, false,
//                                                     resources);
//   cache.VisitUrlCosmeticResources(host, domain, false, resources, visitor);
//
// Immutable after construction; queries allocate only their results and may
// run on any thread that can read the table.

#ifndef COMPONENTS_ADBLOCK_ENGINE_MATCHER_URL_COSMETIC_RESOURCES_H_
#define COMPONENTS_ADBLOCK_ENGINE_MATCHER_URL_COSMETIC_RESOURCES_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "components/adblock_engine/adblock_engine.h"
#include "components/adblock_engine/matcher/hostname_resources.h"
#include "components/adblock_engine/parser/procedural_filter.h"
#include "components/adblock_engine/resources/resource_storage.h"
#include "components/adblock_engine/storage/cosmetic_filter_cache_generated.h"

namespace adblock {

// Keys of the per-URL cosmetic answer, in the order they are written.
inline constexpr std::string_view kHideSelectorsKey = "hide_selectors";
inline constexpr std::string_view kStyleSelectorsKey = "style_selectors";
inline constexpr std::string_view kRemoveSelectorsKey = "remove_selectors";
inline constexpr std::string_view kRemoveAttrsKey = "remove_attrs";
inline constexpr std::string_view kRemoveClassesKey = "remove_classes";
inline constexpr std::string_view kProceduralActionsKey = "procedural_actions";
inline constexpr std::string_view kExceptionsKey = "exceptions";
inline constexpr std::string_view kInjectedScriptKey = "injected_script";
inline constexpr std::string_view kGenerichideKey = "generichide";

}  // namespace adblock

namespace adblock::cosmetic {

// The in-memory answer for one page. The three selector lists are sets: each
// text once, in no particular order.
struct UrlCosmeticResources {
  std::string injected_script;
  std::vector<std::string> hide_selectors;
  // JSON texts of ProceduralOrActionFilter records.
  std::vector<std::string> procedural_actions;
  std::vector<std::string> exceptions;
  bool generichide = false;
};

class PreparedCosmeticCache {
 public:
  // `table` must outlive this object (both belong to one engine).
  // O(generic selectors + procedural rules).
  explicit PreparedCosmeticCache(const adblock::fb::CosmeticFilterCache* table);
  PreparedCosmeticCache(PreparedCosmeticCache&&);
  PreparedCosmeticCache& operator=(PreparedCosmeticCache&&);
  PreparedCosmeticCache(const PreparedCosmeticCache&) = delete;
  PreparedCosmeticCache& operator=(const PreparedCosmeticCache&) = delete;
  ~PreparedCosmeticCache();

  const adblock::fb::CosmeticFilterCache& table() const { return *table_; }

  // The host-specific rules of `host` (whose registrable domain the resolver
  // gave as `domain`) with the generic "other" selectors unless
  // `generichide`, the scriptlets assembled against `resources`.
  UrlCosmeticResources HostnameResources(
      std::string_view host,
      HostDomainRange domain,
      bool generichide,
      const ResourceStorage& resources) const;

  // The same answer as JSON: procedural entries whose selector is one CSS
  // selector move to "hide_selectors" (no action) or to the key of their
  // action; the others stay in "procedural_actions" as their JSON text.
  std::string UrlCosmeticResourcesJson(std::string_view host,
                                       HostDomainRange domain,
                                       bool generichide,
                                       const ResourceStorage& resources) const;

  // The same answer text by text, in the JSON's order, without writing it;
  // returns `generichide`.
  bool VisitUrlCosmeticResources(std::string_view host,
                                 HostDomainRange domain,
                                 bool generichide,
                                 const ResourceStorage& resources,
                                 const CosmeticAnswerVisitor& visitor) const;

 private:
  struct PageAnswer;
  // A stored procedural text, read once.
  struct Procedural {
    enum class Kind : uint8_t {
      kKeep,  // not one CSS selector, or not readable: stays as its text
      kHide,
      kRemove,
      kStyle,
      kRemoveAttr,
      kRemoveClass,
    };
    Kind kind = Kind::kKeep;
    std::string selector;  // the one CSS selector
    std::string arg;       // style, attribute or class name
  };

  // The prepared reading of a stored procedural text (keyed by where the
  // text lives in the buffer).
  Procedural ReadProcedural(std::string_view text) const;

  // What both forms of the per-page answer hold.
  PageAnswer Assemble(std::string_view host,
                      HostDomainRange domain,
                      bool generichide,
                      const ResourceStorage& resources) const;

  const adblock::fb::CosmeticFilterCache* table_;
  HostHashIndexes host_indexes_;
  // `,"sel"` for every generic "other" selector, in stored (sorted) order;
  // entry i spans [generic_offsets_[i], generic_offsets_[i + 1]).
  std::string generic_json_;
  std::vector<uint32_t> generic_offsets_;
  std::unordered_map<const char*, Procedural> procedurals_;
};

}  // namespace adblock::cosmetic

#endif  // COMPONENTS_ADBLOCK_ENGINE_MATCHER_URL_COSMETIC_RESOURCES_H_
