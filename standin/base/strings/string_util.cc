#include "base/strings/string_util.h"

#include <algorithm>

#include "base/strings/utf_string_conversion_utils.h"

namespace base {

namespace {

template <typename Str>
Str ToLowerT(std::basic_string_view<typename Str::value_type> s) {
  Str out(s);
  for (auto& c : out) {
    c = ToLowerASCII(c);
  }
  return out;
}

template <typename Str>
Str ToUpperT(std::basic_string_view<typename Str::value_type> s) {
  Str out(s);
  for (auto& c : out) {
    c = ToUpperASCII(c);
  }
  return out;
}

template <typename Char>
bool EqualsCaseInsensitiveT(std::basic_string_view<Char> a,
                            std::basic_string_view<Char> b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    if (ToLowerASCII(a[i]) != ToLowerASCII(b[i])) {
      return false;
    }
  }
  return true;
}

template <typename Char>
bool StartsWithT(std::basic_string_view<Char> str,
                 std::basic_string_view<Char> search,
                 CompareCase cs) {
  if (search.size() > str.size()) {
    return false;
  }
  str = str.substr(0, search.size());
  return cs == CompareCase::SENSITIVE ? str == search
                                      : EqualsCaseInsensitiveT(str, search);
}

template <typename Char>
bool EndsWithT(std::basic_string_view<Char> str,
               std::basic_string_view<Char> search,
               CompareCase cs) {
  if (search.size() > str.size()) {
    return false;
  }
  str = str.substr(str.size() - search.size());
  return cs == CompareCase::SENSITIVE ? str == search
                                      : EqualsCaseInsensitiveT(str, search);
}

template <typename Char>
std::basic_string_view<Char> TrimT(std::basic_string_view<Char> input,
                                   std::basic_string_view<Char> trim_chars,
                                   TrimPositions positions,
                                   TrimPositions* trimmed) {
  size_t begin = 0;
  size_t end = input.size();
  if (positions & TRIM_LEADING) {
    begin = input.find_first_not_of(trim_chars);
    if (begin == std::basic_string_view<Char>::npos) {
      begin = input.size();
    }
  }
  if (positions & TRIM_TRAILING) {
    size_t last = input.find_last_not_of(trim_chars);
    end = last == std::basic_string_view<Char>::npos ? 0 : last + 1;
  }
  if (end < begin) {
    end = begin;
  }
  if (trimmed) {
    int t = TRIM_NONE;
    if (begin > 0) {
      t |= TRIM_LEADING;
    }
    if (end < input.size()) {
      t |= TRIM_TRAILING;
    }
    *trimmed = static_cast<TrimPositions>(t);
  }
  return input.substr(begin, end - begin);
}

template <typename Str, typename Parts>
Str JoinT(const Parts& parts,
          std::basic_string_view<typename Str::value_type> sep) {
  Str out;
  bool first = true;
  for (const auto& p : parts) {
    if (!first) {
      out.append(sep);
    }
    first = false;
    out.append(p);
  }
  return out;
}

template <typename Str>
void ReplaceT(Str* str,
              size_t start_offset,
              std::basic_string_view<typename Str::value_type> find_this,
              std::basic_string_view<typename Str::value_type> replace_with,
              bool all) {
  if (find_this.empty()) {
    return;
  }
  size_t pos = start_offset;
  while ((pos = str->find(find_this, pos)) != Str::npos) {
    str->replace(pos, find_this.size(), replace_with);
    pos += replace_with.size();
    if (!all) {
      return;
    }
  }
}

bool IsUTF8T(std::string_view s, bool allow_noncharacters) {
  size_t i = 0;
  while (i < s.size()) {
    base_icu::UChar32 cp;
    if (allow_noncharacters
            ? !ReadUnicodeCodepoint(s.data(), s.size(), &i, &cp)
            : !ReadUnicodeCharacter(s.data(), s.size(), &i, &cp)) {
      return false;
    }
  }
  return true;
}

template <typename Str>
Str ReplacePlaceholdersT(
    std::basic_string_view<typename Str::value_type> format,
    const std::vector<Str>& subst,
    std::vector<size_t>* offsets) {
  Str out;
  out.reserve(format.size());
  std::vector<std::pair<size_t, size_t>> found;  // (index, offset)
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '$' || i + 1 >= format.size()) {
      out.push_back(format[i]);
      continue;
    }
    auto next = format[i + 1];
    if (next == '$') {
      out.push_back('$');
      ++i;
      continue;
    }
    if (next >= '1' && next <= '9') {
      size_t index = static_cast<size_t>(next - '1');
      ++i;
      if (index < subst.size()) {
        found.emplace_back(index, out.size());
        out.append(subst[index]);
      }
      continue;
    }
    out.push_back(format[i]);
  }
  if (offsets) {
    std::sort(found.begin(), found.end());
    for (const auto& f : found) {
      offsets->push_back(f.second);
    }
  }
  return out;
}

}  // namespace

