// Wildcard matching: '*' matches any run of characters (possibly empty), '?'
// matches one character; '\' escapes the next character. Bytes are compared
// as they are (ASCII semantics).
//
// Threading: pure functions.

#ifndef BASE_STRINGS_PATTERN_H_
#define BASE_STRINGS_PATTERN_H_

#include <string_view>

namespace base {

// Linear in the input times the number of '*' in the pattern.
bool MatchPattern(std::string_view string, std::string_view pattern);

}  // namespace base

#endif  // BASE_STRINGS_PATTERN_H_
