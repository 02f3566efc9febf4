// The one JSON string escaping of every JSON text the engine writes: a
// quotation mark or backslash gets a backslash, U+0008, U+0009, U+000A,
// U+000C and U+000D become \b \t \n \f \r, every other character below U+0020
// becomes \u00XX with lowercase hex digits, and everything else, the solidus
// and non-ASCII UTF-8 included, is written as it is.
//
//   std::string out;
//   AppendJsonString("a\"b", &out);  // "\"a\\\"b\""
//
// Stateless; safe on any thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_INTERNAL_JSON_STRING_H_
#define COMPONENTS_ADBLOCK_ENGINE_INTERNAL_JSON_STRING_H_

#include <string>
#include <string_view>

namespace adblock::cosmetic {

// Appends `text` between quotation marks, escaped as above. Bytes are copied
// through, so valid UTF-8 in gives valid UTF-8 out. O(n), appends only.
void AppendJsonString(std::string_view text, std::string* out);

}  // namespace adblock::cosmetic

#endif  // COMPONENTS_ADBLOCK_ENGINE_INTERNAL_JSON_STRING_H_