std::string ToLowerASCII(std::string_view str) {
  return ToLowerT<std::string>(str);
}
std::u16string ToLowerASCII(std::u16string_view str) {
  return ToLowerT<std::u16string>(str);
}
std::string ToUpperASCII(std::string_view str) {
  return ToUpperT<std::string>(str);
}
std::u16string ToUpperASCII(std::u16string_view str) {
  return ToUpperT<std::u16string>(str);
}

bool EqualsCaseInsensitiveASCII(std::string_view a, std::string_view b) {
  return EqualsCaseInsensitiveT(a, b);
}
bool EqualsCaseInsensitiveASCII(std::u16string_view a, std::u16string_view b) {
  return EqualsCaseInsensitiveT(a, b);
}

int CompareCaseInsensitiveASCII(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char ca = static_cast<unsigned char>(ToLowerASCII(a[i]));
    unsigned char cb = static_cast<unsigned char>(ToLowerASCII(b[i]));
    if (ca != cb) {
      return ca < cb ? -1 : 1;
    }
  }
  if (a.size() == b.size()) {
    return 0;
  }
  return a.size() < b.size() ? -1 : 1;
}

bool StartsWith(std::string_view str, std::string_view search_for,
                CompareCase cs) {
  return StartsWithT(str, search_for, cs);
}
bool StartsWith(std::u16string_view str, std::u16string_view search_for,
                CompareCase cs) {
  return StartsWithT(str, search_for, cs);
}
bool EndsWith(std::string_view str, std::string_view search_for,
              CompareCase cs) {
  return EndsWithT(str, search_for, cs);
}
bool EndsWith(std::u16string_view str, std::u16string_view search_for,
              CompareCase cs) {
  return EndsWithT(str, search_for, cs);
}

bool Contains(std::string_view str, std::string_view part) {
  return str.find(part) != std::string_view::npos;
}

bool TrimString(std::string_view input, std::string_view trim_chars,
                std::string* output) {
  TrimPositions t;
  *output = std::string(TrimT(input, trim_chars, TRIM_ALL, &t));
  return t != TRIM_NONE;
}
bool TrimString(std::u16string_view input, std::u16string_view trim_chars,
                std::u16string* output) {
  TrimPositions t;
  *output = std::u16string(TrimT(input, trim_chars, TRIM_ALL, &t));
  return t != TRIM_NONE;
}
std::string_view TrimString(std::string_view input, std::string_view trim_chars,
                            TrimPositions positions) {
  return TrimT(input, trim_chars, positions, nullptr);
}
std::u16string_view TrimString(std::u16string_view input,
                               std::u16string_view trim_chars,
                               TrimPositions positions) {
  return TrimT(input, trim_chars, positions, nullptr);
}
TrimPositions TrimWhitespaceASCII(std::string_view input,
                                  TrimPositions positions,
                                  std::string* output) {
  TrimPositions t;
  *output = std::string(TrimT(input, std::string_view(kWhitespaceASCII),
                              positions, &t));
  return t;
}
std::string_view TrimWhitespaceASCII(std::string_view input,
                                     TrimPositions positions) {
  return TrimT(input, std::string_view(kWhitespaceASCII), positions, nullptr);
}
TrimPositions TrimWhitespace(std::u16string_view input,
                             TrimPositions positions,
                             std::u16string* output) {
  TrimPositions t;
  *output = std::u16string(TrimT(
      input, std::u16string_view(kWhitespaceASCIIAs16), positions, &t));
  return t;
}
std::u16string_view TrimWhitespace(std::u16string_view input,
                                   TrimPositions positions) {
  return TrimT(input, std::u16string_view(kWhitespaceASCIIAs16), positions,
               nullptr);
}

