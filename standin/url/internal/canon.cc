/*
 * Turns URL text into a canonical string and records, as offsets into that string, where the
 * components lie. Canonicalize trims the input with Prepare and passes it to CanonicalizePrepared,
 * which splits off the scheme and picks the writer for standard, file or non-standard URLs. The
 * writers append to one shared output from left to right, so a component's begin is taken from the
 * output's size just before its text is written. ResolveRelative joins pieces of an already
 * canonical base with the reference and sends the result down the same route. A false result means
 * the URL is invalid, and what was written up to then can remain in the output and the offsets.
 */
#include "url/internal/canon.h"

#include <unicode/uidna.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "base/check.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversion_utils.h"
#include "url/url_constants.h"
#include "url/url_util.h"

namespace url::internal {
namespace {

// A set of delimiter bytes, looked up in one step per input byte: the
// string_view find_first_of scans its whole argument for every byte.
struct ByteSet {
  bool has[256] = {};
};

constexpr ByteSet MakeByteSet(std::string_view bytes) {
  ByteSet set;
  for (char c : bytes) {
    // The cast matters where char is signed: a byte such as 0xE9 would otherwise become a negative
    // index.
    set.has[static_cast<unsigned char>(c)] = true;
  }
  return set;
}

// A set of ASCII bytes to percent-encode; bytes >= 0x80 are always encoded.
struct EncodeSet {
  uint64_t bits[2] = {0, 0};

