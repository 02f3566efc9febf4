// Owning C++ handles over the ad-block engine's bridge: each bridge handle in
// a std::unique_ptr whose deleter is its drop function, texts in as byte
// ranges, owned texts out as std::string. Nothing here adds to the bridge's
// interface; it only makes ownership automatic.
//
//   FilterSetBuilder set;
//   set.AddFilterList(list_bytes, /*permission_mask=*/0);
//   RuleEnginePtr engine = BuildRuleEngine(std::move(set), &error);
//
// Threading: as the bridge (one engine on one sequence at a time).

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_ENGINE_HANDLES_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_ENGINE_HANDLES_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "components/adblock_engine/adblock_engine.h"

namespace pelva_palisar {

struct FilterSetDeleter {
  void operator()(FilterSet* set) const { DropFilterSet(set); }
};
struct RuleEngineDeleter {
  void operator()(RuleEngine* engine) const { DropRuleEngine(engine); }
};
using FilterSetPtr = std::unique_ptr<FilterSet, FilterSetDeleter>;
using RuleEnginePtr = std::unique_ptr<RuleEngine, RuleEngineDeleter>;

// `text` is borrowed for the duration of the call it is passed to.
inline ByteRange AsByteRange(std::string_view text) {
  return ByteRange{text.data(), text.size()};
}

// Moves an owned text out of the bridge and frees the bridge's copy.
std::string TakeOwnedText(OwnedText& text);

// An engine without filters or resources.
RuleEnginePtr NewEmptyRuleEngine();

// The header values of one added list; absent fields stay empty optionals.
struct FilterListMetadataValue {
  std::optional<std::string> title;
  std::optional<std::string> homepage;
  std::optional<uint16_t> expires_hours;
  // Empty unless the list was refused (the set is then unchanged).
  std::string error;
};

// A filter set being filled. It remembers the first list the engine refused
// (invalid UTF-8), so that a build from it fails and the engine keeps its
// previous rules instead of silently losing that list's rules. Movable.
class FilterSetBuilder {
 public:
  FilterSetBuilder();
  FilterSetBuilder(FilterSetBuilder&&);
  FilterSetBuilder& operator=(FilterSetBuilder&&);
  ~FilterSetBuilder();

  // Adds `list` (any bytes; a refused list adds nothing).
  FilterListMetadataValue AddFilterList(std::string_view list,
                                        uint8_t permission_mask);

  // Empty unless a list was refused.
  const std::string& error() const { return error_; }
  // Hands the bridge's set over; the builder is empty afterwards.
  FilterSetPtr Take() { return std::move(set_); }

 private:
  FilterSetPtr set_;
  std::string error_;
};

// Consumes `set`. When one of its lists was refused, or the engine reports a
// build error, `error` gets the text and nothing is returned.
RuleEnginePtr BuildRuleEngine(FilterSetBuilder set, std::string* error);

// The bridge's owned records as values.
struct RequestMatchResult {
  bool matched = false;
  bool important = false;
  bool has_exception = false;
  std::optional<std::string> redirect;
  std::optional<std::string> rewritten_url;

  bool operator==(const RequestMatchResult&) const = default;
};
RequestMatchResult TakeMatchResult(::RequestMatchResult& result);

// Byte ranges over `texts`, which must outlive the returned vector's use.
std::vector<ByteRange> AsByteRanges(const std::vector<std::string>& texts);

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_ENGINE_HANDLES_H_
