/*
 * Converts between JSON text and base::Value. Reading runs a recursive descent parser with a
 * single cursor, which stops at the first error and reports where it stood; Read drops that error,
 * while ReadAndReturnValueWithError passes it on. Writing appends to one output string, with
 * WriteValue and WriteDict calling each other for nested values, and gives up with false on a
 * value that JSON cannot express. The two sides fit together: what the writer escapes the parser
 * can unescape, and doubles are written so that they come back as doubles.
 */
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/json/json_reader.h"
#include "base/json/json_writer.h"
#include "base/strings/string_number_conversions.h"

namespace base {
namespace {

// Bounds the recursion of ParseValue and with it the stack used. The root has depth 0, so a value
// inside 200 containers is read and one inside 201 is refused.
constexpr int kMaxDepth = 200;

// ParseValue and the dictionary, list, string and number methods under it start with pos_ on the
// first character of their value and leave it just past the last one. When they return nullopt,
// Fail has been called, so callers just pass the nullopt up. text_ is a view: the caller's buffer
// must outlive the parser, and one parser serves one Parse call.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  JSONReader::Result Parse() {
    SkipWhitespace();
    std::optional<Value> value = ParseValue(0);
    if (value) {
      SkipWhitespace();
      // A JSON text is one value, so "1 2" fails here although the 1 was read.
      if (pos_ != text_.size()) {
        Fail("Unexpected data after root element.");
        value.reset();
      }
    }
    if (!value) {
      return JSONReader::Result(error_);
    }
    return JSONReader::Result(std::move(*value));
  }

 private:
  void Fail(const char* message) {
    if (failed_)
      return;
    failed_ = true;
    error_.message = message;
    int line = 1, column = 1;
    for (size_t i = 0; i < pos_ && i < text_.size(); ++i) {
      if (text_[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    error_.line = line;
    error_.column = column;
    error_.message += " Line: " + NumberToString(line) +
                      ", column: " + NumberToString(column) + ".";
  }

  void SkipWhitespace() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' ||
            text_[pos_] == '\r')) {
      ++pos_;
    }
  }

  // Moves pos_ only on a full match, so callers can try one word after another. What follows is
  // not looked at: "nullx" gives null here, and the x is refused by whoever reads on.
  bool Consume(std::string_view word) {
    if (text_.substr(pos_, word.size()) == word) {
      pos_ += word.size();
      return true;
    }
    return false;
  }

  std::optional<Value> ParseValue(int depth) {
    if (depth > kMaxDepth) {
      Fail("Exceeded max depth.");
      return std::nullopt;
    }
    if (pos_ >= text_.size()) {
      Fail("Unexpected end of input.");
      return std::nullopt;
    }
    char c = text_[pos_];
    if (c == '{')
      return ParseDict(depth);
    if (c == '[')
      return ParseList(depth);
    if (c == '"') {
      std::optional<std::string> s = ParseString();
      if (!s)
        return std::nullopt;
      return Value(std::move(*s));
    }
    // A leading '+' or '.' is not accepted here and ends as an unexpected token.
    if (c == '-' || (c >= '0' && c <= '9'))
      return ParseNumber();
    if (Consume("true"))
      return Value(true);
    if (Consume("false"))
      return Value(false);
    if (Consume("null"))
      return Value();
    Fail("Unexpected token.");
    return std::nullopt;
  }

  std::optional<Value> ParseDict(int depth) {
    ++pos_;
    Value::Dict dict;
    SkipWhitespace();
    // The empty object is handled before the loop, because the loop demands a key at each turn.
    // That is also what refuses a trailing comma, as in {"a":1,}.
    if (pos_ < text_.size() && text_[pos_] == '}') {
      ++pos_;
      return Value(std::move(dict));
    }
    while (true) {
      SkipWhitespace();
      if (pos_ >= text_.size() || text_[pos_] != '"') {
        Fail("Expected a string key.");
        return std::nullopt;
      }
      std::optional<std::string> key = ParseString();
      if (!key)
        return std::nullopt;
      SkipWhitespace();
      if (pos_ >= text_.size() || text_[pos_] != ':') {
        Fail("Expected ':'.");
        return std::nullopt;
      }
      ++pos_;
      SkipWhitespace();
      std::optional<Value> value = ParseValue(depth + 1);
      if (!value)
        return std::nullopt;
      // Set overwrites, so the last of several equal keys wins: {"a":1,"a":2} gives 2 for a.
      dict.Set(*key, std::move(*value));
      SkipWhitespace();
      if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (pos_ < text_.size() && text_[pos_] == '}') {
        ++pos_;
        return Value(std::move(dict));
      }
      Fail("Expected ',' or '}'.");
      return std::nullopt;
    }
  }

