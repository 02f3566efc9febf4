// FilterSet: the engine builder's input, the filter-list texts in the order in
// which they are to be read, each with its header and parse options.
//
//   FilterSet set;
//   FilterListMetadata meta = set.AddFilterList(text, /*permissions=*/0);
//   if (!meta.error.ok()) LOG(ERROR) << meta.error.message;
//
// Used on one sequence. Move-only: a set owns its texts, and the builder
// consumes it.

#ifndef COMPONENTS_ADBLOCK_ENGINE_PARSER_FILTER_SET_H_
#define COMPONENTS_ADBLOCK_ENGINE_PARSER_FILTER_SET_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "components/adblock_engine/internal/engine_error.h"
#include "components/adblock_engine/parser/list_header.h"

namespace adblock {

struct FilterListEntry {
  std::string text;
  ListHeader header;  // read when the list was added
  ListParseOptions options;
};

// What AddFilterList reports back.
struct FilterListMetadata {
  std::optional<std::string> homepage;
  std::optional<std::string> title;
  std::optional<uint16_t> expires_hours;
  EngineError error;
};

class FilterSet {
 public:
  FilterSet() = default;
  explicit FilterSet(bool debug) : debug_(debug) {}
  FilterSet(FilterSet&&) = default;
  FilterSet& operator=(FilterSet&&) = default;
  FilterSet(const FilterSet&) = delete;
  FilterSet& operator=(const FilterSet&) = delete;

  // Validates `text` as UTF-8 (on failure: kUtf8, nothing added), copies it,
  // reads its header and appends it with the options (standard format, all
  // rule types, `permissions`). A zero-length text is a valid, empty list.
  FilterListMetadata AddFilterList(std::string_view text, uint8_t permissions);

  const std::vector<FilterListEntry>& entries() const { return entries_; }
  bool debug() const { return debug_; }

 private:
  std::vector<FilterListEntry> entries_;
  bool debug_ = false;
};

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_PARSER_FILTER_SET_H_
