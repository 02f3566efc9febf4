/*
 * Implements ASCII text helpers, UTF-8 validation, joining and placeholder substitution. Much of
 * the case and trimming work is passed to Abseil, with views converted on the way in and out by
 * ToAbsl and FromAbsl, which keep the same pointer and length. The functions share no state, and
 * several overloads lead to a common helper or to one another.
 */
#include "base/strings/string_util.h"

#include <absl/strings/ascii.h>
#include <absl/strings/match.h>
#include <absl/strings/str_join.h>

#include <algorithm>
#include <utility>

#include "base/strings/internal/absl_view.h"
#include "base/strings/utf_string_conversion_utils.h"

namespace base {

using internal::FromAbsl;
using internal::ToAbsl;

namespace {

bool IsUTF8T(std::string_view s, bool allow_noncharacters) {
  size_t i = 0;
  while (i < s.size()) {
    base_icu::UChar32 cp;
    // Both readers take the position by pointer, and the loop has no step of its own, so it relies
    // on them to move i forward. The first failed read ends the scan; an empty string counts as
    // valid.
    if (allow_noncharacters
            ? !ReadUnicodeCodepoint(s.data(), s.size(), &i, &cp)
            : !ReadUnicodeCharacter(s.data(), s.size(), &i, &cp)) {
      return false;
    }
  }
  return true;
}

template <typename Parts>
std::string JoinT(const Parts& parts, std::string_view separator) {
  return absl::StrJoin(
      parts, ToAbsl(separator),
      [](std::string* out, std::string_view part) { out->append(part); });
}

}  // namespace

std::string ToLowerASCII(std::string_view str) {
  return absl::AsciiStrToLower(ToAbsl(str));
}

std::string ToUpperASCII(std::string_view str) {
  return absl::AsciiStrToUpper(ToAbsl(str));
}

bool EqualsCaseInsensitiveASCII(std::string_view a, std::string_view b) {
  return absl::EqualsIgnoreCase(ToAbsl(a), ToAbsl(b));
}

bool StartsWith(std::string_view str,
                std::string_view search_for,
                CompareCase case_sensitivity) {
  return case_sensitivity == CompareCase::SENSITIVE
             ? str.starts_with(search_for)
             : absl::StartsWithIgnoreCase(ToAbsl(str), ToAbsl(search_for));
}

bool EndsWith(std::string_view str,
              std::string_view search_for,
              CompareCase case_sensitivity) {
  return case_sensitivity == CompareCase::SENSITIVE
             ? str.ends_with(search_for)
             : absl::EndsWithIgnoreCase(ToAbsl(str), ToAbsl(search_for));
}

std::string_view TrimWhitespaceASCII(std::string_view input,
                                     TrimPositions positions) {
  absl::string_view view = ToAbsl(input);
  if (positions & TRIM_LEADING) {
    view = absl::StripLeadingAsciiWhitespace(view);
  }
  if (positions & TRIM_TRAILING) {
    view = absl::StripTrailingAsciiWhitespace(view);
  }
  return FromAbsl(view);
}

TrimPositions TrimWhitespaceASCII(std::string_view input,
                                  TrimPositions positions,
                                  std::string* output) {
  std::string_view trimmed = TrimWhitespaceASCII(input, positions);
  int result = TRIM_NONE;
  // Comparing pointers shows which ends lost characters, since the trimmed view still lies in the
  // input. For " a" the start moves by one and the end stays, so the result is TRIM_LEADING.
  if (trimmed.data() != input.data()) {
    result |= TRIM_LEADING;
  }
  if (trimmed.data() + trimmed.size() != input.data() + input.size()) {
    result |= TRIM_TRAILING;
  }
  output->assign(trimmed);
  return static_cast<TrimPositions>(result);
}

bool IsStringASCII(std::string_view str) {
  return std::all_of(str.begin(), str.end(), [](char c) {
    return absl::ascii_isascii(static_cast<unsigned char>(c));
  });
}

bool IsStringASCII(std::u16string_view str) {
  return std::all_of(str.begin(), str.end(),
                     [](char16_t c) { return c < 0x80; });
}

bool IsStringUTF8(std::string_view str) {
  return IsUTF8T(str, false);
}

bool IsStringUTF8AllowingNoncharacters(std::string_view str) {
  return IsUTF8T(str, true);
}

bool ContainsOnlyChars(std::string_view input, std::string_view characters) {
  // Empty input gives true, whatever the set of characters.
  return input.find_first_not_of(characters) == std::string_view::npos;
}

std::string JoinString(const std::vector<std::string>& parts,
                       std::string_view separator) {
  return JoinT(parts, separator);
}

std::string JoinString(const std::vector<std::string_view>& parts,
                       std::string_view separator) {
  return JoinT(parts, separator);
}

std::string JoinString(std::initializer_list<std::string_view> parts,
                       std::string_view separator) {
  return JoinT(parts, separator);
}

void ReplaceFirstSubstringAfterOffset(std::string* str,
                                      size_t start_offset,
                                      std::string_view find_this,
                                      std::string_view replace_with) {
  // An empty search string would be found at the start offset and turn the call into an insertion.
  if (find_this.empty()) {
    return;
  }
  size_t pos = str->find(find_this, start_offset);
  if (pos != std::string::npos) {
    str->replace(pos, find_this.size(), replace_with);
  }
}

std::u16string ReplaceStringPlaceholders(std::u16string_view format,
                                         const std::vector<std::u16string>& subst,
                                         std::vector<size_t>* offsets) {
  std::u16string out;
  out.reserve(format.size());
  std::vector<std::pair<size_t, size_t>> positions;  // (index, offset)
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == u'$' && i + 1 < format.size()) {
      const char16_t next = format[i + 1];
      if (next == u'$') {
        out += u'$';
        ++i;
        continue;
      }
      // One digit is read, so "$10" means $1 followed by 0. For a character below '1' the
      // subtraction wraps to a huge index, but the range test on the next line rejects it before
      // use.
      const size_t index = next - u'1';
      if (next >= u'1' && next <= u'9' && index < subst.size()) {
        positions.emplace_back(index, out.size());
        out += subst[index];
        ++i;
        continue;
      }
    }
    // A '$' with no matching replacement is copied alone, and its digit follows on the next pass.
    out += format[i];
  }
  if (offsets) {
    // Matches were recorded in text order and are wanted by placeholder number. With "$2 $1" and
    // {"a", "bc"} the result is "bc a" and the offsets are 3, 0. A stable sort keeps repeats of
    // one placeholder in text order.
    std::stable_sort(
        positions.begin(), positions.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [index, offset] : positions) {
      // Appended without clearing, so earlier contents of the vector stay in front.
      offsets->push_back(offset);
    }
  }
  return out;
}

}  // namespace base
