#include "base/json/json_reader.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <system_error>
#include <vector>

#include "base/strings/string_util.h"
#include "base/strings/stringprintf.h"
#include "base/strings/utf_string_conversion_utils.h"

// RapidJSON parses the structure, the numbers' syntax and the strings in
// standard JSON. It has no form for our extensions inside strings ("\x" and
// "\v" escapes, raw control characters, U+FFFD for bad bytes and lone
// surrogates), refuses some numbers we read ("0e400"), has no depth limit
// and other error positions, so:
// - a scan of our own first walks the strings, comments and numbers: it
//   blanks comments, decodes every string that uses an extension and fills
//   its text with 'x' of the same length, reads the numbers RapidJSON would
//   refuse and leaves "0" in their place, and finds the first error in a
//   string or comment; offsets never move, so RapidJSON's offsets are ours;
// - the handler takes the decoded strings and numbers back in document
//   order, counts the depth and reads the other numbers' text by our rules;
// - RapidJSON's error codes map onto our messages and positions.

namespace base {

namespace {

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

constexpr size_t kNoError = static_cast<size_t>(-1);

struct Failure {
  size_t pos = kNoError;
  const char* what = nullptr;
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsWordChar(char c) {
  return IsAsciiAlphaNumeric(c) || c == '.' || c == '-' || c == '+';
}

bool IsNumberChar(char c) {
  return IsAsciiDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' ||
         c == 'E';
}

// A number's text by our rules: an int when integral and in range, else a
// double; too small reads as zero, too large is an error.
std::optional<Value> ReadNumber(std::string_view text) {
  const bool integral = text.find_first_of(".eE") == std::string_view::npos;
  if (integral) {
    int value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec == std::errc() && r.ptr == text.data() + text.size()) {
      return Value(value);
    }
  }
  double value = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (r.ec == std::errc()) {
    return Value(value);
  }
  // Out of range: the decimal position of the first significant digit plus
  // the exponent tells an underflow (reads as zero) from an overflow.
  const bool negative = text.starts_with('-');
  const size_t e = std::min(text.find_first_of("eE"), text.size());
  std::string_view mantissa = text.substr(negative, e - negative);
  const size_t point = std::min(mantissa.find('.'), mantissa.size());
  int64_t magnitude = static_cast<int64_t>(point);
  if (mantissa.substr(0, point) == "0") {
    // JSON allows a leading zero only alone: count the zeros after the point.
    const size_t first = mantissa.find_first_not_of('0', point + 1);
    magnitude =
        -static_cast<int64_t>(std::min(first, mantissa.size()) - (point + 1));
  }
  int64_t exponent = 0;
  if (e < text.size()) {
    std::string_view digits = text.substr(e + 1);
    const bool exponent_negative = digits.starts_with('-');
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
      digits.remove_prefix(1);
    }
    for (char c : digits) {
      exponent = std::min<int64_t>(exponent * 10 + (c - '0'), 1 << 30);
    }
    exponent = exponent_negative ? -exponent : exponent;
  }
  if (magnitude + exponent <= 0) {
    return Value(negative ? -0.0 : 0.0);
  }
  return std::nullopt;
}

// The scan of strings and comments. Its result is the text RapidJSON reads
// (the input itself when nothing needed blanking) and the decoded strings.
class Scanner {
 public:
  Scanner(std::string_view input, int options)
      : input_(input), options_(options) {}

  void Run() {
    while (pos_ < input_.size() && failure_.pos == kNoError) {
      const char c = input_[pos_];
      if (c == '"') {
        ScanString();
      } else if (c == '/' && Allows(JSON_ALLOW_COMMENTS)) {
        ScanComment();
      } else if ((c == '-' || IsAsciiDigit(c)) &&
                 (pos_ == 0 || !IsWordChar(input_[pos_ - 1]))) {
        ScanNumber();
      } else {
        ++pos_;
      }
    }
  }

  // What RapidJSON reads: cut at the first error found here, so whatever it
  // finds first is earlier.
  std::string_view text() const {
    std::string_view text = copy_.empty() ? input_ : std::string_view(copy_);
    return text.substr(0, std::min(failure_.pos, text.size()));
  }
  const Failure& failure() const { return failure_; }
  // Decoded strings and numbers by their ordinal in the document.
  std::map<size_t, std::string>& strings() { return strings_; }
  std::map<size_t, Value>& numbers() { return numbers_; }