  std::optional<Value> ParseList(int depth) {
    ++pos_;
    Value::List list;
    SkipWhitespace();
    // As for objects, the loop below demands a value at each turn, so "[]" has to be caught here
    // and "[1,]" fails on its ']' as an unexpected token.
    if (pos_ < text_.size() && text_[pos_] == ']') {
      ++pos_;
      return Value(std::move(list));
    }
    while (true) {
      SkipWhitespace();
      std::optional<Value> value = ParseValue(depth + 1);
      if (!value)
        return std::nullopt;
      list.Append(std::move(*value));
      SkipWhitespace();
      if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (pos_ < text_.size() && text_[pos_] == ']') {
        ++pos_;
        return Value(std::move(list));
      }
      Fail("Expected ',' or ']'.");
      return std::nullopt;
    }
  }

  // Writes a code point as one to four bytes: the first holds a length mark and the top bits, each
  // further one 0x80 plus six bits. For example, 0x20AC becomes 0xE2 0x82 0xAC.
  static void AppendUtf8(uint32_t cp, std::string* out) {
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

  // Moves pos_ only when all four digits are valid, and takes both letter cases. It sets no error
  // itself; the caller picks the message.
  bool ParseHex4(uint32_t* out) {
    if (pos_ + 4 > text_.size())
      return false;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      char c = text_[pos_ + i];
      v <<= 4;
      if (c >= '0' && c <= '9')
        v |= c - '0';
      else if (c >= 'a' && c <= 'f')
        v |= c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        v |= c - 'A' + 10;
      else
        return false;
    }
    pos_ += 4;
    *out = v;
    return true;
  }

  std::optional<std::string> ParseString() {
    ++pos_;
    std::string out;
    while (pos_ < text_.size()) {
      // Unsigned, so that the bytes of multi-byte UTF-8 characters, 0x80 and up, do not compare as
      // less than 0x20. They are copied through without checking that they form valid UTF-8.
      unsigned char c = static_cast<unsigned char>(text_[pos_]);
      if (c == '"') {
        ++pos_;
        return out;
      }
      if (c < 0x20) {
        Fail("Invalid control character in string.");
        return std::nullopt;
      }
      if (c != '\\') {
        out.push_back(static_cast<char>(c));
        ++pos_;
        continue;
      }
      ++pos_;
      // A backslash at the very end of the text leaves the loop and is reported as an unterminated
      // string.
      if (pos_ >= text_.size())
        break;
      char e = text_[pos_++];
      switch (e) {
        case '"':
          out.push_back('"');
          break;
        case '\\':
          out.push_back('\\');
          break;
        case '/':
          out.push_back('/');
          break;
        case 'b':
          out.push_back('\b');
          break;
        case 'f':
          out.push_back('\f');
          break;
        case 'n':
          out.push_back('\n');
          break;
        case 'r':
          out.push_back('\r');
          break;
        case 't':
          out.push_back('\t');
          break;
        case 'u': {
          uint32_t cp = 0;
          if (!ParseHex4(&cp)) {
            Fail("Invalid escape sequence.");
            return std::nullopt;
          }
          // Characters above 0xFFFF are escaped as two halves, so a high half must be followed at
          // once by an escaped low half; neither is a character alone.
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            uint32_t low = 0;
            if (!Consume("\\u") || !ParseHex4(&low) || low < 0xDC00 ||
                low > 0xDFFF) {
              Fail("Invalid surrogate pair.");
              return std::nullopt;
            }
            // Each half carries ten bits. D83D followed by DE00 gives 0x10000 + (0x3D << 10) +
            // 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            Fail("Invalid surrogate pair.");
            return std::nullopt;
          }
          AppendUtf8(cp, &out);
          break;
        }
        default:
          Fail("Invalid escape sequence.");
          return std::nullopt;
      }
    }
    Fail("Unterminated string.");
    return std::nullopt;
  }

  // Checks the JSON grammar by hand before converting, since strtod alone would also take forms
  // such as hexadecimal or "inf" that JSON does not allow.
  std::optional<Value> ParseNumber() {
    size_t start = pos_;
    bool is_double = false;
    if (text_[pos_] == '-')
      ++pos_;
    if (pos_ >= text_.size() || !(text_[pos_] >= '0' && text_[pos_] <= '9')) {
      Fail("Invalid number.");
      return std::nullopt;
    }
    // A leading zero stands alone: for "012" the number ends after the 0, and the caller then
    // fails on the 1.
    if (text_[pos_] == '0') {
      ++pos_;
    } else {
      while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9')
        ++pos_;
    }
    if (pos_ < text_.size() && text_[pos_] == '.') {
      is_double = true;
      ++pos_;
      size_t digits = pos_;
      while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9')
        ++pos_;
      // At least one digit must follow the point, and likewise the exponent mark below, so "1."
      // and "1e+" are refused.
      if (pos_ == digits) {
        Fail("Invalid number.");
        return std::nullopt;
      }
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      is_double = true;
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-'))
        ++pos_;
      size_t digits = pos_;
      while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9')
        ++pos_;
      if (pos_ == digits) {
        Fail("Invalid number.");
        return std::nullopt;
      }
    }
    // A copy, because strtod needs a terminated string and a slice of text_ has no terminator.
    std::string number(text_.substr(start, pos_ - start));
    // A whole number outside the range of int is not an error: 3000000000 falls through and
    // becomes a double.
    if (!is_double) {
      int value = 0;
      if (StringToInt(number, &value))
        return Value(value);
    }
    double d = std::strtod(number.c_str(), nullptr);
    // Overflow, as in 1e999, yields infinity, which the writer could not write back.
    if (!std::isfinite(d)) {
      Fail("Invalid number.");
      return std::nullopt;
    }
    return Value(d);
  }

  std::string_view text_;
  size_t pos_ = 0;
  bool failed_ = false;
  JSONReader::Error error_;
};

