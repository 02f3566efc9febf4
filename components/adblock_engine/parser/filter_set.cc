/*
 * Checks a list's text before touching the set, then stores a copy with its header and options and
 * reports title, homepage and expiry.
 */
#include "components/adblock_engine/parser/filter_set.h"

namespace adblock {

FilterListMetadata FilterSet::AddFilterList(std::string_view text,
                                            uint8_t permissions) {
  FilterListMetadata metadata;
  if (std::optional<EngineError> error = CheckUtf8(text)) {
    metadata.error = std::move(*error);
    return metadata;
  }
  // This reference holds only until the next list is added, which may reallocate `entries_`.
  FilterListEntry& entry = entries_.emplace_back();
  entry.text.assign(text);
  entry.header = ReadListHeader(entry.text);
  entry.options.format = static_cast<uint8_t>(FilterFormat::kStandard);
  entry.options.rule_types = static_cast<uint8_t>(RuleTypes::kAll);
  entry.options.permissions = permissions;
  metadata.homepage = entry.header.homepage;
  metadata.title = entry.header.title;
  metadata.expires_hours = ExpiryInHours(entry.header.expires);
  return metadata;
}

}  // namespace adblock
