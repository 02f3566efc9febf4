/*
 * Exercises the reader through its public functions. Two tables pair accepted texts with their
 * meaning and refused texts with their exact message, a sweep moves each kind of character across
 * the scanner's block and buffer sizes, and further tests cover options, depth, number range and
 * root type. The first table writes parsed values back with JSONWriter and the last test reads the
 * writer's output, so a change in the writer can fail them too.
 */
#include "base/json/json_reader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/json/json_writer.h"

namespace base {
namespace {

// Inputs the default reader accepts, with the compact JSON they mean.
struct Accepted {
  const char* input;
  const char* expected;
};

TEST(JSONReaderTest, AcceptsAndNormalises) {
  const Accepted cases[] = {
      {"null", "null"},
      {" true ", "true"},
      {"[1, -0, 2.5, 1e2, -1E-2]", "[1,0,2.5,100.0,-0.01]"},
      {"2147483647", "2147483647"},
      {"2147483648", "2147483648.0"},  // Beyond int: a double.
      {"-2147483648", "-2147483648"},
      {"1e-400", "0.0"},                      // Underflow reads as zero.
      {"[0e400, -0.0e99999]", "[0.0,-0.0]"},  // Zero under any exponent.
      {R"({"b": 1, "a": [], "c": {}})", R"({"a":[],"b":1,"c":{}})"},
      {R"({"k": 1, "k": 2})", R"({"k":2})"},  // Last duplicate wins.
      {R"("\u00e9\ud83d\ude00\/\b\f\n\r\t")",
       "\"\xC3\xA9\xF0\x9F\x98\x80/\\b\\f\\n\\r\\t\""},
      {"\"\\x41\\x7f\"", "\"A\\u007F\""},   // \x escapes (default on).
      {"\"tab\there\"", "\"tab\\there\""},  // Raw control characters.
      {"// comment\n[1, /* inner */ 2] // end", "[1,2]"},
      {"\xEF\xBB\xBF{}", "{}"},                          // BOM skipped.
      {"\"\xF0\x9F\x98\x80\"", "\"\xF0\x9F\x98\x80\""},  // Raw UTF-8.
      {"\"nul\\u0000inside\"", "\"nul\\u0000inside\""},
      // Texts between other elements and inside nested lists keep their
      // order and their list.
      {R"(["a", ["b", "c"], "d", 1, "e", [], [["f"], "g"], {"k": ["h"]}, "i"])",
       R"(["a",["b","c"],"d",1,"e",[],[["f"],"g"],{"k":["h"]},"i"])"},
  };
  for (const auto& c : cases) {
    auto result = JSONReader::ReadAndReturnValueWithError(c.input);
    ASSERT_TRUE(result.has_value())
        << c.input << ": " << result.error().message;
    // Comparing text also pins the type of each number: 1e2 must come back as 100.0, a double, and
    // 1 as an integer.
    std::string json;
    ASSERT_TRUE(JSONWriter::Write(*result, &json)) << c.input;
    EXPECT_EQ(json, c.expected) << c.input;
  }
}

struct Rejected {
  // Held with an explicit length because some inputs contain NUL bytes, which must be refused as
  // characters and not end the text.
  std::string input;
  const char* message;  // The full error text.
};

TEST(JSONReaderTest, RejectsWithLineAndColumn) {
  // Bad numbers, bad escapes and open comments are reported at their first byte, and a premature
  // end one past the last byte. Columns count source bytes, not decoded characters: in ["\x41" 2]
  // the 2 is at column 9.
  const Rejected cases[] = {
      {"", "Line: 1, column: 1, Unexpected end of input."},
      {"[1, 2", "Line: 1, column: 6, Unexpected end of input."},
      {"{\n  \"a\": 1,\n  \"b\" 2\n}", "Line: 3, column: 7, Syntax error."},
      {"{\"a\": 1,}", "Line: 1, column: 8, Trailing comma not allowed."},
      {"[1,]", "Line: 1, column: 3, Trailing comma not allowed."},
      {"[,]", "Line: 1, column: 2, Unexpected token."},
      {"{a: 1}", "Line: 1, column: 2, Object keys must be quoted."},
      {"[01]", "Line: 1, column: 2, Invalid number."},
      {"[1.]", "Line: 1, column: 2, Invalid number."},
      {"-", "Line: 1, column: 1, Invalid number."},
      {"+1", "Line: 1, column: 1, Unexpected token."},
      {"1e400", "Line: 1, column: 1, Number out of range."},
      {"tru", "Line: 1, column: 1, Syntax error."},
      {"[1] 2", "Line: 1, column: 5, Unexpected data after root element."},
      {"\"\\q\"", "Line: 1, column: 2, Invalid escape sequence."},
      {"\"\\ud800\"", "Line: 1, column: 2, Invalid escape sequence."},
      {"\"\\udc00\"", "Line: 1, column: 2, Invalid escape sequence."},
      {"\"\\v\"", "Line: 1, column: 2, Invalid escape sequence."},
      {"\"\\x4\"", "Line: 1, column: 2, Invalid escape sequence."},
      {"\"a\xC3(\"",
       "Line: 1, column: 3, Unsupported encoding. JSON must be "
       "UTF-8."},
      {"\"\xED\xA0\x80\"",
       "Line: 1, column: 2, Unsupported encoding. JSON "
       "must be UTF-8."},  // Encoded surrogate.
      {"\"\xC0\xAF\"",
       "Line: 1, column: 2, Unsupported encoding. JSON must "
       "be UTF-8."},  // Overlong.
      {"\"unterminated", "Line: 1, column: 14, Unexpected end of input."},
      {"[1] /* open", "Line: 1, column: 5, Unterminated comment."},
      {"[1] / 2", "Line: 1, column: 5, Syntax error."},
      {std::string("[1,\0 2]", 7), "Line: 1, column: 4, Unexpected token."},
      {std::string("[1]\0", 4),
       "Line: 1, column: 4, Unexpected data after root element."},
      {std::string("\0", 1), "Line: 1, column: 1, Unexpected token."},
      {"01", "Line: 1, column: 1, Invalid number."},
      {"[-]", "Line: 1, column: 2, Invalid number."},
      {"\"\tunterminated", "Line: 1, column: 15, Unexpected end of input."},
      {"[1, /* c */ ]", "Line: 1, column: 3, Trailing comma not allowed."},
      {"{\"a\":1 // c\n,}", "Line: 2, column: 1, Trailing comma not allowed."},
      {"[\"\\x41\" 2]", "Line: 1, column: 9, Syntax error."},
  };
  for (const auto& c : cases) {
    auto result = JSONReader::ReadAndReturnValueWithError(c.input);
    ASSERT_FALSE(result.has_value()) << c.input;
    EXPECT_EQ(result.error().message, c.message) << c.input;
    EXPECT_FALSE(JSONReader::Read(c.input).has_value()) << c.input;
  }
}

// Long strings are scanned a word at a time: every kind of character must
// be found wherever it stands in or across words, and refused ones reported
// at their own column.
TEST(JSONReaderTest, FindsEachCharacterKindAtEveryOffset) {
  // raw is the JSON spelling and decoded the expected text; a null decoded marks an escape that
  // the default options refuse.
  struct Kind {
    const char* raw;
    const char* decoded;
  } const kKinds[] = {
      {"\\\"", "\""},
      {"\\\\", "\\"},
      {"\\n", "\n"},
      {"\\/", "/"},
      {"\\u00e9", "\xC3\xA9"},
      {"\\x41", "A"},
      {"\\v", nullptr},
      {"\t", "\t"},
      {"\xC3\xA9", "\xC3\xA9"},
      {"\x7F", "\x7F"},
  };
  // Short offsets cross word boundaries; long ones outgrow the reader's
  // buffer for short texts.
  std::vector<size_t> offsets = {126, 127, 128, 254, 255, 256, 300};
  for (size_t offset = 0; offset < 20; ++offset) {
    offsets.push_back(offset);
  }
  for (size_t offset : offsets) {
    const std::string run(offset, 'a');
    for (const Kind& kind : kKinds) {
      // The character appears twice so that the second one is met with text already gathered. When
      // it decodes to one byte, offset 126 makes 126 + 1 + 126 + 1 + 1 = 255 bytes, within the
      // reader's 256-byte buffer, and offset 127 makes 257, beyond it.
      const std::string input = "\"" + run + kind.raw + run + kind.raw + "z\"";
      std::optional<Value> value = JSONReader::Read(input);
      if (!kind.decoded) {
        EXPECT_FALSE(value) << input;
        continue;
      }
      ASSERT_TRUE(value) << input;
      EXPECT_EQ(value->GetString(),
                run + kind.decoded + run + kind.decoded + "z")
          << input;
    }
    // The literal is split after \xFF because b and c are hex digits and would otherwise join the
    // escape. In each of the three inputs the fault lies behind the opening quote and the run,
    // hence column offset + 2.
    const std::string refused[] = {"\"" + run + "\xFF" + "bc\"",
                                   "\"" + run + "\\q" + "bc\"", "\"" + run};
    for (const std::string& input : refused) {
      auto result = JSONReader::ReadAndReturnValueWithError(input);
      ASSERT_FALSE(result.has_value()) << input;
      EXPECT_EQ(result.error().column, static_cast<int>(offset) + 2) << input;
    }
    // Strict mode is needed here, since the default options accept raw control characters.
    auto control = JSONReader::ReadAndReturnValueWithError(
        "\"" + run + "\x01\"", JSON_PARSE_RFC);
    ASSERT_FALSE(control.has_value()) << offset;
    EXPECT_EQ(control.error().column, static_cast<int>(offset) + 2) << offset;
  }
}

TEST(JSONReaderTest, OptionsTurnExtensionsOnAndOff) {
  EXPECT_TRUE(JSONReader::Read("[1,]", JSON_ALLOW_TRAILING_COMMAS));
  EXPECT_TRUE(JSONReader::Read("{\"a\":1,}", JSON_ALLOW_TRAILING_COMMAS));
  // The option forgives one comma before the closing bracket. The second comma stands where a
  // value is expected, so it is still refused.
  EXPECT_FALSE(JSONReader::Read("[1,,]", JSON_ALLOW_TRAILING_COMMAS));
  EXPECT_EQ(JSONReader::Read("\"\\v\"", JSON_ALLOW_VERT_TAB)->GetString(),
            "\v");

  // Strict mode refuses every extension the default accepts.
  const char* const kExtensions[] = {"[1] // c", "\"\\x41\"", "\"a\tb\""};
  for (const char* input : kExtensions) {
    EXPECT_TRUE(JSONReader::Read(input)) << input;
    EXPECT_FALSE(JSONReader::Read(input, JSON_PARSE_RFC)) << input;
  }
  // The sum of the three default flags: 0x04 + 0x10 + 0x20.
  EXPECT_EQ(static_cast<int>(JSON_PARSE_DEFAULT), 0x34);

  // The bad byte and the lone surrogate escape are replaced in different places in the reader, so
  // each must yield its own U+FFFD. The z shows that reading resumes directly after them.
  auto replaced =
      JSONReader::Read("\"a\xFF\\ud800z\"", JSON_REPLACE_INVALID_CHARACTERS);
  ASSERT_TRUE(replaced);
  EXPECT_EQ(replaced->GetString(), "a\xEF\xBF\xBD\xEF\xBF\xBDz");
}

TEST(JSONReaderTest, NestingIsBoundedByTheDepthLimit) {
  auto nested = [](size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
  };
  EXPECT_TRUE(JSONReader::Read(nested(200)));
  // The 201st bracket is refused before it is consumed, so the column equals its depth.
  auto too_deep = JSONReader::ReadAndReturnValueWithError(nested(201));
  ASSERT_FALSE(too_deep.has_value());
  EXPECT_EQ(too_deep.error().message,
            "Line: 1, column: 201, Too much nesting.");
  EXPECT_TRUE(JSONReader::Read(nested(5), JSON_PARSE_DEFAULT, 5));
  EXPECT_FALSE(JSONReader::Read(nested(6), JSON_PARSE_DEFAULT, 5));
  // A huge limit is capped, so hostile input cannot exhaust the stack.
  EXPECT_FALSE(JSONReader::Read(nested(100000), JSON_PARSE_DEFAULT,
                                static_cast<size_t>(-1)));
  // Objects and lists share one depth count: 1 object and 199 lists make exactly 200.
  EXPECT_TRUE(JSONReader::Read("{\"a\":" + nested(199) + "}"));
}

TEST(JSONReaderTest, HundredsOfDigitsUnderANegativeExponent) {
  // The digits alone are far too large for a double, but 10^400 * 10^-300 is 10^100. The range
  // must be judged on the whole number, exponent included.
  const std::string number = "1" + std::string(400, '0') + "e-300";
  auto value = JSONReader::Read("[" + number + "]");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->GetList()[0].GetDouble(), 1e100);
  EXPECT_FALSE(JSONReader::Read("1" + std::string(400, '0')));  // Too big.
}

TEST(JSONReaderTest, ReadDictAndListCheckTheRoot) {
  EXPECT_TRUE(JSONReader::ReadDict("{\"a\": 1}"));
  EXPECT_FALSE(JSONReader::ReadDict("[1]"));
  EXPECT_TRUE(JSONReader::ReadList("[1]"));
  // The text is valid JSON, so only the check of the root's type can refuse it.
  EXPECT_FALSE(JSONReader::ReadList("1"));
}

TEST(JSONReaderTest, WriterOutputReadsBackEqual) {
  Value::Dict dict;
  dict.Set("int", -5);
  dict.Set("double", 0.1);
  // Equality holds only if the writer keeps the fraction: a plain 3 would read back as an integer.
  dict.Set("whole", 3.0);
  dict.Set("big", 1e300);
  // The smallest positive double. It must survive and not be taken for an underflow, which reads
  // as zero.
  dict.Set("tiny", 5e-324);
  dict.Set("text",
           "quote\" backslash\\ </script> \x01 \xE2\x80\xA8 \xF0\x9F\x98\x80");
  dict.SetByDottedPath("nested.list",
                       Value::List().Append(Value()).Append(true));
  for (int options : {0, static_cast<int>(JSONWriter::OPTIONS_PRETTY_PRINT)}) {
    std::optional<std::string> json = WriteJsonWithOptions(dict, options);
    ASSERT_TRUE(json);
    // Reading in strict mode also proves that the writer escapes the \x01 above, because a raw
    // control character would be refused.
    std::optional<Value> back = JSONReader::Read(*json, JSON_PARSE_RFC);
    ASSERT_TRUE(back) << *json;
    EXPECT_EQ(*back, dict) << *json;
  }
}

}  // namespace
}  // namespace base
