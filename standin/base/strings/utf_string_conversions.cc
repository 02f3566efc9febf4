#include "base/strings/utf_string_conversions.h"

#include <stdint.h>

#include "base/check.h"
#include "base/strings/string_util.h"

namespace base {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

bool IsValidCodePoint(uint32_t cp) {
  return cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

bool IsNoncharacter(uint32_t cp) {
  return (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE;
}

// Decodes one sequence; on a malformed one advances by one byte.
bool DecodeUTF8(const char* src, size_t len, size_t* i, uint32_t* cp) {
  unsigned char c = static_cast<unsigned char>(src[*i]);
  if (c < 0x80) {
    *cp = c;
    ++*i;
    return true;
  }
  size_t n;
  uint32_t v;
  uint32_t min;
  if ((c & 0xE0) == 0xC0) {
    n = 2;
    v = c & 0x1F;
    min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3;
    v = c & 0x0F;
    min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4;
    v = c & 0x07;
    min = 0x10000;
  } else {
    *cp = kReplacement;
    ++*i;
    return false;
  }
  if (*i + n > len) {
    *cp = kReplacement;
    ++*i;
    return false;
  }
  for (size_t k = 1; k < n; ++k) {
    unsigned char cc = static_cast<unsigned char>(src[*i + k]);
    if ((cc & 0xC0) != 0x80) {
      *cp = kReplacement;
      ++*i;
      return false;
    }
    v = (v << 6) | (cc & 0x3F);
  }
  if (v < min || !IsValidCodePoint(v)) {
    *cp = kReplacement;
    ++*i;
    return false;
  }
  *cp = v;
  *i += n;
  return true;
}

// Decodes one UTF-16 code point; an unpaired surrogate becomes U+FFFD.
bool DecodeUTF16(const char16_t* src, size_t len, size_t* i, uint32_t* cp) {
  uint32_t c = src[*i];
  ++*i;
  if (c < 0xD800 || c > 0xDFFF) {
    *cp = c;
    return true;
  }
  if (c <= 0xDBFF && *i < len && src[*i] >= 0xDC00 && src[*i] <= 0xDFFF) {
    *cp = 0x10000 + ((c - 0xD800) << 10) + (src[*i] - 0xDC00);
    ++*i;
    return true;
  }
  *cp = kReplacement;
  return false;
}

}  // namespace

void WriteUnicodeCharacter(uint32_t cp, std::string* out) {
  if (!IsValidCodePoint(cp)) {
    cp = kReplacement;
  }
  if (cp < 0x80) {
    out->push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

void WriteUnicodeCharacter(uint32_t cp, std::u16string* out) {
  if (!IsValidCodePoint(cp)) {
    cp = kReplacement;
  }
  if (cp < 0x10000) {
    out->push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    out->push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out->push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

bool ReadUnicodeCharacter(const char* src, size_t src_len, size_t* index,
                          uint32_t* code_point_out) {
  bool ok = DecodeUTF8(src, src_len, index, code_point_out);
  if (ok && IsNoncharacter(*code_point_out)) {
    *code_point_out = kReplacement;
    return false;
  }
  return ok;
}

bool UTF8ToUTF16(const char* src, size_t src_len, std::u16string* output) {
  output->clear();
  output->reserve(src_len);
  bool ok = true;
  size_t i = 0;
  while (i < src_len) {
    uint32_t cp;
    ok &= DecodeUTF8(src, src_len, &i, &cp);
    WriteUnicodeCharacter(cp, output);
  }
  return ok;
}

std::u16string UTF8ToUTF16(std::string_view utf8) {
  std::u16string out;
  UTF8ToUTF16(utf8.data(), utf8.size(), &out);
  return out;
}

bool UTF16ToUTF8(const char16_t* src, size_t src_len, std::string* output) {
  output->clear();
  output->reserve(src_len);
  bool ok = true;
  size_t i = 0;
  while (i < src_len) {
    uint32_t cp;
    ok &= DecodeUTF16(src, src_len, &i, &cp);
    WriteUnicodeCharacter(cp, output);
  }
  return ok;
}

std::string UTF16ToUTF8(std::u16string_view utf16) {
  std::string out;
  UTF16ToUTF8(utf16.data(), utf16.size(), &out);
  return out;
}

std::string WideToUTF8(std::wstring_view wide) {
  std::string out;
  for (wchar_t c : wide) {
    WriteUnicodeCharacter(static_cast<uint32_t>(c), &out);
  }
  return out;
}

std::wstring UTF8ToWide(std::string_view utf8) {
  std::wstring out;
  size_t i = 0;
  while (i < utf8.size()) {
    uint32_t cp;
    DecodeUTF8(utf8.data(), utf8.size(), &i, &cp);
    out.push_back(static_cast<wchar_t>(cp));
  }
  return out;
}

std::u16string ASCIIToUTF16(std::string_view ascii) {
  DCHECK(IsStringASCII(ascii)) << ascii;
  return std::u16string(ascii.begin(), ascii.end());
}

std::string UTF16ToASCII(std::u16string_view utf16) {
  DCHECK(IsStringASCII(utf16));
  return std::string(utf16.begin(), utf16.end());
}

}  // namespace base
