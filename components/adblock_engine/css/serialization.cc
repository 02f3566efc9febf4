/*
 * Writes CSS values and tokens as text that the tokenizer can read again. The writers for
 * identifiers, strings and urls walk the value by code point and choose for each one between a
 * plain copy, a backslash and a hex escape. SerializeToken builds on them for a single token;
 * SerializeTokens drives it over a cursor, recursing into blocks, adding closers and placing an
 * empty comment where NeedsCommentBetween reports that two neighbours would merge. No state is
 * kept between calls, and a failed call leaves in `out` what it had written so far.
 */
#include "components/adblock_engine/css/serialization.h"

#include <charconv>
#include <cmath>
#include <cstddef>

#include "components/adblock_engine/internal/unicode.h"

namespace adblock::css {
namespace {

using internal::AppendUtf8;
using internal::kReplacementCharacter;
using internal::NextCodePoint;

// Writes a backslash, the lowercase hex digits without leading zeros, and a space. The space ends
// the escape and is swallowed on reading. Without it a following hex digit would join the number:
// "1a" must become "\31 a", since "\31a" would be the single code point U+031A.
void AppendCodePointEscape(char32_t c, std::string* out) {
  static constexpr char kHex[] = "0123456789abcdef";
  // Eight hex digits hold any 32-bit value. They are produced lowest first and written in reverse.
  char digits[8];
  int n = 0;
  do {
    digits[n++] = kHex[c & 0xF];
    c >>= 4;
  } while (c != 0);
  out->push_back('\\');
  while (n > 0) {
    out->push_back(digits[--n]);
  }
  out->push_back(' ');
}

bool IsAsciiLetter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char32_t c) {
  return c >= '0' && c <= '9';
}
// U+0000 is not included; the identifier and string writers test for it first and write U+FFFD.
bool IsControl(char32_t c) {
  return (c >= 0x01 && c <= 0x1F) || c == 0x7F;
}

// `check_start` turns on the rules for the first characters. A digit in front, or second behind
// "-", would make the text a number and is escaped in hex: "-1" becomes "-\31 ". A lone "-" would
// read as a delimiter and becomes "\-". An empty value writes nothing.
void SerializeIdentifierImpl(std::string_view value,
                             bool check_start,
                             std::string* out) {
  size_t pos = 0;
  // Counts code points, while `pos` counts bytes. `pos` already stands behind `c` in the tests
  // below, so `pos == value.size()` means that `c` is the last one.
  size_t index = 0;
  char32_t first = 0;
  while (pos < value.size()) {
    char32_t c = NextCodePoint(value, &pos);
    if (index == 0) {
      first = c;
    }
    if (c == 0) {
      AppendUtf8(kReplacementCharacter, out);
    } else if (IsControl(c) || (check_start && IsDigit(c) &&
                                (index == 0 || (index == 1 && first == '-')))) {
      // A bare backslash would not do here: before a digit it starts a hex escape, and before a
      // newline it is no escape at all.
      AppendCodePointEscape(c, out);
    } else if (check_start && index == 0 && c == '-' && pos == value.size()) {
      out->append("\\-");
    } else if (c >= 0x80 || c == '-' || c == '_' || IsDigit(c) ||
               IsAsciiLetter(c)) {
      AppendUtf8(c, out);
    } else {
      // What is left is ASCII space and punctuation. None of it is a hex digit, so the backslash
      // alone is enough.
      out->push_back('\\');
      AppendUtf8(c, out);
    }
    ++index;
  }
}

// A url token's value written back unquoted: what would end or break the
// token is escaped.
void SerializeUrlValue(std::string_view value, std::string* out) {
  size_t pos = 0;
  while (pos < value.size()) {
    const char32_t c = NextCodePoint(value, &pos);
    // Whitespace would end the value, and other control characters would turn the token into a bad
    // url.
    if (c == ' ' || IsControl(c)) {
      AppendCodePointEscape(c, out);
    } else if (c == '"' || c == '\'' || c == '(' || c == ')' || c == '\\') {
      out->push_back('\\');
      out->push_back(static_cast<char>(c));
    } else {
      AppendUtf8(c, out);
    }
  }
}

// Whether `unit`, written after a number, would be read as part of the
// number (an exponent: "e3", "e-3").
bool UnitLooksLikeExponent(std::string_view unit) {
  if (unit.size() < 2 || (unit[0] != 'e' && unit[0] != 'E')) {
    return false;
  }
  if (IsDigit(static_cast<unsigned char>(unit[1]))) {
    return true;
  }
  return unit.size() >= 3 && (unit[1] == '+' || unit[1] == '-') &&
         IsDigit(static_cast<unsigned char>(unit[2]));
}

}  // namespace

