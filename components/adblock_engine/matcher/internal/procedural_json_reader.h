// Reads back the JSON form of a ProceduralOrActionFilter, as
// ProceduralOrActionFilter::ToJson writes it, so that the per-page answer can
// move plain-selector entries to their own keys. Lenient where it costs
// nothing: white space between tokens and after the value, keys in any
// order. Anything else (unknown or repeated keys, an unknown type name, a
// missing "selector", "type" or "arg", a broken string escape, trailing
// text) gives nothing, and the caller keeps the text as it is.
//
//   std::optional<ProceduralOrActionFilter> f = ReadProceduralJson(text);
//
// Pure function; safe on any thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_MATCHER_INTERNAL_PROCEDURAL_JSON_READER_H_
#define COMPONENTS_ADBLOCK_ENGINE_MATCHER_INTERNAL_PROCEDURAL_JSON_READER_H_

#include <optional>
#include <string_view>

#include "components/adblock_engine/parser/procedural_filter.h"

namespace adblock::cosmetic::internal {

// Nesting is fixed by the record's shape, so the reader never recurses
// deeper than three levels. O(n).
std::optional<ProceduralOrActionFilter> ReadProceduralJson(
    std::string_view text);

}  // namespace adblock::cosmetic::internal

#endif  // COMPONENTS_ADBLOCK_ENGINE_MATCHER_INTERNAL_PROCEDURAL_JSON_READER_H_
