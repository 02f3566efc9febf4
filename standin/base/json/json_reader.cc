/*
 * Builds a Value tree from JSON text by recursive descent. The parsing methods share one cursor,
 * pos_: each starts on the first byte of its token and leaves the cursor just past it, while the
 * container methods skip blanks in between. Containers call back into ParseValue with their own
 * depth, which is how nesting is limited. A failure stores its message and position in error_,
 * then travels up as nullopt or false. The static functions at the end create a new Parser for
 * each text and either drop that error or hand it to the caller.
 */
#include "base/json/json_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/strings/string_util.h"
#include "base/strings/stringprintf.h"
#include "base/strings/utf_string_conversion_utils.h"

namespace base {

namespace {

// These texts end the message that FailAt builds. The unit test compares whole messages, so new
// wording here must be repeated there.
constexpr char kSyntaxError[] = "Syntax error.";
constexpr char kInvalidEscape[] = "Invalid escape sequence.";
constexpr char kUnexpectedToken[] = "Unexpected token.";
constexpr char kTrailingComma[] = "Trailing comma not allowed.";
constexpr char kTooMuchNesting[] = "Too much nesting.";
constexpr char kUnexpectedDataAfterRoot[] =
    "Unexpected data after root element.";
constexpr char kUnsupportedEncoding[] =
    "Unsupported encoding. JSON must be UTF-8.";
constexpr char kUnquotedDictionaryKey[] = "Object keys must be quoted.";
constexpr char kInvalidNumber[] = "Invalid number.";
constexpr char kNumberOutOfRange[] = "Number out of range.";
constexpr char kUnexpectedEnd[] = "Unexpected end of input.";
constexpr char kControlCharacter[] = "Invalid control character in string.";
constexpr char kUnterminatedComment[] = "Unterminated comment.";

// Printable ASCII other than the quote and the backslash: copied unchanged.
constexpr std::array<bool, 256> kPlainStringChar = [] {
  // Bytes from 0x80 up stay false because they need UTF-8 decoding; 0x7F is plain. This table,
  // SpecialBytes and the vector compares must agree on one set, or a character's treatment would
  // depend on its offset.
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) {
    plain[c] = c != '"' && c != '\\';
  }
  return plain;
}();

// The character a backslash and `letter` stand for in every mode; 0 for the
// escapes that need more than one letter or depend on the options.
constexpr char OneLetterEscape(char letter) {
  // Zero can mean "no answer" because no one-letter escape decodes to NUL. The cases must match
  // the unconditional ones in ParseEscape, since either path may meet the same escape.
  switch (letter) {
    case '"':
    case '\\':
    case '/':
      return letter;
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    default:
      return 0;
  }
}

// Marks, in each byte's top bit, the bytes of `word` that are not plain:
// below 0x20, 0x80 and above, the quote and the backslash. A mark above the
// lowest one may be spurious (a borrow), so only the lowest one is used.
constexpr uint64_t SpecialBytes(uint64_t word) {
  // XOR turns the sought character into a zero byte, and (x - 1) & ~x sets the top bit of a zero
  // byte. Subtracting 0x20 finds control characters: 0x1F - 0x20 borrows and leaves 0xFF, which is
  // marked, while 0x20 - 0x20 leaves 0, which is not. The last term marks bytes from 0x80 up by
  // their own top bit.
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  constexpr uint64_t kTops = 0x8080808080808080ull;
  const uint64_t quote = word ^ (kOnes * '"');
  const uint64_t backslash = word ^ (kOnes * '\\');
  return (((quote - kOnes) & ~quote) | ((backslash - kOnes) & ~backslash) |
          ((word - kOnes * 0x20) & ~word) | word) &
         kTops;
}

// Serves one text: Parse sets input_ and pos_ but does not clear error_ or texts_, so a second
// text needs a new object. TakeError is meaningful after Parse has returned nullopt.
class Parser {
 public:
  Parser(int options, size_t max_depth)
      : options_(options),
        max_depth_(std::min(max_depth, JSONReader::kMaxAllowedDepth)) {}

