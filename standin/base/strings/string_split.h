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
#include <utility>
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
std::vector<std::u16string> SplitString(std::u16string_view input,
                                        std::u16string_view separators,
                                        WhitespaceHandling whitespace,
                                        SplitResult result_type);

// Splits at each occurrence of the whole `delimiter`.
std::vector<std::string> SplitStringUsingSubstr(std::string_view input,
                                                std::string_view delimiter,
                                                WhitespaceHandling whitespace,
                                                SplitResult result_type);
std::vector<std::string_view> SplitStringPieceUsingSubstr(
    std::string_view input,
    std::string_view delimiter,
    WhitespaceHandling whitespace,
    SplitResult result_type);

using StringPairs = std::vector<std::pair<std::string, std::string>>;

// "k1:v1,k2:v2" with key_value_delimiter ':' and pair delimiter ','. Returns
// false when a pair has no delimiter or an empty key (the other pairs are
// still returned).
bool SplitStringIntoKeyValuePairs(std::string_view input,
                                  char key_value_delimiter,
                                  char key_value_pair_delimiter,
                                  StringPairs* key_value_pairs);

}  // namespace base

#endif  // BASE_STRINGS_STRING_SPLIT_H_