void SerializeIdentifier(std::string_view value, std::string* out) {
  SerializeIdentifierImpl(value, /*check_start=*/true, out);
}

void SerializeName(std::string_view value, std::string* out) {
  SerializeIdentifierImpl(value, /*check_start=*/false, out);
}

void SerializeString(std::string_view value, std::string* out) {
  out->push_back('"');
  size_t pos = 0;
  while (pos < value.size()) {
    const char32_t c = NextCodePoint(value, &pos);
    if (c == 0) {
      AppendUtf8(kReplacementCharacter, out);
    } else if (IsControl(c)) {
      // A raw newline would break the string, and a backslash directly before one would be dropped
      // together with it on reading.
      AppendCodePointEscape(c, out);
    } else if (c == '"' || c == '\\') {
      out->push_back('\\');
      out->push_back(static_cast<char>(c));
    } else {
      AppendUtf8(c, out);
    }
  }
  out->push_back('"');
}

void SerializeNumber(double value, bool is_integer, std::string* out) {
  if (!std::isfinite(value)) {
    value = 0;  // The tokenizer clamps; this keeps the writer total.
  }
  // Wide enough for every finite double in fixed notation.
  char buffer[400];
  // The longest result, the negative of the largest double with six decimals, takes 317
  // characters, so the conversion cannot run out of room.
  const auto result = is_integer
                          ? std::to_chars(buffer, buffer + sizeof(buffer),
                                          value, std::chars_format::fixed, 0)
                          : std::to_chars(buffer, buffer + sizeof(buffer),
                                          value, std::chars_format::fixed, 6);
  std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  // Only text with a point is trimmed: "1000" written as an integer must keep its zeros, while
  // "1000.000000" shrinks to "1000" and "1.500000" to "1.5".
  if (text.find('.') != std::string_view::npos) {
    while (text.back() == '0') {
      text.remove_suffix(1);
    }
    if (text.back() == '.') {
      text.remove_suffix(1);
    }
  }
  // Reached by negative zero and by small negative values that round to it, such as -1e-7.
  if (text == "-0") {
    text = "0";
  }
  out->append(text);
}

bool SerializeToken(const Token& token, std::string* out) {
  switch (token.type) {
    case TokenType::kIdent:
      SerializeIdentifier(token.value, out);
      return true;
    case TokenType::kFunction:
      SerializeIdentifier(token.value, out);
      out->push_back('(');
      return true;
    case TokenType::kAtKeyword:
      out->push_back('@');
      SerializeIdentifier(token.value, out);
      return true;
    case TokenType::kHash:
      out->push_back('#');
      // A hash that is no id has to stay one: with its digit escaped, "#1a" would become "#\31 a"
      // and read back as an id.
      if (token.is_id) {
        SerializeIdentifier(token.value, out);
      } else {
        SerializeName(token.value, out);
      }
      return true;
    case TokenType::kString:
      SerializeString(token.value, out);
      return true;
    case TokenType::kUrl:
      // The token keeps only the value, so a name written "URL" comes back in lowercase.
      out->append("url(");
      SerializeUrlValue(token.value, out);
      out->push_back(')');
      return true;
    case TokenType::kBadString:
    case TokenType::kBadUrl:
      return false;
    case TokenType::kDelim:
      // Before anything but a newline, a written backslash would start an escape.
      if (token.delim == '\\') {
        return false;
      }
      AppendUtf8(token.delim, out);
      return true;
    case TokenType::kNumber:
      SerializeNumber(token.number, token.is_integer, out);
      return true;
    case TokenType::kPercentage:
      SerializeNumber(token.number, token.is_integer, out);
      out->push_back('%');
      return true;
    case TokenType::kDimension:
      SerializeNumber(token.number, token.is_integer, out);
      // The number 1 with the unit "e3" would read back as 1000, so the first letter goes out in
      // hex: "1\65 3". The rest no longer stands at the start of the unit, hence SerializeName,
      // which leaves the "3" as it is.
      if (UnitLooksLikeExponent(token.value)) {
        AppendCodePointEscape(static_cast<char32_t>(token.value[0]), out);
        SerializeName(std::string_view(token.value).substr(1), out);
      } else {
        SerializeIdentifier(token.value, out);
      }
      return true;
    case TokenType::kWhitespace:
      out->append(token.value);
      return true;
    case TokenType::kCdo:
      out->append("<!--");
      return true;
    case TokenType::kCdc:
      out->append("-->");
      return true;
    case TokenType::kColon:
      out->push_back(':');
      return true;
    case TokenType::kSemicolon:
      out->push_back(';');
      return true;
    case TokenType::kComma:
      out->push_back(',');
      return true;
    case TokenType::kOpenSquare:
      out->push_back('[');
      return true;
    case TokenType::kCloseSquare:
      out->push_back(']');
      return true;
    case TokenType::kOpenParen:
      out->push_back('(');
      return true;
    case TokenType::kCloseParen:
      out->push_back(')');
      return true;
    case TokenType::kOpenCurly:
      out->push_back('{');
      return true;
    case TokenType::kCloseCurly:
      out->push_back('}');
      return true;
  }
  return false;
}

