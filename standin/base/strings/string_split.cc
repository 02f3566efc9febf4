/*
 * Cuts text at separator characters and optionally trims and filters the pieces. Both public
 * functions pass their own vector to one template, so they differ in the element type alone:
 * std::string copies each piece, while std::string_view points into the input.
 */
#include "base/strings/string_split.h"

#include <absl/strings/ascii.h>
#include <absl/strings/str_split.h>

#include "base/strings/internal/absl_view.h"

namespace base {

namespace {

template <typename Out>
void SplitAtAny(std::string_view input,
                std::string_view separators,
                WhitespaceHandling whitespace,
                SplitResult result_type,
                std::vector<Out>* out) {
  // Abseil splits an empty string into one empty piece, so without this return SPLIT_WANT_ALL
  // would give one element instead of none.
  if (input.empty()) {
    return;
  }
  // Abseil splits between every character when given no separator; the
  // platform keeps the input whole.
  std::vector<absl::string_view> pieces;
  if (separators.empty()) {
    pieces.push_back(internal::ToAbsl(input));
  } else {
    pieces = absl::StrSplit(internal::ToAbsl(input),
                            absl::ByAnyChar(internal::ToAbsl(separators)));
  }
  for (absl::string_view piece : pieces) {
    if (whitespace == TRIM_WHITESPACE) {
      piece = absl::StripAsciiWhitespace(piece);
    }
    // Tested after trimming: the middle piece of "a, ,b" is dropped under SPLIT_WANT_NONEMPTY when
    // whitespace is trimmed, but stays as " " when it is kept.
    if (result_type == SPLIT_WANT_ALL || !piece.empty()) {
      out->emplace_back(internal::FromAbsl(piece));
    }
  }
}

}  // namespace

std::vector<std::string> SplitString(std::string_view input,
                                     std::string_view separators,
                                     WhitespaceHandling whitespace,
                                     SplitResult result_type) {
  std::vector<std::string> out;
  SplitAtAny(input, separators, whitespace, result_type, &out);
  return out;
}

std::vector<std::string_view> SplitStringPiece(std::string_view input,
                                               std::string_view separators,
                                               WhitespaceHandling whitespace,
                                               SplitResult result_type) {
  std::vector<std::string_view> out;
  SplitAtAny(input, separators, whitespace, result_type, &out);
  return out;
}

}  // namespace base