 private:
  bool Allows(int option) const { return (options_ & option) != 0; }

  bool Fail(size_t pos, const char* what) {
    failure_ = {pos, what};
    return false;
  }

  char* Copy() {
    if (copy_.empty()) {
      copy_.assign(input_);
    }
    return copy_.data();
  }

  // Length of the JSON number at pos_, or 0 when none is there.
  size_t NumberLength() const {
    size_t i = pos_;
    auto digits = [&] {
      const size_t start = i;
      while (i < input_.size() && IsAsciiDigit(input_[i])) {
        ++i;
      }
      return i > start;
    };
    if (i < input_.size() && input_[i] == '-') {
      ++i;
    }
    if (i < input_.size() && input_[i] == '0') {
      ++i;
    } else if (!digits()) {
      return 0;
    }
    if (i < input_.size() && input_[i] == '.' && (++i, !digits())) {
      return 0;
    }
    if (i < input_.size() && (input_[i] == 'e' || input_[i] == 'E')) {
      ++i;
      if (i < input_.size() && (input_[i] == '+' || input_[i] == '-')) {
        ++i;
      }
      if (!digits()) {
        return 0;
      }
    }
    return i - pos_;
  }

  // RapidJSON refuses some numbers we read: a large exponent on a zero or
  // small mantissa ("0e400"), hundreds of integer digits under a negative
  // exponent. Such a number is read here and replaced by a "0" of the same
  // length ("0    ").
  void ScanNumber() {
    const size_t length = NumberLength();
    if (length == 0) {
      ++pos_;
      return;
    }
    std::string_view number = input_.substr(pos_, length);
    const size_t e = number.find_first_of("eE");
    if (length > 300 || (e != std::string_view::npos && length - e > 3)) {
      if (std::optional<Value> value = ReadNumber(number)) {
        numbers_.emplace(number_ordinal_, std::move(*value));
        char* copy = Copy();
        copy[pos_] = '0';
        std::fill(copy + pos_ + 1, copy + pos_ + length, ' ');
      }
    }
    ++number_ordinal_;
    pos_ += length;
  }

  void ScanComment() {
    const size_t start = pos_;
    if (pos_ + 1 >= input_.size()) {
      Fail(start, kSyntaxError);
      return;
    }
    size_t end;
    if (input_[pos_ + 1] == '/') {
      end = input_.find_first_of("\n\r", pos_ + 2);
      end = end == std::string_view::npos ? input_.size() : end;
    } else if (input_[pos_ + 1] == '*') {
      end = input_.find("*/", pos_ + 2);
      if (end == std::string_view::npos) {
        Fail(start, kUnterminatedComment);
        return;
      }
      end += 2;
    } else {
      Fail(start, kSyntaxError);
      return;
    }
    std::fill(Copy() + start, Copy() + end, ' ');
    pos_ = end;
  }

  void ScanString() {
    const size_t open = pos_;
    if (!DecodeString()) {
      // RapidJSON must not stop earlier inside the bad string.
      std::fill(Copy() + open + 1, Copy() + failure_.pos, 'x');
    }
  }

  // Decodes the string at pos_; false with failure_ set on an error.
  bool DecodeString() {
    const size_t open = pos_++;
    std::string decoded;
    bool extended = false;  // Uses a form RapidJSON lacks.
    while (true) {
      if (pos_ >= input_.size()) {
        return Fail(pos_, kUnexpectedEnd);
      }
      const unsigned char c = static_cast<unsigned char>(input_[pos_]);
      if (c == '"') {
        break;
      }
      if (c == '\\') {
        if (!ScanEscape(&decoded, &extended)) {
          return false;
        }
        continue;
      }
      if (c < 0x20) {
        if (!Allows(JSON_ALLOW_CONTROL_CHARS)) {
          return Fail(pos_, kControlCharacter);
        }
        extended = true;
        decoded.push_back(static_cast<char>(c));
        ++pos_;
        continue;
      }
      if (c < 0x80) {
        decoded.push_back(static_cast<char>(c));
        ++pos_;
        continue;
      }
      const size_t start = pos_;
      base_icu::UChar32 cp;
      if (!ReadUnicodeCodepoint(input_.data(), input_.size(), &pos_, &cp)) {
        if (!Allows(JSON_REPLACE_INVALID_CHARACTERS)) {
          return Fail(start, kUnsupportedEncoding);
        }
        extended = true;
      }
      WriteUnicodeCharacter(cp, &decoded);
    }
    if (extended) {
      std::fill(Copy() + open + 1, Copy() + pos_, 'x');
      strings_.emplace(string_ordinal_, std::move(decoded));
    }
    ++string_ordinal_;
    ++pos_;  // '"'
    return true;
  }

