#include "base/strings/string_split.h"


namespace base {

namespace {

template <typename Char>
std::basic_string_view<Char> TrimView(std::basic_string_view<Char> piece) {
  auto is_space = [](Char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' ||
           c == '\v';
  };
  while (!piece.empty() && is_space(piece.front())) {
    piece.remove_prefix(1);
  }
  while (!piece.empty() && is_space(piece.back())) {
    piece.remove_suffix(1);
  }
  return piece;
}

template <typename Char, typename Out>
void SplitAtAny(std::basic_string_view<Char> input,
                std::basic_string_view<Char> separators,
                WhitespaceHandling whitespace,
                SplitResult result_type,
                std::vector<Out>* out) {
  if (input.empty()) {
    return;
  }
  size_t start = 0;
  while (true) {
    size_t end = separators.size() == 1 ? input.find(separators[0], start)
                                        : input.find_first_of(separators, start);
    std::basic_string_view<Char> piece =
        input.substr(start, end == std::basic_string_view<Char>::npos
                                ? std::basic_string_view<Char>::npos
                                : end - start);
    if (whitespace == TRIM_WHITESPACE) {
      piece = TrimView(piece);
    }
    if (result_type == SPLIT_WANT_ALL || !piece.empty()) {
      out->emplace_back(piece);
    }
    if (end == std::basic_string_view<Char>::npos) {
      break;
    }
    start = end + 1;
  }
}

template <typename Out>
void SplitAtSubstr(std::string_view input,
                   std::string_view delimiter,
                   WhitespaceHandling whitespace,
                   SplitResult result_type,
                   std::vector<Out>* out) {
  if (input.empty()) {
    return;
  }
  if (delimiter.empty()) {
    std::string_view piece =
        whitespace == TRIM_WHITESPACE ? TrimView(input) : input;
    if (result_type == SPLIT_WANT_ALL || !piece.empty()) {
      out->emplace_back(piece);
    }
    return;
  }
  size_t start = 0;
  while (true) {
    size_t end = input.find(delimiter, start);
    std::string_view piece = input.substr(
        start, end == std::string_view::npos ? std::string_view::npos
                                             : end - start);
    if (whitespace == TRIM_WHITESPACE) {
      piece = TrimView(piece);
    }
    if (result_type == SPLIT_WANT_ALL || !piece.empty()) {
      out->emplace_back(piece);
    }
    if (end == std::string_view::npos) {
      break;
    }
    start = end + delimiter.size();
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

std::vector<std::u16string> SplitString(std::u16string_view input,
                                        std::u16string_view separators,
                                        WhitespaceHandling whitespace,
                                        SplitResult result_type) {
  std::vector<std::u16string> out;
  SplitAtAny(input, separators, whitespace, result_type, &out);
  return out;
}

std::vector<std::string> SplitStringUsingSubstr(std::string_view input,
                                                std::string_view delimiter,
                                                WhitespaceHandling whitespace,
                                                SplitResult result_type) {
  std::vector<std::string> out;
  SplitAtSubstr(input, delimiter, whitespace, result_type, &out);
  return out;
}

std::vector<std::string_view> SplitStringPieceUsingSubstr(
    std::string_view input,
    std::string_view delimiter,
    WhitespaceHandling whitespace,
    SplitResult result_type) {
  std::vector<std::string_view> out;
  SplitAtSubstr(input, delimiter, whitespace, result_type, &out);
  return out;
}

bool SplitStringIntoKeyValuePairs(std::string_view input,
                                  char key_value_delimiter,
                                  char key_value_pair_delimiter,
                                  StringPairs* key_value_pairs) {
  key_value_pairs->clear();
  bool success = true;
  for (std::string_view pair :
       SplitStringPiece(input, std::string_view(&key_value_pair_delimiter, 1),
                        TRIM_WHITESPACE, SPLIT_WANT_NONEMPTY)) {
    size_t pos = pair.find(key_value_delimiter);
    if (pos == std::string_view::npos || pos == 0) {
      success = false;
      continue;
    }
    key_value_pairs->emplace_back(std::string(TrimView(pair.substr(0, pos))),
                                  std::string(TrimView(pair.substr(pos + 1))));
  }
  return success;
}

}  // namespace base
