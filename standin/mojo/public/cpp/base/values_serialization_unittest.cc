/*
 * Checks the encoding by writing values into a small message and reading them back, as written or
 * with chosen bytes altered. Encode and Decode share one frame: a parameter struct whose pointer
 * at offset 8 leads to the value. The tests that alter bytes depend on the exact layout the writer
 * produces, so a change of layout means new offsets here.
 */
#include "mojo/public/cpp/base/values_serialization.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/json/json_reader.h"

namespace mojo::internal {
namespace {

// An 8-byte header followed by one pointer.
constexpr uint32_t kParamsSize = 16;

std::vector<uint8_t> Encode(const base::Value& value) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kParamsSize);
  WriteValue(&builder, params + 8, value);
  return builder.Take();
}

bool Decode(const std::vector<uint8_t>& bytes, base::Value* out) {
  ValidationContext context(bytes);
  uint32_t size = 0;
  // The parameter struct is claimed before the pointer inside it is followed.
  return context.ClaimStruct(0, kParamsSize, &size) &&
         ReadValue(&context, 8, out);
}

TEST(ValuesSerializationTest, EveryKindComesBackAsItWent) {
  const char* const kJson[] = {
      "null",
      "true",
      "-7",
      "2.5",
      "\"text\"",
      "{}",
      "[]",
      R"({"b":[1,"x",{"c":null}],"a":{"d":false}})",
      R"([[[]],{"k":[{}]}])",
  };
  for (const char* json : kJson) {
    std::optional<base::Value> value = base::JSONReader::Read(json);
    ASSERT_TRUE(value) << json;
    // Starts as a string so that the "null" case passes only if decoding really replaces it.
    base::Value decoded("unset");
    ASSERT_TRUE(Decode(Encode(*value), &decoded)) << json;
    EXPECT_EQ(*value, decoded) << json;
  }
  base::Value blob(std::vector<uint8_t>{0, 1, 255});
  base::Value decoded;
  ASSERT_TRUE(Decode(Encode(blob), &decoded));
  EXPECT_EQ(blob, decoded);

  // A dictionary standing alone has no union around it, so it goes through WriteDict and ReadDict
  // instead of the helpers.
  base::Value::Dict dict;
  dict.Set("z", 1);
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kParamsSize);
  WriteDict(&builder, params + 8, dict);
  std::vector<uint8_t> bytes = builder.Take();
  ValidationContext context(bytes);
  uint32_t size = 0;
  base::Value::Dict read;
  ASSERT_TRUE(context.ClaimStruct(0, kParamsSize, &size));
  ASSERT_TRUE(ReadDict(&context, 8, &read));
  EXPECT_EQ(dict, read);
}

TEST(ValuesSerializationTest, MalformedUnionsAreRefused) {
  // The out-of-line union of Encode() starts right after the parameters.
  constexpr size_t kUnion = kParamsSize;
  struct Case {
    const char* what;
    const char* json;
    size_t offset;
    uint32_t value;
  } const kCases[] = {
      {"an unknown tag", "1", kUnion + 4, 8},
      {"a union of another size", "1", kUnion, 24},
      {"a null string", "\"s\"", kUnion + 8, 0},
      {"a null pointer to the value", "1", 8, 0},
      {"a list pointing backwards", "[1]", kUnion + 8, 0xFFFFFFF0},
  };
  for (const Case& c : kCases) {
    std::vector<uint8_t> bytes = Encode(*base::JSONReader::Read(c.json));
    for (int i = 0; i < 4; ++i) {
      // Stores the number lowest byte first: 24 becomes the bytes 24, 0, 0, 0.
      bytes[c.offset + i] = static_cast<uint8_t>(c.value >> (8 * i));
    }
    // A recognisable value shows that a failed read leaves the output alone.
    base::Value out("kept");
    EXPECT_FALSE(Decode(bytes, &out)) << c.what;
    EXPECT_EQ(base::Value("kept"), out) << c.what;
  }
}

TEST(ValuesSerializationTest, NestingBeyondTheLimitIsRefused) {
  // Wraps a null in the given number of lists, so the innermost null is read at exactly that
  // depth: 100 meets the limit and 101 passes it.
  auto nested = [](int depth) {
    base::Value value;
    for (int i = 0; i < depth; ++i) {
      base::Value::List list;
      list.Append(std::move(value));
      value = base::Value(std::move(list));
    }
    return value;
  };
  base::Value out;
  EXPECT_TRUE(Decode(Encode(nested(100)), &out));
  EXPECT_FALSE(Decode(Encode(nested(101)), &out));
}

TEST(ValuesSerializationTest, AKeyGivenTwiceIsRefused) {
  base::Value::Dict dict;
  dict.Set("a", 1);
  dict.Set("b", 2);
  std::vector<uint8_t> bytes = Encode(base::Value(std::move(dict)));
  // The keys' strings are one byte each, 16 bytes apart: make "b" an "a".
  for (size_t i = 8; i < bytes.size(); ++i) {
    // A one-byte string is 9 bytes with its 8-byte header, and that size stands 8 bytes before the
    // character. The test thus picks the key and not some other byte equal to 'b'; starting at 8
    // keeps the index from wrapping.
    if (bytes[i] == 'b' && bytes[i - 8] == 9) {
      bytes[i] = 'a';
    }
  }
  base::Value out;
  EXPECT_FALSE(Decode(bytes, &out));
}

}  // namespace
}  // namespace mojo::internal