  std::optional<Value> Parse(std::string_view input) {
    input_ = input;
    pos_ = 0;
    if (input_.starts_with("\xEF\xBB\xBF")) {
      pos_ = 3;
    }
    if (!SkipWhitespace()) {
      return std::nullopt;
    }
    if (AtEnd()) {
      return Fail(kUnexpectedEnd);
    }
    std::optional<Value> root = ParseValue(0);
    if (!root) {
      return std::nullopt;
    }
    if (!SkipWhitespace()) {
      return std::nullopt;
    }
    // Literals and numbers stop without judging the byte that follows them. This check is what
    // refuses truex or 1x at the root; inside a container, the test for a comma or closing bracket
    // does it.
    if (!AtEnd()) {
      return Fail(kUnexpectedDataAfterRoot);
    }
    return root;
  }

  JSONReader::Error TakeError() { return std::move(error_); }

 private:
  bool AtEnd() const { return pos_ >= input_.size(); }
  char Peek() const { return input_[pos_]; }
  bool Allows(int option) const { return (options_ & option) != 0; }

  // Records the first error, at the current position.
  std::nullopt_t Fail(const char* what) { return FailAt(pos_, what); }
  std::nullopt_t FailAt(size_t pos, const char* what) {
    // The position is worked out only on failure, by rescanning from the start, so successful
    // parsing keeps no line count. End-of-input errors pass the input's size, which puts the
    // column one past the last byte: 6 for "[1, 2".
    if (error_.message.empty()) {
      int line = 1;
      size_t line_start = 0;
      size_t end = std::min(pos, input_.size());
      for (size_t i = 0; i < end; ++i) {
        if (input_[i] == '\n') {
          ++line;
          line_start = i + 1;
        }
      }
      error_.line = line;
      error_.column = static_cast<int>(end - line_start) + 1;
      error_.message =
          StringPrintf("Line: %d, column: %d, %s", error_.line, error_.column,
                       what);
    }
    return std::nullopt;
  }

  // Skips blanks and, when allowed, comments. False (with an error) on an
  // unterminated comment or a stray '/'.
  bool SkipWhitespace() {
    // Most tokens follow one another directly: answered here, inline.
    if (!AtEnd() && static_cast<unsigned char>(Peek()) > ' ' &&
        Peek() != '/') [[likely]] {
      return true;
    }
    return SkipBlanksAndComments();
  }

  // Stops at the first byte that is neither blank nor comment and leaves judging it to the caller.
  // That includes NUL and, with comments off, a '/': "[1] // c" then fails as data after the root.
  [[gnu::noinline]] bool SkipBlanksAndComments() {
    while (!AtEnd()) {
      char c = Peek();
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        ++pos_;
        continue;
      }
      if (c != '/' || !Allows(JSON_ALLOW_COMMENTS)) {
        return true;
      }
      if (pos_ + 1 >= input_.size()) {
        Fail(kSyntaxError);
        return false;
      }
      char next = input_[pos_ + 1];
      if (next == '/') {
        pos_ += 2;
        while (!AtEnd() && Peek() != '\n' && Peek() != '\r') {
          ++pos_;
        }
      } else if (next == '*') {
        size_t start = pos_;
        size_t close = input_.find("*/", pos_ + 2);
        if (close == std::string_view::npos) {
          FailAt(start, kUnterminatedComment);
          return false;
        }
        pos_ = close + 2;
      } else {
        Fail(kSyntaxError);
        return false;
      }
    }
    return true;
  }

