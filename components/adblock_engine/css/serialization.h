// CSS text serialization of identifiers, strings, numbers and single tokens,
// following the CSSOM serialization rules, so that what is written tokenizes
// back to the same values.
//
//   std::string out;
//   SerializeIdentifier("1ad", &out);  // "\31 ad"
//   SerializeString("it's", &out);     // "\"it's\""
//
// Stateless functions, safe on any thread. Each appends to `out` in time
// linear in what it writes.

#ifndef COMPONENTS_ADBLOCK_ENGINE_CSS_SERIALIZATION_H_
#define COMPONENTS_ADBLOCK_ENGINE_CSS_SERIALIZATION_H_

#include <string>
#include <string_view>

#include "components/adblock_engine/css/token.h"
#include "components/adblock_engine/css/tokenizer.h"

namespace adblock::css {

// `value` is UTF-8 (as tokens hold it). Characters that cannot stand in an
// identifier there are escaped; a leading digit is written as a code point
// escape ("\31 ").
void SerializeIdentifier(std::string_view value, std::string* out);

// Like SerializeIdentifier but without the rules for the first characters:
// the name of a hash token that is not an identifier ("#1a").
void SerializeName(std::string_view value, std::string* out);

// Writes `value` between double quotes; double quotes, backslashes and
// control characters are escaped.
void SerializeString(std::string_view value, std::string* out);

// Writes a number from its value: integers in full, other values with at
// most six decimals and no exponent; "-" only for negative values.
void SerializeNumber(double value, bool is_integer, std::string* out);

// Appends the text of `token`. For a block opener that is its opening part
// ("name(", "(", "[", "{"); closers are tokens of their own. Fails (returns
// false, `out` partly written) for tokens that have no faithful text: bad
// strings, bad urls and a lone backslash.
[[nodiscard]] bool SerializeToken(const Token& token, std::string* out);

// Appends every token of `tokens` in order, whitespace as it was, each block
// followed by its closer (also one the text left open), and "/**/" between
// two tokens that would otherwise merge. Fails like SerializeToken. Linear in
// the tokens; recursion bounded by kMaxBlockDepth.
[[nodiscard]] bool SerializeTokens(TokenCursor tokens, std::string* out);

// True when `next` written directly after `previous` would tokenize
// differently (two identifiers merging, "/" and "*" opening a comment, ...);
// writers then put an empty comment "/**/" between them.
bool NeedsCommentBetween(const Token& previous, const Token& next);

}  // namespace adblock::css

#endif  // COMPONENTS_ADBLOCK_ENGINE_CSS_SERIALIZATION_H_