  // Reads `count` hex digits at pos_; false when they are not there.
  bool ReadHex(size_t count, uint32_t* out) {
    if (pos_ + count > input_.size()) {
      return false;
    }
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) {
      const char c = input_[pos_ + i];
      if (!IsHexDigit(c)) {
        return false;
      }
      value = (value << 4) | static_cast<uint32_t>(HexDigitToInt(c));
    }
    pos_ += count;
    *out = value;
    return true;
  }

  bool ScanEscape(std::string* out, bool* extended) {
    const size_t start = pos_++;  // '\'
    if (pos_ >= input_.size()) {
      return Fail(pos_, kUnexpectedEnd);
    }
    const char c = input_[pos_++];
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
        *extended = true;
        out->push_back('\v');
        return true;
      case 'x': {
        uint32_t value;
        if (!Allows(JSON_ALLOW_X_ESCAPES) || !ReadHex(2, &value)) {
          break;
        }
        *extended = true;
        WriteUnicodeCharacter(static_cast<base_icu::UChar32>(value), out);
        return true;
      }
      case 'u': {
        uint32_t unit;
        if (!ReadHex(4, &unit)) {
          break;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
          // A high surrogate needs a low one right after it.
          const size_t before_low = pos_;
          uint32_t low;
          if (input_.substr(pos_, 2) == "\\u" &&
              (pos_ += 2, ReadHex(4, &low)) && low >= 0xDC00 && low <= 0xDFFF) {
            WriteUnicodeCharacter(
                static_cast<base_icu::UChar32>(
                    0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)),
                out);
            return true;
          }
          pos_ = before_low;
        }
        if (unit >= 0xD800 && unit <= 0xDFFF) {
          if (!Allows(JSON_REPLACE_INVALID_CHARACTERS)) {
            break;
          }
          *extended = true;
          unit = static_cast<uint32_t>(kUnicodeReplacementCharacter);
        }
        WriteUnicodeCharacter(static_cast<base_icu::UChar32>(unit), out);
        return true;
      }
      default:
        break;
    }
    return Fail(start, kInvalidEscape);
  }

  const std::string_view input_;
  const int options_;
  size_t pos_ = 0;
  size_t string_ordinal_ = 0;
  size_t number_ordinal_ = 0;
  std::string copy_;
  std::map<size_t, std::string> strings_;
  std::map<size_t, Value> numbers_;
  Failure failure_;
};

// Builds the Value tree from RapidJSON's events.
class Builder {
 public:
  using Ch = char;

  Builder(size_t max_depth, Scanner* scanner)
      : max_depth_(max_depth), scanner_(scanner) {}