  // The depth passed in is the number of containers around this value, 0 at the root. Only
  // containers check the limit, so with a limit of 5 a number inside five lists is still read.
  std::optional<Value> ParseValue(size_t depth) {
    if (AtEnd()) {
      return Fail(kUnexpectedEnd);
    }
    char c = Peek();
    switch (c) {
      case '{':
        return ParseObject(depth + 1);
      case '[':
        return ParseArray(depth + 1);
      case '"': {
        std::string s;
        if (!ParseString(&s)) {
          return std::nullopt;
        }
        return Value(std::move(s));
      }
      case 't':
        return ParseLiteral("true", Value(true));
      case 'f':
        return ParseLiteral("false", Value(false));
      case 'n':
        return ParseLiteral("null", Value());
      default:
        if (c == '-' || IsAsciiDigit(c)) {
          return ParseNumber();
        }
        return Fail(kUnexpectedToken);
    }
  }

  std::optional<Value> ParseLiteral(std::string_view literal, Value value) {
    if (input_.substr(pos_, literal.size()) != literal) {
      return Fail(kSyntaxError);
    }
    pos_ += literal.size();
    return value;
  }

  std::optional<Value> ParseObject(size_t depth) {
    if (depth > max_depth_) {
      return Fail(kTooMuchNesting);
    }
    ++pos_;  // '{'
    Value::Dict dict;
    if (!SkipWhitespace()) {
      return std::nullopt;
    }
    if (!AtEnd() && Peek() == '}') {
      ++pos_;
      return Value(std::move(dict));
    }
    // Each turn must start at a key, because a closing brace after a comma was handled at the end
    // of the turn before. Hence {a: 1} and {,} both report an unquoted key.
    while (true) {
      if (AtEnd()) {
        return Fail(kUnexpectedEnd);
      }
      if (Peek() != '"') {
        return Fail(kUnquotedDictionaryKey);
      }
      std::string key;
      if (!ParseString(&key)) {
        return std::nullopt;
      }
      if (!SkipWhitespace()) {
        return std::nullopt;
      }
      if (AtEnd()) {
        return Fail(kUnexpectedEnd);
      }
      if (Peek() != ':') {
        return Fail(kSyntaxError);
      }
      ++pos_;
      if (!SkipWhitespace()) {
        return std::nullopt;
      }
      std::optional<Value> value = ParseValue(depth);
      if (!value) {
        return std::nullopt;
      }
      dict.Set(key, std::move(*value));
      if (!SkipWhitespace()) {
        return std::nullopt;
      }
      if (AtEnd()) {
        return Fail(kUnexpectedEnd);
      }
      if (Peek() == '}') {
        ++pos_;
        return Value(std::move(dict));
      }
      if (Peek() != ',') {
        return Fail(kSyntaxError);
      }
      // Kept so that a refused trailing comma is reported where it stands, not at the brace, which
      // may follow blanks or comments.
      size_t comma = pos_;
      ++pos_;
      if (!SkipWhitespace()) {
        return std::nullopt;
      }
      if (!AtEnd() && Peek() == '}') {
        if (!Allows(JSON_ALLOW_TRAILING_COMMAS)) {
          return FailAt(comma, kTrailingComma);
        }
        ++pos_;
        return Value(std::move(dict));
      }
    }
  }