  // Only ASCII is in a set; callers handle bytes >= 0x80 themselves.
  constexpr bool Has(unsigned char c) const {
    // The range test has to come first, because bits covers 128 values and 0x80 >> 6 would already
    // be index 2. A space, 0x20, is bit 32 of bits[0].
    return c < 0x80 && ((bits[c >> 6] >> (c & 63)) & 1);
  }
};

// Every set holds the C0 controls and DEL.
constexpr EncodeSet MakeSet(std::string_view extra) {
  EncodeSet set;
  // The low 32 bits are 0x00 to 0x1F; DEL, 0x7F, is the top bit of the second word.
  set.bits[0] = 0xFFFFFFFFull;
  set.bits[1] = 1ull << (0x7F - 64);
  for (char c : extra) {
    unsigned char u = static_cast<unsigned char>(c);
    // `extra` must be ASCII, since a larger byte would index past bits. In the constexpr sets
    // below, that would fail to compile.
    set.bits[u >> 6] |= 1ull << (u & 63);
  }
  return set;
}

// None of these sets holds '%', so escapes in the input are kept and canonical text can pass
// through AppendEscaped again without "%20" growing into "%2520". ResolveRelative depends on this
// when it feeds parts of a canonical base back in.
constexpr EncodeSet kC0ControlSet = MakeSet("");
constexpr EncodeSet kFragmentSet = MakeSet(" \"<>`");
constexpr EncodeSet kQuerySet = MakeSet(" \"#<>");
constexpr EncodeSet kSpecialQuerySet = MakeSet(" \"#<>'");
constexpr EncodeSet kPathSet = MakeSet(" \"#<>?^`{}");
// Holds ':', '/' and '@', so a delimiter inside the credentials cannot shift their bounds when the
// output is read again: "a@b@h" is written as "a%40b@h".
constexpr EncodeSet kUserinfoSet = MakeSet(" \"#<>?^`{}/:;=@[\\]|");

// Bytes no host may hold; a domain additionally refuses C0 controls, '%' and
// DEL (checked in IsForbiddenDomainByte).
constexpr EncodeSet kForbiddenHostSet = [] {
  EncodeSet set;
  // The length is passed explicitly because the literal starts with a NUL, where a view built from
  // the bare pointer would end.
  for (char c : std::string_view("\0\t\n\r #/:<>?@[\\]^|", 18)) {
    unsigned char u = static_cast<unsigned char>(c);
    set.bits[u >> 6] |= 1ull << (u & 63);
  }
  return set;
}();

// Per byte, since every host byte is tested.
constexpr ByteSet kForbiddenDomainBytes = [] {
  ByteSet set;
  for (int c = 0; c < 0x80; ++c) {
    set.has[c] = c <= 0x20 || c == '%' || c == 0x7F ||
                 kForbiddenHostSet.Has(static_cast<unsigned char>(c));
  }
  return set;
}();

constexpr bool IsForbiddenDomainByte(unsigned char c) {
  return kForbiddenDomainBytes.has[c];
}

constexpr ByteSet kNewlineOrTab = MakeByteSet("\t\n\r");
constexpr ByteSet kQueryOrRef = MakeByteSet("?#");
constexpr ByteSet kSpecialAuthorityEnd = MakeByteSet("/\\?#");
constexpr ByteSet kAuthorityEnd = MakeByteSet("/?#");

// Position of the first byte of `set` in s[from..], or s.size().
size_t FindFirstOf(std::string_view s, const ByteSet& set, size_t from = 0) {
  for (size_t i = from; i < s.size(); ++i) {
    if (set.has[static_cast<unsigned char>(s[i])]) {
      return i;
    }
  }
  // Returning the size rather than npos lets callers cut with substr(0, end) and substr(end)
  // without a test; the second part is then simply empty.
  return s.size();
}

void LowerInPlace(std::string* out, size_t from) {
  for (size_t i = from; i < out->size(); ++i) {
    (*out)[i] = base::ToLowerASCII((*out)[i]);
  }
}

void AppendPercentByte(unsigned char c, std::string* out) {
  out->push_back('%');
  base::AppendHexEncodedByte(c, *out);
}

// Length of the well-formed UTF-8 sequence at s[i], or 0.
size_t Utf8SequenceLength(std::string_view s, size_t i) {
  const size_t start = i;
  base_icu::UChar32 code_point;
  return base::ReadUnicodeCodepoint(s.data(), s.size(), &i, &code_point)
             ? i - start
             : 0;
}

// Appends `in` with the bytes of `set` and all non-ASCII bytes escaped;
// existing escapes are kept. Returns false on invalid UTF-8, which is written
// as an escaped U+FFFD so the output stays well-formed.
bool AppendEscaped(std::string_view in,
                   const EncodeSet& set,
                   std::string* out) {
  // Bytes that need no escape are gathered as a run and appended in one go when an escape or the
  // end is reached. For "a b" with kPathSet, i stops at 1, "a" and "%20" are written, run becomes
  // 2, and the final append adds "b".
  bool ok = true;
  size_t run = 0;  // start of the bytes copied as they are
  for (size_t i = 0; i < in.size();) {
    unsigned char c = static_cast<unsigned char>(in[i]);
    if (c < 0x80 && !set.Has(c)) {
      ++i;
      continue;
    }
    out->append(in.data() + run, i - run);
    if (c < 0x80) {
      AppendPercentByte(c, out);
      ++i;
    } else if (size_t n = Utf8SequenceLength(in, i)) {
      for (size_t k = 0; k < n; ++k) {
        AppendPercentByte(static_cast<unsigned char>(in[i + k]), out);
      }
      i += n;
    } else {
      out->append("%EF%BF%BD");
      ok = false;
      ++i;
    }
    run = i;
  }
  out->append(in.data() + run, in.size() - run);
  return ok;
}

// Leading and trailing C0 controls and spaces go; tabs and newlines anywhere
// go. Returns a view on `in` or on `*buffer`.
std::string_view Prepare(std::string_view in, std::string* buffer) {
  size_t b = 0, e = in.size();
  while (b < e && static_cast<unsigned char>(in[b]) <= 0x20) {
    ++b;
  }
  while (e > b && static_cast<unsigned char>(in[e - 1]) <= 0x20) {
    --e;
  }
  in = in.substr(b, e - b);
  if (FindFirstOf(in, kNewlineOrTab) == in.size()) {
    return in;
  }
  // The caller passes an empty buffer, as the kept bytes are appended to it, and must keep it
  // alive as long as the returned view is used.
  buffer->reserve(in.size());
  for (char c : in) {
    if (c != '\t' && c != '\n' && c != '\r') {
      buffer->push_back(c);
    }
  }
  return *buffer;
}

// Length of the scheme before the ':' that ends it, or 0 when `in` has none.
size_t FindScheme(std::string_view in) {
  // A scheme starts with a letter, so its ':' is at index 1 or later and 0 is free to mean "none".
  // "a/b:c" has no scheme, because the '/' ends the search before the ':'.
  if (in.empty() || !base::IsAsciiAlpha(in[0])) {
    return 0;
  }
  for (size_t i = 1; i < in.size(); ++i) {
    char c = in[i];
    if (c == ':') {
      return i;
    }
    if (!base::IsAsciiAlphaNumeric(c) && c != '+' && c != '-' && c != '.') {
      return 0;
    }
  }
  return 0;
}

bool IsWindowsDriveLetter(std::string_view s) {
  return s.size() == 2 && base::IsAsciiAlpha(s[0]) &&
         (s[1] == ':' || s[1] == '|');
}

bool IsSingleDot(std::string_view s) {
  return s == "." || base::EqualsCaseInsensitiveASCII(s, "%2e");
}

bool IsDoubleDot(std::string_view s) {
  // An escaped dot counts as a dot, in either letter case, so ".." can be 2, 4 or 6 bytes long.
  // The size sorts out nearly all ordinary segments before any comparison.
  switch (s.size()) {
    case 2:
      return s == "..";
    case 4:
      return base::EqualsCaseInsensitiveASCII(s, ".%2e") ||
             base::EqualsCaseInsensitiveASCII(s, "%2e.");
    case 6:
      return base::EqualsCaseInsensitiveASCII(s, "%2e%2e");
    default:
      return false;
  }
}

// --- IP addresses ----------------------------------------------------------

// One part of an IPv4 address: decimal, 0x-hex or 0-octal. Values above 2^32
// are clamped so that the range check below fails without overflow.
bool ParseIPv4Number(std::string_view s, uint64_t* value) {
  if (s.empty()) {
    return false;
  }
  int radix = 10;
  // "0x" with no digits after it is accepted and gives 0, as the loop then has nothing to read. A
  // lone "0" is too short for both prefixes and is read as decimal.
  if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s.remove_prefix(2);
    radix = 16;
  } else if (s.size() >= 2 && s[0] == '0') {
    s.remove_prefix(1);
    radix = 8;
  }
  uint64_t v = 0;
  for (char c : s) {
    int d;
    if (base::IsAsciiDigit(c)) {
      d = c - '0';
    } else if (radix == 16 && base::IsHexDigit(c)) {
      d = base::HexDigitToInt(c);
    } else {
      return false;
    }
    if (d >= radix) {
      return false;
    }
    // v is at most 2^32 + 1 before this step, so even v * 16 + 15 fits easily in 64 bits. The
    // clamped value exceeds the largest limit ParseIPv4 applies, which is 2^32 for a single-part
    // address.
    v = v * radix + d;
    if (v > (1ull << 32)) {
      v = (1ull << 32) + 1;
    }
  }
  *value = v;
  return true;
}

// Whether the last label (ignoring one trailing dot) is a number, in which
// case the host must parse as IPv4 or is invalid.
bool EndsInANumber(std::string_view host) {
  if (!host.empty() && host.back() == '.') {
    host.remove_suffix(1);
    if (host.empty()) {
      return false;
    }
  }
  size_t dot = host.rfind('.');
  std::string_view last =
      dot == std::string_view::npos ? host : host.substr(dot + 1);
  if (last.empty()) {
    return false;
  }
  // Digits are enough here, even if they make no valid number. "1.09" counts as ending in a
  // number, and ParseIPv4 then refuses it because 9 is no octal digit, so the host becomes invalid
  // instead of passing as a domain name.
  if (std::all_of(last.begin(), last.end(),
                  [](char c) { return base::IsAsciiDigit(c); })) {
    return true;
  }
  if (last.size() >= 2 && last[0] == '0' &&
      (last[1] == 'x' || last[1] == 'X')) {
    for (char c : last.substr(2)) {
      if (!base::IsHexDigit(c)) {
        return false;
      }
    }
    return true;
  }
  return false;
}

bool ParseIPv4(std::string_view host, uint32_t* address) {
  if (!host.empty() && host.back() == '.') {
    host.remove_suffix(1);
  }
  uint64_t parts[4];
  size_t count = 0;
  while (true) {
    size_t dot = host.find('.');
    // Tested before the next part is stored, so a fifth part cannot be written past the end of
    // `parts`.
    if (count == 4) {
      return false;
    }
    if (!ParseIPv4Number(host.substr(0, dot), &parts[count++])) {
      return false;
    }
    if (dot == std::string_view::npos) {
      break;
    }
    host.remove_prefix(dot + 1);
  }
  for (size_t i = 0; i + 1 < count; ++i) {
    if (parts[i] > 255) {
      return false;
    }
  }
  if (parts[count - 1] >= (1ull << (8 * (5 - count)))) {
    return false;
  }
  uint64_t v = parts[count - 1];
  for (size_t i = 0; i + 1 < count; ++i) {
    v += parts[i] << (8 * (3 - i));
  }
  *address = static_cast<uint32_t>(v);
  return true;
}

void AppendIPv4(uint32_t address, std::string* out) {
  for (int i = 3; i >= 0; --i) {
    out->append(std::to_string((address >> (8 * i)) & 0xFF));
    if (i) {
      out->push_back('.');
    }
  }
}

// Reads the text between the brackets into eight 16-bit groups. `group` is the next slot to fill,
// and `compress` is the slot just after the one a "::" takes up, or -1 while none has been seen.
// Groups after "::" are first stored right behind it and moved to the end once their number is
// known.
bool ParseIPv6(std::string_view s, std::array<uint16_t, 8>* address) {
  std::array<uint16_t, 8>& a = *address;
  a.fill(0);
  int group = 0;
  int compress = -1;
  size_t p = 0;
  const size_t n = s.size();
  // Reads as NUL past the end, so the lookahead tests need no bounds checks of their own.
  auto at = [&](size_t k) { return k < n ? s[k] : '\0'; };
  if (at(p) == ':') {
    if (at(p + 1) != ':') {
      return false;
    }
    p += 2;
    compress = ++group;
  }
  while (p < n) {
    if (group == 8) {
      return false;
    }
    if (s[p] == ':') {
      // A second "::" would leave open how many zero groups each of them stands for.
      if (compress != -1) {
        return false;
      }
      ++p;
      compress = ++group;
      continue;
    }
    uint32_t value = 0;
    size_t length = 0;
    while (length < 4 && p < n && base::IsHexDigit(s[p])) {
      value = value * 16 + base::HexDigitToInt(s[p]);
      ++p;
      ++length;
    }
    if (at(p) == '.') {
      // An IPv4 address in the last 32 bits.
      if (length == 0 || group > 6) {
        return false;
      }
      // The digits before the dot were read as hex, so go back and read them again as decimal.
      // `value` has not been stored yet, and a[group] is still 0.
      p -= length;
      int numbers_seen = 0;
      while (p < n) {
        if (numbers_seen > 0) {
          if (s[p] == '.' && numbers_seen < 4) {
            ++p;
          } else {
            return false;
          }
        }
        if (!base::IsAsciiDigit(at(p))) {
          return false;
        }
        int v4 = -1;
        while (p < n && base::IsAsciiDigit(s[p])) {
          int d = s[p] - '0';
          if (v4 == -1) {
            v4 = d;
          } else if (v4 == 0) {
            return false;  // no leading zeros
          } else {
            v4 = v4 * 10 + d;
          }
          if (v4 > 255) {
            return false;
          }
          ++p;
        }
        a[group] = static_cast<uint16_t>(a[group] * 0x100 + v4);
        ++numbers_seen;
        if (numbers_seen == 2 || numbers_seen == 4) {
          ++group;
        }
      }
      if (numbers_seen != 4) {
        return false;
      }
      break;
    }
    if (at(p) == ':') {
      ++p;
      // A single ':' has to be followed by something, so "1:" is refused. In "1::" the second ':'
      // is still unread here and is taken as the compression on the next round.
      if (p == n) {
        return false;
      }
    } else if (p < n) {
      return false;
    }
    a[group++] = static_cast<uint16_t>(value);
  }
  if (compress != -1) {
    // Moves the groups after "::" to the end, last one first, swapping them with zeros. For
    // "1::2", a[0] is 1, a[2] is 2, compress is 2 and group is 3, so one swap puts the 2 into
    // a[7]. Without "::", all eight groups must have been given.
    int swaps = group - compress;
    group = 7;
    while (group != 0 && swaps > 0) {
      std::swap(a[group], a[compress + swaps - 1]);
      --group;
      --swaps;
    }
  } else if (group != 8) {
    return false;
  }
  return true;
}

// Lower-case hex, the first longest run of two or more zero groups as "::".
void AppendIPv6(const std::array<uint16_t, 8>& a, std::string* out) {
  // Starting at length 1 means that a lone zero group is not compressed, and the strict comparison
  // below keeps the first of two equally long runs.
  int best = -1, best_len = 1;
  for (int i = 0; i < 8;) {
    if (a[i] != 0) {
      ++i;
      continue;
    }
    int j = i;
    while (j < 8 && a[j] == 0) {
      ++j;
    }
    if (j - i > best_len) {
      best = i;
      best_len = j - i;
    }
    i = j;
  }
  static constexpr char kHexLower[] = "0123456789abcdef";
  for (int i = 0; i < 8; ++i) {
    if (i == best) {
      // The group before the run has already written its own ':', so one more completes the "::".
      // At the start of the address nothing has been written and both are needed.
      out->append(i == 0 ? "::" : ":");
      i += best_len - 1;
      continue;
    }
    uint16_t v = a[i];
    bool started = false;
    for (int shift = 12; shift >= 0; shift -= 4) {
      int d = (v >> shift) & 15;
      // Leading zeros are dropped, but the last digit is written in any case, so a zero group
      // comes out as "0".
      if (d || started || shift == 0) {
        out->push_back(kHexLower[d]);
        started = true;
      }
    }
    if (i != 7) {
      out->push_back(':');
    }
  }
}

bool AppendBracketedIPv6(std::string_view host, std::string* out) {
  // Callers have checked that host[0] is '['. The size test keeps size() - 2 from wrapping around
  // for a lone "[".
  if (host.size() < 2 || host.back() != ']') {
    return false;
  }
  std::array<uint16_t, 8> address;
  if (!ParseIPv6(host.substr(1, host.size() - 2), &address)) {
    return false;
  }
  out->push_back('[');
  AppendIPv6(address, out);
  out->push_back(']');
  return true;
}

// --- Hosts and ports -------------------------------------------------------

// A host of a non-standard URL: kept as written, C0 controls and non-ASCII
// escaped. Empty is allowed.
bool CanonicalizeOpaqueHost(std::string_view host, std::string* out) {
  if (!host.empty() && host[0] == '[') {
    return AppendBracketedIPv6(host, out);
  }
  for (char c : host) {
    if (kForbiddenHostSet.Has(static_cast<unsigned char>(c))) {
      return false;
    }
  }
  return AppendEscaped(host, kC0ControlSet, out);
}

// Appends ":port" unless the text is empty or names the default port.
bool CanonicalizePort(std::string_view text,
                      int default_port,
                      std::string* out,
                      Component* port) {
  // "h:" is accepted and written without the colon, and the port component stays unset, as it does
  // for the default port.
  if (text.empty()) {
    return true;
  }
  uint32_t value = 0;
  for (char c : text) {
    if (!base::IsAsciiDigit(c)) {
      return false;
    }
    // Checking after every digit keeps the value small enough not to overflow, however long the
    // text is. Leading zeros vanish: with a default port of 80, "0080" is 80 and nothing is
    // written.
    value = value * 10 + (c - '0');
    if (value > 65535) {
      return false;
    }
  }
  if (static_cast<int>(value) == default_port) {
    return true;
  }
  out->push_back(':');
  port->begin = static_cast<int>(out->size());
  out->append(std::to_string(value));
  port->len = static_cast<int>(out->size()) - port->begin;
  return true;
}

// --- Paths, queries and fragments ------------------------------------------

enum class PathKind { kSpecial, kFile, kNonSpecial };

// Writes the path segment by segment, resolving dot segments against what is already in the
// output. At the top of each round the part written since path_begin ends in '/', which the code
// for ".." relies on. Empty segments are kept, so "/a//b" stays as it is. Invalid UTF-8 does not
// stop the loop; it makes the result false after the whole path has been written.
bool CanonicalizePath(std::string_view path,
                      PathKind kind,
                      std::string* out,
                      Component* component) {
  component->begin = static_cast<int>(out->size());
  const bool special = kind != PathKind::kNonSpecial;
  if (!special && path.empty()) {
    component->len = 0;
    return true;
  }
  auto is_sep = [special](char c) {
    return c == '/' || (special && c == '\\');
  };
  bool ok = true;
  // A leading separator is skipped because the '/' below is written either way. So "a" and "/a"
  // give the same path, and an empty path of a special URL becomes "/".
  size_t p = (!path.empty() && is_sep(path[0])) ? 1 : 0;
  const size_t path_begin = out->size();
  out->push_back('/');
  while (true) {
    size_t e = p;
    while (e < path.size() && !is_sep(path[e])) {
      ++e;
    }
    std::string_view segment = path.substr(p, e - p);
    const bool has_sep = e < path.size();
    if (IsDoubleDot(segment)) {
      // The output ends in '/'; drop the segment before it.
      if (out->size() - path_begin > 1) {
        // Starting at size() - 2 passes over the closing '/'. For "/a/b/" this finds the '/' after
        // "a", and the output is cut to "/a/". When only the opening '/' has been written, the
        // ".." is dropped without effect.
        size_t prev = out->rfind('/', out->size() - 2);
        const bool drive_letter =
            kind == PathKind::kFile && prev == path_begin &&
            out->size() - prev == 4 && (*out)[prev + 2] == ':';
        if (!drive_letter) {
          out->resize(prev + 1);
        }
      }
    } else if (!IsSingleDot(segment)) {
      // A drive letter counts only while nothing but the opening '/' has been written. Writing the
      // ':' directly turns "C|" into "C:".
      if (kind == PathKind::kFile && out->size() == path_begin + 1 &&
          IsWindowsDriveLetter(segment)) {
        out->push_back(segment[0]);
        out->push_back(':');
      } else {
        ok &= AppendEscaped(segment, kPathSet, out);
      }
      // Dot segments write no separator, since the output still ends in '/' after them: "/a/./b"
      // gives "/a/b", and "/a/.." gives "/".
      if (has_sep) {
        out->push_back('/');
      }
    }
    if (!has_sep) {
      break;
    }
    p = e + 1;
  }
  component->len = static_cast<int>(out->size()) - component->begin;
  return ok;
}

// Appends "?query" and "#ref" from `rest`, which starts at '?', '#' or is
// empty.
bool CanonicalizeQueryAndRef(std::string_view rest,
                             bool special,
                             std::string* out,
                             Parsed* parsed) {
  bool ok = true;
  // The first '#' ends the query, while a '?' after it belongs to the fragment. In "?a#b" the hash
  // is at 2, so the query has length 1. Both components exclude their delimiter, and a bare "?" is
  // written with an empty query.
  size_t hash = rest.find('#');
  if (!rest.empty() && rest[0] == '?') {
    std::string_view query = rest.substr(
        1, hash == std::string_view::npos ? std::string_view::npos : hash - 1);
    out->push_back('?');
    parsed->query.begin = static_cast<int>(out->size());
    ok &= AppendEscaped(query, special ? kSpecialQuerySet : kQuerySet, out);
    parsed->query.len = static_cast<int>(out->size()) - parsed->query.begin;
  }
  if (hash != std::string_view::npos) {
    out->push_back('#');
    parsed->ref.begin = static_cast<int>(out->size());
    ok &= AppendEscaped(rest.substr(hash + 1), kFragmentSet, out);
    parsed->ref.len = static_cast<int>(out->size()) - parsed->ref.begin;
  }
  return ok;
}

bool CanonicalizePathQueryAndRef(std::string_view rest,
                                 PathKind kind,
                                 std::string* out,
                                 Parsed* parsed) {
  const size_t end = FindFirstOf(rest, kQueryOrRef);
  // The parts are joined with &= rather than &&, so the query and fragment are still written, with
  // their offsets set, when the path holds invalid UTF-8.
  bool ok = CanonicalizePath(rest.substr(0, end), kind, out, &parsed->path);
  ok &= CanonicalizeQueryAndRef(rest.substr(end), kind != PathKind::kNonSpecial,
                                out, parsed);
  return ok;
}

// "user:pass@host:port" of a URL with an authority. `standard` picks the host
// rules; an empty host is refused for standard URLs and, for the others, when
// there are credentials or a port.
bool CanonicalizeAuthority(std::string_view authority,
                           bool standard,
                           int default_port,
                           std::string* out,
                           Parsed* parsed) {
  std::string_view host_and_port = authority;
  bool has_credentials = false;
  // The last '@' ends the credentials; earlier ones belong to them and come out escaped. The
  // password starts at the first ':', so later colons are part of it.
  size_t at = authority.rfind('@');
  if (at != std::string_view::npos) {
    std::string_view userinfo = authority.substr(0, at);
    host_and_port = authority.substr(at + 1);
    size_t colon = userinfo.find(':');
    std::string_view username = userinfo.substr(0, colon);
    std::string_view password = colon == std::string_view::npos
                                    ? std::string_view()
                                    : userinfo.substr(colon + 1);
    // Set even when both parts are empty: "@h" is accepted and written as "h", but an '@' without
    // a host is refused below.
    has_credentials = true;
    if (!username.empty() || !password.empty()) {
      parsed->username.begin = static_cast<int>(out->size());
      if (!AppendEscaped(username, kUserinfoSet, out)) {
        return false;
      }
      parsed->username.len =
          static_cast<int>(out->size()) - parsed->username.begin;
      if (!password.empty()) {
        out->push_back(':');
        parsed->password.begin = static_cast<int>(out->size());
        if (!AppendEscaped(password, kUserinfoSet, out)) {
          return false;
        }
        parsed->password.len =
            static_cast<int>(out->size()) - parsed->password.begin;
      }
      out->push_back('@');
    }
  }
  size_t colon = std::string_view::npos;
  bool in_brackets = false;
  // Colons inside brackets belong to an IPv6 address. In "[::1]:80" the first three bytes that
  // could mislead are passed over, and the colon at index 5 starts the port.
  for (size_t i = 0; i < host_and_port.size(); ++i) {
    char c = host_and_port[i];
    if (c == '[') {
      in_brackets = true;
    } else if (c == ']') {
      in_brackets = false;
    } else if (c == ':' && !in_brackets) {
      colon = i;
      break;
    }
  }
  std::string_view host = host_and_port.substr(0, colon);
  if (host.empty() &&
      (standard || has_credentials || colon != std::string_view::npos)) {
    return false;
  }
  parsed->host.begin = static_cast<int>(out->size());
  if (!(standard ? CanonicalizeStandardHost(host, out)
                 : CanonicalizeOpaqueHost(host, out))) {
    return false;
  }
  parsed->host.len = static_cast<int>(out->size()) - parsed->host.begin;
  if (colon != std::string_view::npos &&
      !CanonicalizePort(host_and_port.substr(colon + 1), default_port, out,
                        &parsed->port)) {
    return false;
  }
  return true;
}

bool IsSlash(char c) {
  return c == '/' || c == '\\';
}

bool CanonicalizeStandard(std::string_view scheme,
                          std::string_view rest,
                          std::string* out,
                          Parsed* parsed) {
  size_t p = 0;
  while (p < rest.size() && IsSlash(rest[p])) {
    ++p;
  }
  const size_t end = FindFirstOf(rest, kSpecialAuthorityEnd, p);
  out->append("//");
  if (!CanonicalizeAuthority(rest.substr(p, end - p), /*standard=*/true,
                             DefaultPortForScheme(scheme), out, parsed)) {
    return false;
  }
  return CanonicalizePathQueryAndRef(rest.substr(end), PathKind::kSpecial, out,
                                     parsed);
}

bool CanonicalizeFile(std::string_view rest, std::string* out, Parsed* parsed) {
  out->append("//");
  std::string_view path = rest;
  std::string_view host;
  if (rest.size() >= 2 && IsSlash(rest[0]) && IsSlash(rest[1])) {
    const size_t end = FindFirstOf(rest, kSpecialAuthorityEnd, 2);
    std::string_view authority = rest.substr(2, end - 2);
    if (IsWindowsDriveLetter(authority)) {
      path = rest.substr(2);
    } else {
      host = authority;
      path = rest.substr(end);
    }
  }
  parsed->host.begin = static_cast<int>(out->size());
  if (!host.empty()) {
    if (!CanonicalizeStandardHost(host, out)) {
      return false;
    }
    if (std::string_view(*out).substr(parsed->host.begin) == "localhost") {
      out->resize(parsed->host.begin);
    }
  }
  parsed->host.len = static_cast<int>(out->size()) - parsed->host.begin;
  return CanonicalizePathQueryAndRef(path, PathKind::kFile, out, parsed);
}

bool CanonicalizeNonStandard(std::string_view rest,
                             std::string* out,
                             Parsed* parsed) {
  if (rest.size() >= 2 && rest[0] == '/' && rest[1] == '/') {
    const size_t end = FindFirstOf(rest, kAuthorityEnd, 2);
    out->append("//");
    if (!CanonicalizeAuthority(rest.substr(2, end - 2), /*standard=*/false,
                               PORT_UNSPECIFIED, out, parsed)) {
      return false;
    }
    return CanonicalizePathQueryAndRef(rest.substr(end), PathKind::kNonSpecial,
                                       out, parsed);
  }
  if (!rest.empty() && rest[0] == '/') {
    const size_t path_begin = out->size();
    bool ok =
        CanonicalizePathQueryAndRef(rest, PathKind::kNonSpecial, out, parsed);
    // A path that came out starting with "//" would read back as a host;
    // "/." in front keeps it a path ("foo:/.//p"), outside the path part.
    if (out->compare(path_begin, 2, "//") == 0) {
      out->insert(path_begin, "/.");
      // Only components written after path_begin have to move by the two inserted bytes; the
      // scheme lies before them and no host is set on this branch. For instance, "foo:/..//p"
      // resolves to "//p" and becomes "foo:/.//p".
      for (Component* c : {&parsed->path, &parsed->query, &parsed->ref}) {
        if (c->is_valid()) {
          c->begin += 2;
        }
      }
    }
    return ok;
  }
  // An opaque path: "data:text/plain,x", "about:blank", "javascript:...".
  const size_t end = FindFirstOf(rest, kQueryOrRef);
  // An opaque path is not split into segments: dots, slashes and spaces inside it stay, and only
  // controls and non-ASCII bytes are escaped.
  parsed->path.begin = static_cast<int>(out->size());
  bool ok = AppendEscaped(rest.substr(0, end), kC0ControlSet, out);
  parsed->path.len = static_cast<int>(out->size()) - parsed->path.begin;
  ok &=
      CanonicalizeQueryAndRef(rest.substr(end), /*special=*/false, out, parsed);
  return ok;
}

// `in` is already prepared (trimmed, no tabs or newlines).
bool CanonicalizePrepared(std::string_view in,
                          std::string* out,
                          Parsed* parsed) {
  *parsed = Parsed();
  // `in` must not be a view on `*out`, which is emptied here before the input is read.
  out->clear();
  const size_t scheme_len = FindScheme(in);
  if (in.size() > kMaxURLChars || scheme_len == 0) {
    // Without a usable scheme, or when too long, the prepared input is handed back as it is with
    // all components unset.
    out->assign(in);
    return false;
  }
  out->reserve(in.size() + 8);
  out->append(in.data(), scheme_len);
  LowerInPlace(out, 0);
  parsed->scheme = Component(0, static_cast<int>(scheme_len));
  out->push_back(':');
  std::string_view scheme = in.substr(0, scheme_len);
  std::string_view rest = in.substr(scheme_len + 1);
  switch (GetSchemeType(scheme)) {
    case SchemeType::kStandard:
      return CanonicalizeStandard(scheme, rest, out, parsed);
    case SchemeType::kFile:
      return CanonicalizeFile(rest, out, parsed);
    case SchemeType::kNonStandard:
      return CanonicalizeNonStandard(rest, out, parsed);
  }
  return false;
}

// Whether a label of the ASCII `host` starts with the ACE prefix "xn--",
// whose Punycode must then be checked.
bool HasPunycodeLabel(std::string_view host) {
  // An ASCII host normally skips ICU, so this decides whether a name such as "a.XN--b" takes the
  // slower route. The prefix counts only at the start of the host or right after a dot.
  for (size_t i = 0; i + 4 <= host.size(); ++i) {
    if ((i == 0 || host[i - 1] == '.') &&
        base::StartsWith(host.substr(i), "xn--",
                         base::CompareCase::INSENSITIVE_ASCII)) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Decodes escapes, maps the name to lower-case ASCII and rewrites numeric hosts as dotted IPv4. It
// appends to `out` and, whenever it returns false, leaves `out` at the length it had, because text
// is added only after the checks or is cut off again.
bool CanonicalizeStandardHost(std::string_view host, std::string* out) {
  if (host.empty()) {
    return false;
  }
  if (host[0] == '[') {
    return AppendBracketedIPv6(host, out);
  }
  std::string decoded;
  // Decoding comes before the byte checks, so "%2F" is refused as the '/' it stands for. `decoded`
  // is declared outside this block because `host` goes on viewing it.
  if (host.find('%') != std::string_view::npos) {
    decoded = PercentDecode(host);
    host = decoded;
  }
  bool ascii = true;
  for (char c : host) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0x80) {
      ascii = false;
    } else if (IsForbiddenDomainByte(u)) {
      return false;
    }
  }
  const size_t start = out->size();
  // For plain ASCII without a Punycode label, lower-casing is all the mapping that is needed.
  // LowerInPlace starts at `start` so that the text before the host keeps its case.
  if (ascii && !HasPunycodeLabel(host)) {
    out->append(host);
    LowerInPlace(out, start);
  } else {
    std::string ascii_host;
    // The mapping can remove characters, so a host made up only of soft hyphens comes out empty
    // and is refused.
    if (!DomainToASCII(host, &ascii_host) || ascii_host.empty()) {
      return false;
    }
    // The mapping can produce ASCII that no domain may hold (U+FF0F is '/').
    for (char c : ascii_host) {
      if (IsForbiddenDomainByte(static_cast<unsigned char>(c))) {
        return false;
      }
    }
    out->append(ascii_host);
  }
  std::string_view written = std::string_view(*out).substr(start);
  if (EndsInANumber(written)) {
    uint32_t address;
    if (!ParseIPv4(written, &address)) {
      out->resize(start);
      return false;
    }
    out->resize(start);
    AppendIPv4(address, out);
  }
  return true;
}

bool DomainToASCII(std::string_view utf8_host, std::string* out) {
  // No host may hold a NUL, and UTS #46 without the STD3 rules lets it pass.
  if (utf8_host.find('\0') != std::string_view::npos ||
      !base::IsStringUTF8AllowingNoncharacters(utf8_host)) {
    return false;
  }
  // The URL Standard's "domain to ASCII": non-transitional, with the bidi and
  // joiner checks. Opened once; ICU allows concurrent use of one UIDNA.
  static UIDNA* const idna = [] {
    UErrorCode error = U_ZERO_ERROR;
    UIDNA* opened = uidna_openUTS46(UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ |
                                        UIDNA_NONTRANSITIONAL_TO_ASCII |
                                        UIDNA_NONTRANSITIONAL_TO_UNICODE,
                                    &error);
    CHECK(U_SUCCESS(error)) << u_errorName(error);
    return opened;
  }();
  // The standard runs UTS #46 with CheckHyphens and VerifyDnsLength off, so
  // the errors only those checks raise do not count.
  constexpr uint32_t kIgnoredErrors =
      UIDNA_ERROR_EMPTY_LABEL | UIDNA_ERROR_LABEL_TOO_LONG |
      UIDNA_ERROR_DOMAIN_NAME_TOO_LONG | UIDNA_ERROR_LEADING_HYPHEN |
      UIDNA_ERROR_TRAILING_HYPHEN | UIDNA_ERROR_HYPHEN_3_4;
  UIDNAInfo info = UIDNA_INFO_INITIALIZER;
  UErrorCode error = U_ZERO_ERROR;
  // ASCII names keep their length in the mapping, so the extra room is for Punycode and usually
  // saves the second call.
  out->resize(utf8_host.size() + 32);
  int32_t length = uidna_nameToASCII_UTF8(
      idna, utf8_host.data(), static_cast<int32_t>(utf8_host.size()),
      out->data(), static_cast<int32_t>(out->size()), &info, &error);
  if (error == U_BUFFER_OVERFLOW_ERROR) {
    // Punycode took more room than the guess; `length` is what it needs.
    info = UIDNA_INFO_INITIALIZER;
    // ICU functions do nothing when they are entered with a failure code, so the overflow has to
    // be cleared before the second call.
    error = U_ZERO_ERROR;
    out->resize(static_cast<size_t>(length));
    length = uidna_nameToASCII_UTF8(
        idna, utf8_host.data(), static_cast<int32_t>(utf8_host.size()),
        out->data(), static_cast<int32_t>(out->size()), &info, &error);
  }
  // ICU reports problems with the name itself in info.errors while `error` can still say success,
  // so both have to be tested.
  if (U_FAILURE(error) || (info.errors & ~kIgnoredErrors) != 0) {
    out->clear();
    return false;
  }
  // Until here `*out` is a work buffer with spare bytes after the result; this cuts it to the
  // mapped name.
  out->resize(static_cast<size_t>(length));
  return true;
}

// Expects a host that has already been canonicalized. It looks only at the shape, a leading '[' or
// digits with three dots, and does not check the range of the parts.
bool IsCanonicalIPAddress(std::string_view host) {
  if (host.empty()) {
    return false;
  }
  if (host[0] == '[') {
    return true;
  }
  // Canonical IPv4 is exactly four dotted decimal parts.
  int dots = 0;
  for (char c : host) {
    if (c == '.') {
      ++dots;
    } else if (!base::IsAsciiDigit(c)) {
      return false;
    }
  }
  return dots == 3 && host.front() != '.' && host.back() != '.';
}

std::string PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A '%' without two hex digits after it is copied as it is, so "%4" and "%zz" survive.
    // Decoding is a single pass: "%2541" gives "%41" and not "A".
    if (text[i] == '%' && i + 2 < text.size() &&
        base::IsHexDigit(text[i + 1]) && base::IsHexDigit(text[i + 2])) {
      out.push_back(static_cast<char>(base::HexDigitToInt(text[i + 1]) * 16 +
                                      base::HexDigitToInt(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

bool Canonicalize(std::string_view input, std::string* out, Parsed* parsed) {
  // Declared here because the prepared view may point into it and has to stay valid until the URL
  // has been written.
  std::string buffer;
  return CanonicalizePrepared(Prepare(input, &buffer), out, parsed);
}

// Picks the part of the base to keep, appends the reference and canonicalizes the whole, so dot
// segments, escapes and bad input are handled in one place. `base_parsed` must hold the offsets of
// `base_spec`, which is expected to be canonical already. A reference with a scheme of its own
// mostly bypasses the base.
bool ResolveRelative(std::string_view base_spec,
                     const Parsed& base_parsed,
                     std::string_view relative,
                     std::string* out,
                     Parsed* parsed) {
  std::string buffer;
  std::string_view r = Prepare(relative, &buffer);
  std::string_view base_scheme =
      base_parsed.scheme.as_string_view_on(base_spec.data());
  const SchemeType type = GetSchemeType(base_scheme);
  const bool special = type != SchemeType::kNonStandard;
  auto is_sep = [special](char c) {
    return c == '/' || (special && c == '\\');
  };

  if (size_t scheme_len = FindScheme(r)) {
    // "http:path" against an http base is relative; any other scheme, or a
    // non-standard base, makes the input absolute.
    if (!special || !base::EqualsCaseInsensitiveASCII(r.substr(0, scheme_len),
                                                      base_scheme)) {
      return CanonicalizePrepared(r, out, parsed);
    }
    std::string_view rest = r.substr(scheme_len + 1);
    if (rest.size() >= 2 && IsSlash(rest[0]) && IsSlash(rest[1])) {
      return CanonicalizePrepared(r, out, parsed);
    }
    r = rest;
  }

  const Component& path = base_parsed.path;
  const std::string_view base_path = path.as_string_view_on(base_spec.data());
  // A base such as "data:x" has neither a host nor a path that starts with '/', so there is
  // nothing to resolve a path against.
  const bool opaque_path = type == SchemeType::kNonStandard &&
                           !base_parsed.host.is_valid() &&
                           (base_path.empty() || base_path[0] != '/');
  // ref.begin is the first byte after the '#', so one less cuts off the '#' as well.
  const size_t without_ref =
      base_parsed.ref.is_valid() ? base_parsed.ref.begin - 1 : base_spec.size();

  std::string composed;
  composed.reserve(base_spec.size() + r.size() + 1);
  // This test comes before the one for opaque paths because a fragment is the only reference such
  // a base accepts; even an empty one fails there.
  if (!r.empty() && r[0] == '#') {
    composed.append(base_spec.substr(0, without_ref)).append(r);
  } else if (opaque_path) {
    *parsed = Parsed();
    out->assign(r);
    return false;
  } else if (r.size() >= 2 && is_sep(r[0]) && is_sep(r[1])) {
    // Two separators start a new authority, so only the scheme is kept. This has to be tested
    // before the single separator, which keeps the authority too.
    composed.append(base_scheme).append(":").append(r);
  } else if (!r.empty() && is_sep(r[0])) {
    composed.append(base_spec.substr(0, path.begin)).append(r);
  } else if (!r.empty() && r[0] == '?') {
    composed.append(base_spec.substr(0, path.end())).append(r);
  } else if (r.empty()) {
    // An empty reference gives the base again with its query but without its fragment.
    composed.append(base_spec.substr(0, without_ref));
  } else {
    composed.append(base_spec.substr(0, path.begin));
    size_t slash = base_path.rfind('/');
    if (slash == std::string_view::npos) {
      composed.push_back('/');
    } else {
      composed.append(base_path.substr(0, slash + 1));
    }
    composed.append(r);
  }
  return CanonicalizePrepared(composed, out, parsed);
}

}  // namespace url::internal
