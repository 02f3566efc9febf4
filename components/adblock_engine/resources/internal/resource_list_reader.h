// Reads the resource list's JSON text into `Resource` records, with the key
// rules of the format: known keys at most once, each of its JSON type, every
// other key skipped with its value. Decoding and filing are the storage's
// work; this is only the reading.
//
//   ReadResourceList(text, [&](Resource r) { (void)storage.Add(std::move(r));
//   });
//
// Pure apart from the callback; safe on any thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_RESOURCES_INTERNAL_RESOURCE_LIST_READER_H_
#define COMPONENTS_ADBLOCK_ENGINE_RESOURCES_INTERNAL_RESOURCE_LIST_READER_H_

#include <functional>
#include <optional>
#include <string_view>

#include "components/adblock_engine/resources/resource.h"

namespace adblock::internal {

// Calls `on_record` for each record in array order, then returns nothing; or
// returns why the text is refused. Records read before a refusal have been
// handed out already, so a caller discards what it built from them. O(n) in
// the text; nesting depth costs heap, not stack.
std::optional<ResourceListError> ReadResourceList(
    std::string_view text,
    const std::function<void(Resource)>& on_record);

}  // namespace adblock::internal

#endif  // COMPONENTS_ADBLOCK_ENGINE_RESOURCES_INTERNAL_RESOURCE_LIST_READER_H_