  std::optional<Value> ParseArray(size_t depth) {
    if (depth > max_depth_) {
      return Fail(kTooMuchNesting);
    }
    ++pos_;  // '['
    Value::List list;
    if (!SkipWhitespace()) {
      return std::nullopt;
    }
    if (!AtEnd() && Peek() == ']') {
      ++pos_;
      return Value(std::move(list));
    }
    // Texts, the usual element, are gathered as texts and moved into the
    // list at once, at its final size: a list that grows a value at a time
    // moves every value again at each doubling, and a value costs several
    // times what a text costs to move.
    const size_t first_text = texts_.size();
    // Cutting texts_ back to first_text keeps its capacity for the next run. Space is reserved
    // only while the list is empty, so an all-text list gets its final size in one step and a
    // mixed one grows as usual.
    auto take_texts = [&] {
      if (list.empty()) {
        list.reserve(texts_.size() - first_text);
      }
      for (size_t i = first_text; i < texts_.size(); ++i) {
        list.Append(std::move(texts_[i]));
      }
      texts_.resize(first_text);
    };
    while (true) {
      if (!AtEnd() && Peek() == '"') {
        // ParseString does not touch texts_, so the pointer to its new last element stays valid
        // during the call.
        if (!ParseString(&texts_.emplace_back())) {
          return std::nullopt;
        }
      } else {
        // The waiting texts come before this value, so they must enter the list first. In ["a", 1,
        // "b"], reading 1 first appends "a", and "b" waits for the closing bracket. A nested list
        // also finds none of this list's texts in its own range.
        take_texts();
        std::optional<Value> value = ParseValue(depth);
        if (!value) {
          return std::nullopt;
        }
        list.Append(std::move(*value));
      }
      if (!SkipWhitespace()) {
        return std::nullopt;
      }
      if (AtEnd()) {
        return Fail(kUnexpectedEnd);
      }
      if (Peek() == ']') {
        ++pos_;
        take_texts();
        return Value(std::move(list));
      }
      if (Peek() != ',') {
        return Fail(kSyntaxError);
      }
      size_t comma = pos_;
      ++pos_;
      if (!SkipWhitespace()) {
        return std::nullopt;
      }
      if (!AtEnd() && Peek() == ']') {
        if (!Allows(JSON_ALLOW_TRAILING_COMMAS)) {
          return FailAt(comma, kTrailingComma);
        }
        ++pos_;
        take_texts();
        return Value(std::move(list));
      }
    }
  }

  // Reads `count` hex digits at pos_; false when they are not there.
  bool ReadHex(size_t count, uint32_t* out) {
    if (pos_ + count > input_.size()) {
      return false;
    }
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) {
      char c = input_[pos_ + i];
      if (!IsHexDigit(c)) {
        return false;
      }
      value = (value << 4) | static_cast<uint32_t>(HexDigitToInt(c));
    }
    pos_ += count;
    *out = value;
    return true;
  }

  // The end of the run of plain characters that starts at `from`; eight
  // bytes at a time where the byte order allows.
  size_t PlainRunEnd(size_t from) const {
    // Returns the input's size when no special byte follows, so callers must check for the end
    // before reading there. Each wide loop needs a full block and leaves the tail to the next:
    // with SSE2, 29 plain bytes take one block of 16, one word of 8 and five single bytes.
    const char* data = input_.data();
    const size_t size = input_.size();
#if defined(__SSE2__)
    // Sixteen bytes at a time: a signed compare with 0x20 catches both the
    // control characters and the bytes from 0x80 up.
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i space = _mm_set1_epi8(0x20);
    while (from + sizeof(__m128i) <= size) {
      const __m128i chunk = _mm_loadu_si128(
          reinterpret_cast<const __m128i*>(data + from));
      const __m128i special = _mm_or_si128(
          _mm_or_si128(_mm_cmpeq_epi8(chunk, quote),
                       _mm_cmpeq_epi8(chunk, backslash)),
          _mm_cmplt_epi8(chunk, space));
      if (const int mask = _mm_movemask_epi8(special)) {
        return from + static_cast<size_t>(std::countr_zero(
                          static_cast<unsigned>(mask)));
      }
      from += sizeof(__m128i);
    }
#endif
    // In little-endian order the first byte in memory is the lowest in the word, so the lowest
    // mark belongs to the first special byte. Byte i is marked at bit 8 * i + 7: bit 31 gives 31 /
    // 8 = 3.
    if constexpr (std::endian::native == std::endian::little) {
      while (from + sizeof(uint64_t) <= size) {
        uint64_t word;
        memcpy(&word, data + from, sizeof(word));
        if (uint64_t special = SpecialBytes(word)) {
          return from + static_cast<size_t>(std::countr_zero(special)) / 8;
        }
        from += sizeof(word);
      }
    }
    while (from < size &&
           kPlainStringChar[static_cast<unsigned char>(data[from])]) {
      ++from;
    }
    return from;
  }

  // Needs pos_ at the opening quote and an empty *out, because the quick paths assign to it while
  // the general loop appends. Whenever a stage breaks off, buffer holds, in its first used bytes,
  // the decoded text of everything between the opening quote and pos_. The next stage can
  // therefore go on without losing or repeating anything.
  bool ParseString(std::string* out) {
    ++pos_;  // '"'
    // Most strings hold plain characters only: one copy, one allocation.
    size_t run_end = PlainRunEnd(pos_);
    if (run_end < input_.size() && input_[run_end] == '"') {
      *out = std::string(input_.data() + pos_, run_end - pos_);
      pos_ = run_end + 1;
      return true;
    }
    // Plain runs and one-letter escapes are gathered on the stack and the
    // text is allocated once at its end; a long text, or any other
    // character, goes on in the general loop below.
    char buffer[256];
    size_t used = 0;
#if defined(__SSE2__)
    // Sixteen bytes are stored whatever they hold and `used` then advances
    // over the plain ones only: no call per run.
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i space = _mm_set1_epi8(0x20);
    // The bounds cover the whole 16-byte load and store, however little of it is plain. The
    // largest used that gets in is 239, so a store ends at 255 at most.
    while (pos_ + sizeof(__m128i) <= input_.size() &&
           used + sizeof(__m128i) + 1 <= sizeof(buffer)) {
      const __m128i chunk = _mm_loadu_si128(
          reinterpret_cast<const __m128i*>(input_.data() + pos_));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(buffer + used), chunk);
      const int mask = _mm_movemask_epi8(_mm_or_si128(
          _mm_or_si128(_mm_cmpeq_epi8(chunk, quote),
                       _mm_cmpeq_epi8(chunk, backslash)),
          _mm_cmplt_epi8(chunk, space)));
      if (!mask) {
        pos_ += sizeof(__m128i);
        used += sizeof(__m128i);
        continue;
      }
      const size_t run =
          static_cast<size_t>(std::countr_zero(static_cast<unsigned>(mask)));
      pos_ += run;
      used += run;
      if (input_[pos_] == '"') {
        ++pos_;
        *out = std::string(buffer, used);
        return true;
      }
      const char decoded = input_[pos_] == '\\' && pos_ + 1 < input_.size()
                               ? OneLetterEscape(input_[pos_ + 1])
                               : 0;
      if (!decoded) {
        break;
      }
      buffer[used++] = decoded;
      pos_ += 2;
    }