std::string CollapseWhitespaceASCII(std::string_view text,
                                    bool trim_sequences_with_line_breaks) {
  std::string out;
  out.reserve(text.size());
  bool in_whitespace = true;  // Drops leading whitespace.
  bool saw_line_break = false;
  for (char c : text) {
    if (IsAsciiWhitespace(c)) {
      if (!in_whitespace) {
        in_whitespace = true;
        out.push_back(' ');
      }
      if (trim_sequences_with_line_breaks && !saw_line_break &&
          (c == '\n' || c == '\r')) {
        saw_line_break = true;
      }
    } else {
      if (in_whitespace && saw_line_break && !out.empty() &&
          out.back() == ' ') {
        out.pop_back();
      }
      in_whitespace = false;
      saw_line_break = false;
      out.push_back(c);
    }
  }
  if (!out.empty() && out.back() == ' ') {
    out.pop_back();
  }
  return out;
}

bool IsStringASCII(std::string_view str) {
  for (char c : str) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      return false;
    }
  }
  return true;
}
bool IsStringASCII(std::u16string_view str) {
  for (char16_t c : str) {
    if (c >= 0x80) {
      return false;
    }
  }
  return true;
}
bool IsStringUTF8(std::string_view str) {
  return IsUTF8T(str, false);
}
bool IsStringUTF8AllowingNoncharacters(std::string_view str) {
  return IsUTF8T(str, true);
}
bool ContainsOnlyChars(std::string_view input, std::string_view characters) {
  return input.find_first_not_of(characters) == std::string_view::npos;
}

std::string JoinString(const std::vector<std::string>& parts,
                       std::string_view separator) {
  return JoinT<std::string>(parts, separator);
}
std::string JoinString(const std::vector<std::string_view>& parts,
                       std::string_view separator) {
  return JoinT<std::string>(parts, separator);
}
std::string JoinString(std::initializer_list<std::string_view> parts,
                       std::string_view separator) {
  return JoinT<std::string>(parts, separator);
}
std::u16string JoinString(const std::vector<std::u16string>& parts,
                          std::u16string_view separator) {
  return JoinT<std::u16string>(parts, separator);
}
std::u16string JoinString(std::initializer_list<std::u16string_view> parts,
                          std::u16string_view separator) {
  return JoinT<std::u16string>(parts, separator);
}

void ReplaceSubstringsAfterOffset(std::string* str, size_t start_offset,
                                  std::string_view find_this,
                                  std::string_view replace_with) {
  ReplaceT(str, start_offset, find_this, replace_with, true);
}
void ReplaceSubstringsAfterOffset(std::u16string* str, size_t start_offset,
                                  std::u16string_view find_this,
                                  std::u16string_view replace_with) {
  ReplaceT(str, start_offset, find_this, replace_with, true);
}
void ReplaceFirstSubstringAfterOffset(std::string* str, size_t start_offset,
                                      std::string_view find_this,
                                      std::string_view replace_with) {
  ReplaceT(str, start_offset, find_this, replace_with, false);
}

bool ReplaceChars(std::string_view input, std::string_view replace_chars,
                  std::string_view replace_with, std::string* output) {
  std::string out;
  out.reserve(input.size());
  bool replaced = false;
  for (char c : input) {
    if (replace_chars.find(c) != std::string_view::npos) {
      out.append(replace_with);
      replaced = true;
    } else {
      out.push_back(c);
    }
  }
  *output = std::move(out);
  return replaced;
}

bool RemoveChars(std::string_view input, std::string_view remove_chars,
                 std::string* output) {
  return ReplaceChars(input, remove_chars, std::string_view(), output);
}

std::u16string ReplaceStringPlaceholders(
    std::u16string_view format_string,
    const std::vector<std::u16string>& subst,
    std::vector<size_t>* offsets) {
  return ReplacePlaceholdersT(format_string, subst, offsets);
}
std::string ReplaceStringPlaceholders(std::string_view format_string,
                                      const std::vector<std::string>& subst,
                                      std::vector<size_t>* offsets) {
  return ReplacePlaceholdersT(format_string, subst, offsets);
}

char* WriteInto(std::string* str, size_t length_with_null) {
  str->resize(length_with_null - 1);
  return str->data();
}

}  // namespace base