// Escapes the quote, the backslash and everything below 0x20, which ParseString refuses in raw
// form; other bytes are copied unchanged.
void WriteString(std::string_view s, std::string* out) {
  out->push_back('"');
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        *out += "\\\"";
        break;
      case '\\':
        *out += "\\\\";
        break;
      case '\b':
        *out += "\\b";
        break;
      case '\f':
        *out += "\\f";
        break;
      case '\n':
        *out += "\\n";
        break;
      case '\r':
        *out += "\\r";
        break;
      case '\t':
        *out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof(buf), "\\u%04X", c);
          *out += buf;
        } else {
          out->push_back(static_cast<char>(c));
        }
    }
  }
  out->push_back('"');
}

// Declared ahead because WriteDict and WriteValue call each other.
bool WriteValue(const Value& value, std::string* out);

bool WriteDict(const Value::Dict& dict, std::string* out) {
  out->push_back('{');
  bool first = true;
  for (const auto& [key, value] : dict) {
    if (!first)
      out->push_back(',');
    first = false;
    WriteString(key, out);
    out->push_back(':');
    if (!WriteValue(value, out))
      return false;
  }
  out->push_back('}');
  return true;
}

// One value without a JSON form, a non-finite double for instance, makes the whole write fail,
// however deeply it is nested. Text appended before that point stays in out.
bool WriteValue(const Value& value, std::string* out) {
  switch (value.type()) {
    case Value::Type::NONE:
      *out += "null";
      return true;
    case Value::Type::BOOLEAN:
      *out += value.GetBool() ? "true" : "false";
      return true;
    case Value::Type::INTEGER:
      *out += NumberToString(value.GetInt());
      return true;
    case Value::Type::DOUBLE: {
      double d = value.GetDouble();
      if (!std::isfinite(d))
        return false;
      // A text of "2" would be read back as an integer, so it becomes "2.0"; "1e+20" already shows
      // that it is a double.
      std::string text = NumberToString(d);
      // Keep a double a double when read back.
      if (text.find_first_of(".eE") == std::string::npos)
        text += ".0";
      *out += text;
      return true;
    }
    case Value::Type::STRING:
      WriteString(value.GetString(), out);
      return true;
    case Value::Type::DICT:
      return WriteDict(value.GetDict(), out);
    case Value::Type::LIST: {
      out->push_back('[');
      bool first = true;
      for (const Value& item : value.GetList()) {
        if (!first)
          out->push_back(',');
        first = false;
        if (!WriteValue(item, out))
          return false;
      }
      out->push_back(']');
      return true;
    }
    case Value::Type::BINARY:
      return false;
  }
  return false;
}

}  // namespace

std::optional<Value> JSONReader::Read(std::string_view json) {
  Result result = Parser(json).Parse();
  if (!result.has_value())
    return std::nullopt;
  return std::move(*result);
}

JSONReader::Result JSONReader::ReadAndReturnValueWithError(
    std::string_view json) {
  return Parser(json).Parse();
}

// Discards what json held before. After false it may contain the start of a document, so check the
// result before using the text.
bool JSONWriter::Write(const Value& node, std::string* json) {
  json->clear();
  return WriteValue(node, json);
}

bool JSONWriter::Write(const Value::Dict& node, std::string* json) {
  json->clear();
  return WriteDict(node, json);
}

}  // namespace base
