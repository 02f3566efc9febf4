// The tokens of CSS text, as the CSS Syntax Level 3 tokenizer produces them.
// Comments are not tokens: the tokenizer drops them. A token owns its texts.
//
//   if (token.type == TokenType::kIdent && token.value == "odd") ...
//   if (token.IsDelim('>')) ...
//
// Plain values, copyable; no threading concerns.

#ifndef COMPONENTS_ADBLOCK_ENGINE_CSS_TOKEN_H_
#define COMPONENTS_ADBLOCK_ENGINE_CSS_TOKEN_H_

#include <cstdint>
#include <string>

namespace adblock::css {

enum class TokenType : uint8_t {
  kIdent,
  kFunction,  // An identifier directly followed by "("; opens a block.
  kAtKeyword,
  kHash,
  kString,
  kBadString,  // A string broken by an unescaped newline.
  kUrl,        // url(...) with an unquoted value.
  kBadUrl,
  kDelim,
  kNumber,
  kPercentage,
  kDimension,
  kWhitespace,
  kCdo,  // "<!--"
  kCdc,  // "-->"
  kColon,
  kSemicolon,
  kComma,
  kOpenSquare,
  kCloseSquare,
  kOpenParen,
  kCloseParen,
  kOpenCurly,
  kCloseCurly,
};

// The closer that ends a block opened by `opener` ("(" and functions: ")").
inline TokenType ClosingType(TokenType opener) {
  switch (opener) {
    case TokenType::kOpenSquare:
      return TokenType::kCloseSquare;
    case TokenType::kOpenCurly:
      return TokenType::kCloseCurly;
    default:
      return TokenType::kCloseParen;
  }
}

struct Token {
  // True for a delimiter token holding `c`.
  bool IsDelim(char32_t c) const {
    return type == TokenType::kDelim && delim == c;
  }
  // True for the tokens that open a block: function, "(", "[" and "{".
  bool OpensBlock() const {
    return type == TokenType::kFunction || type == TokenType::kOpenParen ||
           type == TokenType::kOpenSquare || type == TokenType::kOpenCurly;
  }
  // For an integer-typed numeric token: its value clamped to the 32-bit range.
  int32_t IntegerValue() const;

  TokenType type = TokenType::kDelim;
  // Ident, function, at-keyword, hash: the name with escapes resolved.
  // String and url: the value. Dimension: the unit. Whitespace: the
  // whitespace itself (newlines already normalised to LF). UTF-8.
  std::string value;
  char32_t delim = 0;  // kDelim only.
  // Numeric tokens: the parsed value, whether the source had no fraction and
  // no exponent, and whether it began with "+" or "-".
  double number = 0;
  bool is_integer = false;
  bool has_sign = false;
  // Hash tokens: whether the name is a valid identifier (an id selector).
  bool is_id = false;
};

}  // namespace adblock::css

#endif  // COMPONENTS_ADBLOCK_ENGINE_CSS_TOKEN_H_