#endif
    while (true) {
      run_end = PlainRunEnd(pos_);
      const size_t run = run_end - pos_;
      // There must be room for the run and one decoded character. From an empty buffer a run of
      // 255 fits; one of 256 stays uncopied with pos_ unmoved, and the general loop appends it
      // straight from the input.
      if (used + run + 1 > sizeof(buffer)) {
        break;
      }
      memcpy(buffer + used, input_.data() + pos_, run);
      used += run;
      pos_ = run_end;
      // Makes input_[pos_ + 1] readable below. A closing quote that is the input's last byte also
      // leaves here, and the general loop finishes the string.
      if (pos_ + 1 >= input_.size()) {
        break;
      }
      if (input_[pos_] == '"') {
        ++pos_;
        *out = std::string(buffer, used);
        return true;
      }
      const char decoded =
          input_[pos_] == '\\' ? OneLetterEscape(input_[pos_ + 1]) : 0;
      if (!decoded) {
        break;
      }
      buffer[used++] = decoded;
      pos_ += 2;
    }
    out->append(buffer, used);
    while (true) {
      run_end = PlainRunEnd(pos_);
      out->append(input_.data() + pos_, run_end - pos_);
      pos_ = run_end;
      if (AtEnd()) {
        Fail(kUnexpectedEnd);
        return false;
      }
      size_t start = pos_;
      unsigned char c = static_cast<unsigned char>(Peek());
      if (c == '"') {
        ++pos_;
        return true;
      }
      if (c == '\\') {
        if (!ParseEscape(out)) {
          return false;
        }
        continue;
      }
      if (c < 0x20) {
        if (!Allows(JSON_ALLOW_CONTROL_CHARS)) {
          Fail(kControlCharacter);
          return false;
        }
        out->push_back(static_cast<char>(c));
        ++pos_;
        continue;
      }
      if (c < 0x80) {
        out->push_back(static_cast<char>(c));
        ++pos_;
        continue;
      }
      base_icu::UChar32 cp;
      // After a failed read with replacement allowed, cp is written as it stands. This relies on
      // the call to put U+FFFD in cp and to move pos_ past the bad bytes; with pos_ unmoved the
      // loop would not end.
      if (!ReadUnicodeCodepoint(input_.data(), input_.size(), &pos_, &cp)) {
        if (!Allows(JSON_REPLACE_INVALID_CHARACTERS)) {
          FailAt(start, kUnsupportedEncoding);
          return false;
        }
      }
      WriteUnicodeCharacter(cp, out);
    }
  }

  bool ParseEscape(std::string* out) {
    size_t start = pos_;
    ++pos_;  // '\'
    if (AtEnd()) {
      Fail(kUnexpectedEnd);
      return false;
    }
    char c = Peek();
    ++pos_;
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out->push_back(c);
        return true;
      case 'b':
        out->push_back('\b');
        return true;
      case 'f':
        out->push_back('\f');
        return true;
      case 'n':
        out->push_back('\n');
        return true;
      case 'r':
        out->push_back('\r');
        return true;
      case 't':
        out->push_back('\t');
        return true;
      case 'v':
        if (!Allows(JSON_ALLOW_VERT_TAB)) {
          break;
        }
        out->push_back('\v');
        return true;
      case 'x': {
        uint32_t value;
        // The digits name a code point, not a raw byte: \xe9 adds U+00E9, which is two bytes in
        // UTF-8.
        if (!Allows(JSON_ALLOW_X_ESCAPES) || !ReadHex(2, &value)) {
          break;
        }
        WriteUnicodeCharacter(value, out);
        return true;
      }
      case 'u': {
        uint32_t unit;
        if (!ReadHex(4, &unit)) {
          break;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
          // A high surrogate needs a low one right after it.
          size_t before_low = pos_;
          uint32_t low;
          if (input_.substr(pos_, 2) == "\\u" && (pos_ += 2, ReadHex(4, &low)) &&
              low >= 0xDC00 && low <= 0xDFFF) {
            WriteUnicodeCharacter(0x10000 + ((unit - 0xD800) << 10) +
                                      (low - 0xDC00),
                                  out);
            return true;
          }
          pos_ = before_low;
          if (!Allows(JSON_REPLACE_INVALID_CHARACTERS)) {
            break;
          }
          WriteUnicodeCharacter(kUnicodeReplacementCharacter, out);
          return true;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
          if (!Allows(JSON_REPLACE_INVALID_CHARACTERS)) {
            break;
          }
          WriteUnicodeCharacter(kUnicodeReplacementCharacter, out);
          return true;
        }
        WriteUnicodeCharacter(unit, out);
        return true;
      }
      default:
        break;
    }
    FailAt(start, kInvalidEscape);
    return false;
  }

  // Walks the JSON grammar first and converts afterwards, because std::from_chars is looser and
  // would accept 01 or "1." as numbers. The same walk finds the end of the number and gathers the
  // magnitude and exponent for the range decision.
  std::optional<Value> ParseNumber() {
    size_t start = pos_;
    if (Peek() == '-') {
      ++pos_;
    }
    if (AtEnd() || !IsAsciiDigit(Peek())) {
      return FailAt(start, kInvalidNumber);
    }
    // The decimal magnitude (position of the first significant digit), to
    // tell an overflow from an underflow.
    int64_t magnitude = 0;
    if (Peek() == '0') {
      ++pos_;
      if (!AtEnd() && IsAsciiDigit(Peek())) {
        return FailAt(start, kInvalidNumber);  // No leading zeros.
      }
    } else {
      while (!AtEnd() && IsAsciiDigit(Peek())) {
        ++magnitude;
        ++pos_;
      }
    }
    bool integral = true;
    if (!AtEnd() && Peek() == '.') {
      integral = false;
      ++pos_;
      if (AtEnd() || !IsAsciiDigit(Peek())) {
        return FailAt(start, kInvalidNumber);
      }
      // Zeros after the point lower the magnitude until a nonzero digit appears, unless the
      // integer part was nonzero: 0.5 gives 0, 0.001 gives -2 and 1.001 stays at 1.
      bool significant = magnitude > 0;
      while (!AtEnd() && IsAsciiDigit(Peek())) {
        if (!significant && Peek() == '0') {
          --magnitude;
        } else {
          significant = true;
        }
        ++pos_;
      }
    }
    int64_t exponent = 0;
    if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
      integral = false;
      ++pos_;
      bool negative = false;
      if (!AtEnd() && (Peek() == '+' || Peek() == '-')) {
        negative = Peek() == '-';
        ++pos_;
      }
      if (AtEnd() || !IsAsciiDigit(Peek())) {
        return FailAt(start, kInvalidNumber);
      }
      while (!AtEnd() && IsAsciiDigit(Peek())) {
        // The cap keeps the next multiplication by ten well inside int64_t, however many exponent
        // digits follow.
        exponent = std::min<int64_t>(exponent * 10 + (Peek() - '0'), 1 << 30);
        ++pos_;
      }
      if (negative) {
        exponent = -exponent;
      }
    }
    std::string_view text = input_.substr(start, pos_ - start);
    if (integral) {
      // An integer beyond int, such as 2147483648, fails here and falls through to the double. -0
      // becomes the integer 0, while -0.0 is not integral and keeps its sign.
      int value = 0;
      auto r = std::from_chars(text.data(), text.data() + text.size(), value);
      if (r.ec == std::errc() && r.ptr == text.data() + text.size()) {
        return Value(value);
      }
    }
    double value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars gives overflow and underflow the same code and leaves value unchanged, so the
    // estimate decides. 1e400 has 1 + 400 = 401 and is an error; 1e-400 has 1 - 400 = -399 and
    // becomes zero, with its sign taken from the text.
    if (r.ec == std::errc::result_out_of_range && magnitude + exponent <= 0) {
      // Too small for a double: it reads as zero.
      return Value(text.starts_with('-') ? -0.0 : 0.0);
    }
    if (r.ec != std::errc() || !std::isfinite(value)) {
      return FailAt(start, kNumberOutOfRange);
    }
    return Value(value);
  }

  const int options_;
  const size_t max_depth_;
  // A view, so the caller's text must stay alive during Parse; the strings in the result are
  // copies.
  std::string_view input_;
  size_t pos_ = 0;
  JSONReader::Error error_;
  // The texts of the lists being read, innermost last; see ParseArray.
  std::vector<std::string> texts_;
};

}  // namespace

// static
std::optional<Value> JSONReader::Read(std::string_view json, int options,
                                      size_t max_depth) {
  return Parser(options, max_depth).Parse(json);
}

// static
std::optional<Value::Dict> JSONReader::ReadDict(std::string_view json,
                                                int options,
                                                size_t max_depth) {
  std::optional<Value> value = Read(json, options, max_depth);
  // A valid text with another root, such as [1], gives the same nullopt as a syntax error.
  if (!value || !value->is_dict()) {
    return std::nullopt;
  }
  return std::move(*value).TakeDict();
}

// static
std::optional<Value::List> JSONReader::ReadList(std::string_view json,
                                                int options,
                                                size_t max_depth) {
  std::optional<Value> value = Read(json, options, max_depth);
  if (!value || !value->is_list()) {
    return std::nullopt;
  }
  return std::move(*value).TakeList();
}

// static
JSONReader::Result JSONReader::ReadAndReturnValueWithError(
    std::string_view json, int options, size_t max_depth) {
  Parser parser(options, max_depth);
  std::optional<Value> value = parser.Parse(json);
  if (!value) {
    return unexpected(parser.TakeError());
  }
  return std::move(*value);
}

}  // namespace base