  bool Null() { return Add(Value()); }
  bool Bool(bool b) { return Add(Value(b)); }
  // Numbers come as text (kParseNumbersAsStringsFlag).
  bool Int(int) { return false; }
  bool Uint(unsigned) { return false; }
  bool Int64(int64_t) { return false; }
  bool Uint64(uint64_t) { return false; }
  bool Double(double) { return false; }
  bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
    auto read = scanner_->numbers().find(number_ordinal_++);
    if (read != scanner_->numbers().end()) {
      return Add(std::move(read->second));
    }
    std::optional<Value> number = ReadNumber(std::string_view(text, length));
    if (!number) {
      termination_ = kNumberOutOfRange;
      return false;
    }
    return Add(std::move(*number));
  }
  bool String(const char* text, rapidjson::SizeType length, bool) {
    return Add(Value(TakeString(text, length)));
  }
  bool Key(const char* text, rapidjson::SizeType length, bool) {
    stack_.back().key = TakeString(text, length);
    return true;
  }
  bool StartObject() { return Open(Value(Value::Dict())); }
  bool StartArray() { return Open(Value(Value::List())); }
  bool EndObject(rapidjson::SizeType) { return Close(); }
  bool EndArray(rapidjson::SizeType) { return Close(); }

  // Why the handler stopped the parse, if it did.
  const char* termination() const { return termination_; }
  Value TakeRoot() { return std::move(*root_); }

 private:
  struct Frame {
    Value container;
    std::string key;
  };

  std::string TakeString(const char* text, rapidjson::SizeType length) {
    auto it = scanner_->strings().find(string_ordinal_++);
    if (it == scanner_->strings().end()) {
      return std::string(text, length);
    }
    return std::move(it->second);
  }

  bool Open(Value container) {
    if (stack_.size() >= max_depth_) {
      termination_ = kTooMuchNesting;
      return false;
    }
    stack_.push_back({std::move(container), std::string()});
    return true;
  }

  bool Close() {
    Value done = std::move(stack_.back().container);
    stack_.pop_back();
    return Add(std::move(done));
  }

  bool Add(Value value) {
    if (stack_.empty()) {
      root_ = std::move(value);
    } else if (Value::List* list = stack_.back().container.GetIfList()) {
      list->Append(std::move(value));
    } else {
      stack_.back().container.GetDict().Set(stack_.back().key,
                                            std::move(value));
    }
    return true;
  }

  const size_t max_depth_;
  Scanner* const scanner_;
  size_t string_ordinal_ = 0;
  size_t number_ordinal_ = 0;
  std::vector<Frame> stack_;
  std::optional<Value> root_;
  const char* termination_ = nullptr;
};

// The last byte before `end` that is neither blank nor in a comment (the
// text has its comments blanked already), or kNoError.
size_t PreviousToken(std::string_view text, size_t end) {
  while (end > 0) {
    --end;
    if (!IsBlank(text[end])) {
      return end;
    }
  }
  return kNoError;
}

// Where the number that ends at `last` starts.
size_t NumberStart(std::string_view text, size_t last) {
  while (last > 0 && IsNumberChar(text[last - 1])) {
    --last;
  }
  return last;
}

// "0" and "-0" take no more digits: RapidJSON ends the number there and
// complains about the digit at `offset` that follows. The number's start.
std::optional<size_t> DigitsAfterZero(std::string_view text, size_t offset) {
  if (offset == 0 || offset >= text.size() || !IsAsciiDigit(text[offset]) ||
      text[offset - 1] != '0') {
    return std::nullopt;
  }
  const size_t start = NumberStart(text, offset - 1);
  std::string_view number = text.substr(start, offset - start);
  if (number != "0" && number != "-0") {
    return std::nullopt;
  }
  return start;
}

// RapidJSON's error at `offset` of `text` as our message and position.
Failure MapError(rapidjson::ParseErrorCode code,
                 size_t offset,
                 std::string_view text,
                 const char* termination) {
  const bool at_end = offset >= text.size();
  const size_t previous = PreviousToken(text, offset);
  const char before = previous == kNoError ? '\0' : text[previous];
  if (std::optional<size_t> start = DigitsAfterZero(text, offset)) {
    return {*start, kInvalidNumber};
  }
  switch (code) {
    case rapidjson::kParseErrorTermination:
      return termination == kTooMuchNesting
                 ? Failure{offset - 1, termination}  // At the bracket.
                 : Failure{offset, termination};     // At the number.
    case rapidjson::kParseErrorDocumentEmpty:
      // Also a NUL where a value should start: RapidJSON takes it for the end.
      return {offset, at_end ? kUnexpectedEnd : kUnexpectedToken};
    case rapidjson::kParseErrorNumberTooBig:
      return {offset, kNumberOutOfRange};
    case rapidjson::kParseErrorNumberMissFraction:
    case rapidjson::kParseErrorNumberMissExponent:
      return {NumberStart(text, offset), kInvalidNumber};
    case rapidjson::kParseErrorValueInvalid:
      if (before == '-' && previous + 1 == offset) {
        return {previous, kInvalidNumber};
      }
      if (IsAsciiLower(before) && previous + 1 == offset) {
        // A literal that is not "true", "false" or "null".
        size_t start = previous;
        while (start > 0 && IsAsciiLower(text[start - 1])) {
          --start;
        }
        return {start, kSyntaxError};
      }
      if (at_end) {
        return {offset, kUnexpectedEnd};
      }
      if (before == ',' && text[offset] == ']') {
        return {previous, kTrailingComma};
      }
      return {offset, kUnexpectedToken};
    case rapidjson::kParseErrorObjectMissName:
      if (at_end) {
        return {offset, kUnexpectedEnd};
      }
      if (before == ',' && text[offset] == '}') {
        return {previous, kTrailingComma};
      }
      return {offset, kUnquotedDictionaryKey};
    default:
      return {offset, at_end ? kUnexpectedEnd : kSyntaxError};
  }
}

