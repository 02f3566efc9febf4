// Splitting text at delimiters.
//
//   std::vector<std::string> parts = base::SplitString(
//       "a, b,,c", ",", base::TRIM_WHITESPACE, base::SPLIT_WANT_NONEMPTY);
//   // {"a", "b", "c"}
//
// The *Piece forms return views into the input, which must outlive them.
// Threading: pure functions.

#ifndef BASE_STRINGS_STRING_SPLIT_H_
#define BASE_STRINGS_STRING_SPLIT_H_

#include <string>
#include <string_view>
#include <vector>

namespace base {

enum WhitespaceHandling {
  KEEP_WHITESPACE,
  TRIM_WHITESPACE,
};

enum SplitResult {
  // Every piece, empty ones included: "a,,b" gives {"a", "", "b"}.
  SPLIT_WANT_ALL,
  // Only non-empty pieces (judged after trimming).
  SPLIT_WANT_NONEMPTY,
};

// Splits at any of the characters in `separators`. An empty input gives an
// empty vector.
std::vector<std::string> SplitString(std::string_view input,
                                     std::string_view separators,
                                     WhitespaceHandling whitespace,
                                     SplitResult result_type);
std::vector<std::string_view> SplitStringPiece(std::string_view input,
                                               std::string_view separators,
                                               WhitespaceHandling whitespace,
                                               SplitResult result_type);
}  // namespace base

#endif  // BASE_STRINGS_STRING_SPLIT_H_
