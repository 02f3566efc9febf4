/*
 * Turns CSS text into a flat token list and lets cursors walk it. The text is first decoded and
 * normalised to code points; the Tokenizer then picks each token by its first few code points and
 * hands over to a consumer for names, numbers, strings or urls. TokenList::Tokenize collects the
 * tokens and notes for each opener where its block ends. Cursors use those notes to step over or
 * enter a block without searching for the closer, and they point into the list, which has to
 * outlive them.
 */
#include "components/adblock_engine/css/tokenizer.h"

#include <cfloat>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

#include "components/adblock_engine/css/ascii.h"
#include "components/adblock_engine/internal/unicode.h"

namespace adblock::css {
namespace {

using internal::AppendUtf8;
using internal::kReplacementCharacter;
using internal::NextCodePoint;

// Decodes `text` as UTF-8 and filters it the way style sheets are filtered
// before tokenizing: CR LF, CR and FF become LF, U+0000 becomes U+FFFD. Each
// maximal invalid byte sequence decodes to one U+FFFD, so any byte string
// gives a well-formed stream. O(n).
std::u32string DecodePreprocessed(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    char32_t c = NextCodePoint(text, &pos);
    if (c == '\r') {
      // `pos` already stands behind the CR, so this folds CR LF into one newline.
      if (pos < text.size() && text[pos] == '\n') {
        ++pos;
      }
      c = '\n';
    } else if (c == '\f') {
      c = '\n';
    } else if (c == 0) {
      c = kReplacementCharacter;
    }
    out.push_back(c);
  }
  return out;
}

constexpr char32_t kEof = 0xFFFFFFFF;  // Never a decoded code point.

bool IsNewline(char32_t c) {
  return c == '\n';  // CR and FF were normalised away.
}
bool IsWhitespace(char32_t c) {
  return c == '\n' || c == '\t' || c == ' ';
}
bool IsDigit(char32_t c) {
  return c >= '0' && c <= '9';
}
bool IsHexDigit(char32_t c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// Expects a hex digit. Setting bit 0x20 turns upper case into lower case: "B" (0x42) becomes "b"
// (0x62), and 98 - 97 + 10 gives 11.
int HexValue(char32_t c) {
  if (IsDigit(c)) {
    return static_cast<int>(c - '0');
  }
  return static_cast<int>((c | 0x20) - 'a' + 10);
}
// Everything from U+0080 up counts, so kEof has to be excluded by hand; otherwise a name at the
// end of the input would never end.
bool IsIdentStart(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
         (c >= 0x80 && c != kEof);
}
bool IsIdentChar(char32_t c) {
  return IsIdentStart(c) || IsDigit(c) || c == '-';
}
bool IsNonPrintable(char32_t c) {
  return c <= 0x08 || c == 0x0B || (c >= 0x0E && c <= 0x1F) || c == 0x7F;
}
// kEof passes as `second`: a backslash that ends the input is a valid escape, which ConsumeEscape
// turns into U+FFFD.
bool IsValidEscape(char32_t first, char32_t second) {
  return first == '\\' && !IsNewline(second);
}
// Decides by lookahead alone and consumes nothing. A leading "-" needs support from what follows:
// "-a" and "--" start an identifier, "-1" does not.
bool StartsIdentifier(char32_t c1, char32_t c2, char32_t c3) {
  if (c1 == '-') {
    return IsIdentStart(c2) || c2 == '-' || IsValidEscape(c2, c3);
  }
  if (IsIdentStart(c1)) {
    return true;
  }
  return c1 == '\\' && IsValidEscape(c1, c2);
}
// A sign may be followed by a point, so "+.5" needs all three code points to be recognised.
bool StartsNumber(char32_t c1, char32_t c2, char32_t c3) {
  if (c1 == '+' || c1 == '-') {
    return IsDigit(c2) || (c2 == '.' && IsDigit(c3));
  }
  if (c1 == '.') {
    return IsDigit(c2);
  }
  return IsDigit(c1);
}
// Converts the ASCII text of a CSS number. Values beyond the double range
// clamp to the largest finite double, values too small become zero, as
// CSS asks of implementations with a limited range.
double NumberValue(const std::string& repr) {
  const char* begin = repr.data();
  const char* end = begin + repr.size();
  bool negative = false;
  if (begin != end && (*begin == '+' || *begin == '-')) {
    negative = *begin == '-';
    ++begin;  // from_chars accepts no "+"; the sign is applied below.
  }
  double value = 0;
  const auto result = std::from_chars(begin, end, value);
  if (result.ec == std::errc::result_out_of_range) {
    // Decide overflow against underflow from the magnitude of the leading
    // significant digit: its decimal position plus the exponent.
    long long magnitude = 0;
    // For "1e999" the digits give 1 and the exponent adds 999; 1000 is positive, so the value
    // becomes DBL_MAX. For "0.001e-400" the two zeros behind the point give -2 and the exponent
    // brings it to -402, so the value becomes zero.
    bool seen_point = false;
    bool seen_significant = false;
    const char* p = begin;
    for (; p != end && *p != 'e' && *p != 'E'; ++p) {
      if (*p == '.') {
        seen_point = true;
      } else if (*p != '0' || seen_significant) {
        seen_significant = true;
        if (!seen_point) {
          ++magnitude;
        }
      } else if (seen_point) {
        --magnitude;
      }
    }
    if (p != end) {
      ++p;
      bool exponent_negative = false;
      if (p != end && (*p == '+' || *p == '-')) {
        exponent_negative = *p == '-';
        ++p;
      }
      long long exponent = 0;
      for (; p != end; ++p) {
        // Takes no more digits once the value has six, so a very long exponent cannot overflow;
        // 999999 is the most it reaches.
        if (exponent < 100000) {
          exponent = exponent * 10 + (*p - '0');
        }
      }
      magnitude += exponent_negative ? -exponent : exponent;
    }
    value = magnitude > 0 ? DBL_MAX : 0.0;
  }
  return negative ? -value : value;
}

// Holds the normalised input and one read position. Each consumer starts at `pos_` and leaves it
// behind what it took. The consumers for numbers and names need their first code point unread, so
// NextToken steps back by one where it has already taken it.
class Tokenizer {
 public:
  explicit Tokenizer(std::u32string input) : in_(std::move(input)) {}

  // Returns false at the end of the input.
  bool NextToken(Token* token);

 private:
  // Gives kEof beyond the end, so lookahead needs no bounds checks.
  char32_t At(size_t i) const { return i < in_.size() ? in_[i] : kEof; }
  char32_t Peek(size_t ahead = 0) const { return At(pos_ + ahead); }
  // Does not move at the end of the input, so `--pos_` is right only after a code point was really
  // taken.
  char32_t Consume() { return pos_ < in_.size() ? in_[pos_++] : kEof; }

  void ConsumeComments();
  char32_t ConsumeEscape();
  std::string ConsumeIdentSequence();
  void ConsumeNumber(Token* token);
  void ConsumeNumeric(Token* token);
  void ConsumeIdentLike(Token* token);
  void ConsumeString(char32_t ending, Token* token);
  void ConsumeUrl(Token* token);
  void ConsumeBadUrlRemnants();

  std::u32string in_;
  size_t pos_ = 0;
};

void Tokenizer::ConsumeComments() {
  // A loop, because one comment can directly follow another. Whitespace between two comments ends
  // it and becomes a token.
  while (Peek() == '/' && Peek(1) == '*') {
    pos_ += 2;
    while (pos_ < in_.size() && !(Peek() == '*' && Peek(1) == '/')) {
      ++pos_;
    }
    pos_ = pos_ < in_.size() ? pos_ + 2 : pos_;  // An open comment runs to EOF.
  }
}

// Called after the backslash of a valid escape.
char32_t Tokenizer::ConsumeEscape() {
  const char32_t c = Consume();
  if (c == kEof) {
    return kReplacementCharacter;
  }
  if (!IsHexDigit(c)) {
    return c;
  }
  uint32_t value = static_cast<uint32_t>(HexValue(c));
  // At most six digits are read, which fits easily into 32 bits. One whitespace behind them
  // belongs to the escape, so "\31 a" gives "1" and then "a".
  for (int i = 1; i < 6 && IsHexDigit(Peek()); ++i) {
    value = value * 16 + static_cast<uint32_t>(HexValue(Consume()));
  }
  if (IsWhitespace(Peek())) {
    Consume();
  }
  // Zero, surrogates and values beyond U+10FFFF stand for no usable character.
  if (value == 0 || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
    return kReplacementCharacter;
  }
  return value;
}

// Does not check how the name starts, which lets the hash "#1a" use it too. Returns an empty
// string when no name character or escape is next.
std::string Tokenizer::ConsumeIdentSequence() {
  std::string out;
  for (;;) {
    const char32_t c = Peek();
    if (IsIdentChar(c)) {
      AppendUtf8(Consume(), &out);
    } else if (IsValidEscape(c, Peek(1))) {
      Consume();
      AppendUtf8(ConsumeEscape(), &out);
    } else {
      return out;
    }
  }
}

// Expects a number at `pos_`. Collects its text in `repr`, which holds only digits, signs, a point
// and "e" or "E", so the casts to char lose nothing.
void Tokenizer::ConsumeNumber(Token* token) {
  std::string repr;
  bool is_integer = true;
  if (Peek() == '+' || Peek() == '-') {
    token->has_sign = true;
    repr.push_back(static_cast<char>(Consume()));
  }
  while (IsDigit(Peek())) {
    repr.push_back(static_cast<char>(Consume()));
  }
  // A point without a digit behind it is not part of the number: "1." gives the number 1 and a
  // delimiter.
  if (Peek() == '.' && IsDigit(Peek(1))) {
    is_integer = false;
    repr.push_back(static_cast<char>(Consume()));
    while (IsDigit(Peek())) {
      repr.push_back(static_cast<char>(Consume()));
    }
  }
  // An "e" counts as an exponent only with a digit behind it, after an optional sign. Otherwise it
  // is left for the unit: "1em" is 1 with the unit "em".
  if ((Peek() == 'e' || Peek() == 'E') &&
      (IsDigit(Peek(1)) ||
       ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
    is_integer = false;
    repr.push_back(static_cast<char>(Consume()));
    // By the condition above, what is not a digit here is the exponent's sign.
    if (!IsDigit(Peek())) {
      repr.push_back(static_cast<char>(Consume()));
    }
    while (IsDigit(Peek())) {
      repr.push_back(static_cast<char>(Consume()));
    }
  }
  token->is_integer = is_integer;
  token->number = NumberValue(repr);
}

void Tokenizer::ConsumeNumeric(Token* token) {
  ConsumeNumber(token);
  // The unit takes as much as a name can hold: "2n-1" becomes the number 2 with the unit "n-1",
  // not a subtraction.
  if (StartsIdentifier(Peek(), Peek(1), Peek(2))) {
    token->type = TokenType::kDimension;
    token->value = ConsumeIdentSequence();
  } else if (Peek() == '%') {
    Consume();
    token->type = TokenType::kPercentage;
  } else {
    token->type = TokenType::kNumber;
  }
}

void Tokenizer::ConsumeIdentLike(Token* token) {
  std::string name = ConsumeIdentSequence();
  if (EqualsIgnoringAsciiCase(name, "url") && Peek() == '(') {
    Consume();
    // Stops before the last whitespace. If a quote follows, this is an ordinary function and that
    // whitespace becomes a token of its own; otherwise ConsumeUrl skips it.
    while (IsWhitespace(Peek()) && IsWhitespace(Peek(1))) {
      Consume();
    }
    const char32_t next = IsWhitespace(Peek()) ? Peek(1) : Peek();
    if (next == '"' || next == '\'') {
      token->type = TokenType::kFunction;
      token->value = std::move(name);
    } else {
      ConsumeUrl(token);
    }
    return;
  }
  if (Peek() == '(') {
    Consume();
    token->type = TokenType::kFunction;
  } else {
    token->type = TokenType::kIdent;
  }
  token->value = std::move(name);
}

// Called behind the opening quote. `ending` is that same quote, so the other kind can stand
// unescaped in the value.
void Tokenizer::ConsumeString(char32_t ending, Token* token) {
  token->type = TokenType::kString;
  for (;;) {
    const char32_t c = Consume();
    if (c == ending || c == kEof) {
      return;  // A string open at EOF still counts as a string.
    }
    if (IsNewline(c)) {
      --pos_;  // The newline is not part of the bad string.
      token->type = TokenType::kBadString;
      return;
    }
    if (c == '\\') {
      // A backslash that ends the input adds nothing; the next round meets the end and returns.
      if (Peek() == kEof) {
        continue;
      }
      if (IsNewline(Peek())) {
        Consume();  // An escaped newline continues the string.
        continue;
      }
      AppendUtf8(ConsumeEscape(), &token->value);
      continue;
    }
    AppendUtf8(c, &token->value);
  }
}

// Called behind "url(" for an unquoted value. Whitespace may surround the value but not split it:
// "url( a )" holds "a", while "url(a b)" becomes a bad url.
void Tokenizer::ConsumeUrl(Token* token) {
  token->type = TokenType::kUrl;
  while (IsWhitespace(Peek())) {
    Consume();
  }
  for (;;) {
    const char32_t c = Consume();
    if (c == ')' || c == kEof) {
      return;
    }
    if (IsWhitespace(c)) {
      while (IsWhitespace(Peek())) {
        Consume();
      }
      if (Peek() == ')' || Peek() == kEof) {
        Consume();
        return;
      }
      break;
    }
    if (c == '"' || c == '\'' || c == '(' || IsNonPrintable(c)) {
      break;
    }
    if (c == '\\') {
      if (!IsValidEscape(c, Peek())) {
        break;
      }
      AppendUtf8(ConsumeEscape(), &token->value);
      continue;
    }
    AppendUtf8(c, &token->value);
  }
  // Reached only by the breaks above. Skipping through the next unescaped ")" lets tokenizing
  // resume behind the broken url, and the partial value is dropped.
  ConsumeBadUrlRemnants();
  token->type = TokenType::kBadUrl;
  token->value.clear();
}

void Tokenizer::ConsumeBadUrlRemnants() {
  for (;;) {
    const char32_t c = Consume();
    if (c == ')' || c == kEof) {
      return;
    }
    if (IsValidEscape(c, Peek())) {
      ConsumeEscape();  // So that an escaped ")" does not end the url.
    }
  }
}

// Resets `token` before filling it, because Tokenize passes the same object again after moving
// from it. A case that finds no longer token breaks out of the switch and ends as a delimiter.
// Each call takes at least one code point or returns false, so a loop over it ends.
bool Tokenizer::NextToken(Token* token) {
  ConsumeComments();
  *token = Token();
  const char32_t c = Consume();
  if (c == kEof) {
    return false;
  }
  if (IsWhitespace(c)) {
    token->type = TokenType::kWhitespace;
    token->value.push_back(static_cast<char>(c));
    while (IsWhitespace(Peek())) {
      token->value.push_back(static_cast<char>(Consume()));
    }
    return true;
  }
  switch (c) {
    case '"':
    case '\'':
      ConsumeString(c, token);
      return true;
    case '#':
      if (IsIdentChar(Peek()) || IsValidEscape(Peek(), Peek(1))) {
        token->type = TokenType::kHash;
        // Has to come before the name is consumed, because it looks at the name's first code
        // points.
        token->is_id = StartsIdentifier(Peek(), Peek(1), Peek(2));
        token->value = ConsumeIdentSequence();
        return true;
      }
      break;
    case '(':
      token->type = TokenType::kOpenParen;
      return true;
    case ')':
      token->type = TokenType::kCloseParen;
      return true;
    case '+':
    case '.':
      if (StartsNumber(c, Peek(), Peek(1))) {
        // Steps back so that ConsumeNumber sees the sign or point again.
        --pos_;
        ConsumeNumeric(token);
        return true;
      }
      break;
    case ',':
      token->type = TokenType::kComma;
      return true;
    case '-':
      if (StartsNumber(c, Peek(), Peek(1))) {
        --pos_;
        ConsumeNumeric(token);
        return true;
      }
      // Must be tested before the identifier: "--" starts one as well, so "-->" would otherwise
      // become the name "--" and a ">".
      if (Peek() == '-' && Peek(1) == '>') {
        pos_ += 2;
        token->type = TokenType::kCdc;
        return true;
      }
      if (StartsIdentifier(c, Peek(), Peek(1))) {
        --pos_;
        ConsumeIdentLike(token);
        return true;
      }
      break;
    case ':':
      token->type = TokenType::kColon;
      return true;
    case ';':
      token->type = TokenType::kSemicolon;
      return true;
    case '<':
      if (Peek() == '!' && Peek(1) == '-' && Peek(2) == '-') {
        pos_ += 3;
        token->type = TokenType::kCdo;
        return true;
      }
      break;
    case '@':
      if (StartsIdentifier(Peek(), Peek(1), Peek(2))) {
        token->type = TokenType::kAtKeyword;
        token->value = ConsumeIdentSequence();
        return true;
      }
      break;
    case '[':
      token->type = TokenType::kOpenSquare;
      return true;
    case ']':
      token->type = TokenType::kCloseSquare;
      return true;
    case '{':
      token->type = TokenType::kOpenCurly;
      return true;
    case '}':
      token->type = TokenType::kCloseCurly;
      return true;
    case '\\':
      if (IsValidEscape(c, Peek())) {
        --pos_;
        ConsumeIdentLike(token);
        return true;
      }
      break;  // A backslash before a newline is a delimiter (a parse error).
    default:
      if (IsDigit(c)) {
        --pos_;
        ConsumeNumeric(token);
        return true;
      }
      if (IsIdentStart(c)) {
        --pos_;
        ConsumeIdentLike(token);
        return true;
      }
      break;
  }
  // Holds single code points such as ">" or "*", and a "#" or "@" with no name behind it.
  token->type = TokenType::kDelim;
  token->delim = c;
  return true;
}

}  // namespace

// The limits are compared as doubles before the cast, because casting a double outside the int32_t
// range is undefined. 99999999999 gives 2147483647.
int32_t Token::IntegerValue() const {
  if (number >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
    return std::numeric_limits<int32_t>::max();
  }
  if (number <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
    return std::numeric_limits<int32_t>::min();
  }
  return static_cast<int32_t>(number);
}

// static
std::optional<TokenList> TokenList::Tokenize(std::string_view text) {
  TokenList list;
  Tokenizer tokenizer(DecodePreprocessed(text));
  // Open blocks: the index of each opener. Only the innermost block's closer
  // ends a block; any other closer is an ordinary token, as CSS prescribes.
  std::vector<uint32_t> open;
  Token token;
  while (tokenizer.NextToken(&token)) {
    // Token counts are bounded by the input length, which the bridge limits
    // far below 2^32.
    const auto index = static_cast<uint32_t>(list.tokens_.size());
    // Grows in step with `tokens_`, one entry per token. An opener's entry is filled in once its
    // closer arrives; for other tokens it stays 0. For "a(b)" the tokens are "a(", "b" and ")",
    // and entry 0 becomes 2.
    list.block_end_.push_back(0);
    if (!open.empty() &&
        token.type == ClosingType(list.tokens_[open.back()].type)) {
      list.block_end_[open.back()] = index;
      open.pop_back();
    } else if (token.OpensBlock()) {
      // Refuses the whole text, so code that recurses into blocks can rely on the depth limit.
      if (open.size() >= kMaxBlockDepth) {
        return std::nullopt;
      }
      open.push_back(index);
    }
    // Moved only now, as the tests above still read `token`.
    list.tokens_.push_back(std::move(token));
  }
  // Blocks left open end behind the last token, at an index that holds no token.
  for (uint32_t index : open) {
    list.block_end_[index] = static_cast<uint32_t>(list.tokens_.size());
  }
  return list;
}

TokenCursor TokenList::All() const {
  return TokenCursor(this, 0, static_cast<uint32_t>(tokens_.size()));
}

// The index behind the token or, for an opener, behind its whole block: in "a(b)c" the index after
// 0 is 3. A block left open ends at the list size, where adding one would run past the end.
uint32_t TokenCursor::After(uint32_t index) const {
  if (!list_->at(index).OpensBlock()) {
    return index + 1;
  }
  const uint32_t closer = list_->block_end(index);
  return closer < list_->size() ? closer + 1 : closer;
}

// Counts a block as one item: before "a(b) c" the second item is the whitespace behind ")". Null
// when nothing follows.
const Token* TokenCursor::PeekSecond() const {
  if (AtEnd()) {
    return nullptr;
  }
  const uint32_t second = After(pos_);
  return second < end_ ? &list_->at(second) : nullptr;
}

// Must not be called at the end. An opener is returned alone while the cursor moves behind its
// closer; `last_` keeps its index for BlockContents().
const Token& TokenCursor::Next() {
  last_ = pos_;
  pos_ = After(pos_);
  return list_->at(last_);
}

// Valid only after Next() returned an opener, since other tokens have no block end recorded. The
// range leaves out both opener and closer, so "()" gives an empty cursor.
TokenCursor TokenCursor::BlockContents() const {
  return TokenCursor(list_, last_ + 1, list_->block_end(last_));
}

void TokenCursor::SkipWhitespace() {
  while (!AtEnd() && Peek().type == TokenType::kWhitespace) {
    // A plain step is enough, because whitespace opens no block.
    ++pos_;
  }
}

bool TokenCursor::OnlyWhitespaceLeft() const {
  // Works on a copy, so the question does not move the cursor.
  TokenCursor copy = *this;
  copy.SkipWhitespace();
  return copy.AtEnd();
}

}  // namespace adblock::css