// Judges by the kind of the two tokens, and for delimiters by their character. An empty comment
// keeps such a pair apart because the tokenizer drops it without making a token of it.
bool NeedsCommentBetween(const Token& previous, const Token& next) {
  const TokenType n = next.type;
  const bool word = n == TokenType::kIdent || n == TokenType::kFunction ||
                    n == TokenType::kUrl || n == TokenType::kBadUrl;
  const bool numeric = n == TokenType::kNumber || n == TokenType::kPercentage ||
                       n == TokenType::kDimension;
  const bool minus = next.IsDelim('-');
  switch (previous.type) {
    case TokenType::kIdent:
      // The identifier "a" would take in a following 1 as "a1" and the dashes of "-->" as "a--".
      // With "(" behind it, it would become a function token; the kinds in the next case do not,
      // so "(" is absent there.
      return word || minus || numeric || n == TokenType::kCdc ||
             n == TokenType::kOpenParen;
    case TokenType::kAtKeyword:
    case TokenType::kHash:
    case TokenType::kDimension:
      return word || minus || numeric || n == TokenType::kCdc;
    case TokenType::kNumber:
      // The digits of two numbers would join, a word would become the unit, and "%" would make a
      // percentage.
      return word || numeric || next.IsDelim('%');
    case TokenType::kDelim:
      switch (previous.delim) {
        case '#':
          return word || minus || numeric;
        case '-':
          return word || numeric;
        case '@':
          return word || minus;
        case '.':
        case '+':
          // "." followed by 5 would read as the number .5.
          return numeric;
        case '/':
          return next.IsDelim('*');
        default:
          return false;
      }
    default:
      return false;
  }
}

// Each call writes one nesting level. Next() steps over an opener's whole block, so the contents
// come from a cursor of their own and the closer is made from the opener's type.
bool SerializeTokens(TokenCursor tokens, std::string* out) {
  // Starts empty on each level, which fits NeedsCommentBetween: it asks for nothing after an
  // opener.
  const Token* previous = nullptr;
  while (!tokens.AtEnd()) {
    const Token& token = tokens.Next();
    if (previous && NeedsCommentBetween(*previous, token)) {
      out->append("/**/");
    }
    if (!SerializeToken(token, out)) {
      return false;
    }
    // Points into the token list, not at a copy, so it stays valid while the cursor moves on.
    previous = &token;
    if (token.OpensBlock()) {
      // BlockContents() refers to the token that Next() returned last, so no other Next() may come
      // in between.
      if (!SerializeTokens(tokens.BlockContents(), out)) {
        return false;
      }
      Token closer;
      closer.type = ClosingType(token.type);
      if (!SerializeToken(closer, out)) {
        return false;
      }
      previous = nullptr;  // A closer never merges with what follows.
    }
  }
  return true;
}

}  // namespace adblock::css