class Parser {
 public:
  Parser(int options, size_t max_depth)
      : options_(options),
        max_depth_(std::min(max_depth, JSONReader::kMaxAllowedDepth)) {}

  std::optional<Value> Parse(std::string_view input) {
    input_ = input;
    const size_t bom = input.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    Scanner scanner(input.substr(bom), options_);
    scanner.Run();
    const std::string_view text = scanner.text();
    Builder builder(max_depth_, &scanner);
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::Reader reader;
    constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag |
                                rapidjson::kParseStopWhenDoneFlag;
    rapidjson::ParseResult result =
        (options_ & JSON_ALLOW_TRAILING_COMMAS)
            ? reader.Parse<kFlags | rapidjson::kParseTrailingCommasFlag>(
                  stream, builder)
            : reader.Parse<kFlags>(stream, builder);
    Failure failure;
    if (result.IsError()) {
      failure =
          MapError(result.Code(), result.Offset(), text, builder.termination());
    } else {
      // A NUL ends RapidJSON's stream, so it cannot see data after the root.
      size_t end = stream.Tell();
      while (end < text.size() && IsBlank(text[end])) {
        ++end;
      }
      if (std::optional<size_t> start = DigitsAfterZero(text, end)) {
        failure = {*start, kInvalidNumber};
      } else if (end < text.size()) {
        failure = {end, kUnexpectedDataAfterRoot};
      }
    }
    if (scanner.failure().pos != kNoError &&
        (failure.pos == kNoError || failure.pos >= scanner.failure().pos)) {
      failure = scanner.failure();
    }
    if (failure.pos != kNoError) {
      SetError(bom + failure.pos, failure.what);
      return std::nullopt;
    }
    return builder.TakeRoot();
  }

  JSONReader::Error TakeError() { return std::move(error_); }

 private:
  void SetError(size_t pos, const char* what) {
    int line = 1;
    size_t line_start = 0;
    const size_t end = std::min(pos, input_.size());
    for (size_t i = 0; i < end; ++i) {
      if (input_[i] == '\n') {
        ++line;
        line_start = i + 1;
      }
    }
    error_.line = line;
    error_.column = static_cast<int>(end - line_start) + 1;
    error_.message = StringPrintf("Line: %d, column: %d, %s", error_.line,
                                  error_.column, what);
  }

  const int options_;
  const size_t max_depth_;
  std::string_view input_;
  JSONReader::Error error_;
};

}  // namespace

// static
std::optional<Value> JSONReader::Read(std::string_view json,
                                      int options,
                                      size_t max_depth) {
  return Parser(options, max_depth).Parse(json);
}

// static
std::optional<Value::Dict> JSONReader::ReadDict(std::string_view json,
                                                int options,
                                                size_t max_depth) {
  std::optional<Value> value = Read(json, options, max_depth);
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
    std::string_view json,
    int options,
    size_t max_depth) {
  Parser parser(options, max_depth);
  std::optional<Value> value = parser.Parse(json);
  if (!value) {
    return unexpected(parser.TakeError());
  }
  return std::move(*value);
}

}  // namespace base
