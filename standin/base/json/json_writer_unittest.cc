/*
 * Checks the JSON writer by comparing whole output strings, first compact, then pretty printed,
 * then for single scalars. The last test also covers the two ways a write can fail, a binary value
 * and excessive nesting, and shows the option or limit that lets each succeed.
 */
#include "base/json/json_writer.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(JSONWriterTest, CompactOutputIsOneLineInKeyOrder) {
  Value::Dict dict;
  // Keys are set out of order so that the expected text proves the ordering.
  dict.Set("version", "1");
  dict.Set("not_after", "2");
  dict.Set("sync_code_hex", "3");
  EXPECT_EQ(WriteJson(dict),
            R"({"not_after":"2","sync_code_hex":"3","version":"1"})");
  EXPECT_EQ(WriteJson(Value(Value::List())), "[]");
  EXPECT_EQ(WriteJson(Value(Value::Dict())), "{}");
}

TEST(JSONWriterTest, PrettyPrintIndentsDictionaries) {
  Value::Dict dict;
  dict.Set("a", Value::List().Append(1).Append(2));
  // The dotted path creates the inner dictionary "b", which exercises a second indent level; the
  // list above stays on one line.
  dict.SetByDottedPath("b.c", true);
  EXPECT_EQ(WriteJsonWithOptions(dict, JSONWriter::OPTIONS_PRETTY_PRINT),
            "{\n"
            "   \"a\": [ 1, 2 ],\n"
            "   \"b\": {\n"
            "      \"c\": true\n"
            "   }\n"
            "}\n");
}

TEST(JSONWriterTest, NumbersStringsAndFailures) {
  EXPECT_EQ(WriteJson(Value(3.0)), "3.0");
  EXPECT_EQ(WriteJsonWithOptions(
                Value(3.0), JSONWriter::OPTIONS_OMIT_DOUBLE_TYPE_PRESERVATION),
            "3");
  EXPECT_EQ(WriteJson(Value(0.5)), "0.5");
  // An exponent alone is enough to suppress the ".0" suffix.
  EXPECT_EQ(WriteJson(Value(1e21)), "1e+21");
  EXPECT_EQ(WriteJson(Value(-1.5e-7)), "-1.5e-7");
  EXPECT_EQ(WriteJson(Value("<\n\"\\\x7f")), R"("\u003C\n\"\\\u007F")");
  // The expected bytes EF BF BD are U+FFFD in UTF-8.
  EXPECT_EQ(WriteJson(Value("bad \xFF utf8")), "\"bad \xEF\xBF\xBD utf8\"");

  Value::List with_blob;
  with_blob.Append(Value(Value::BlobStorage{1, 2}));
  with_blob.Append(1);
  EXPECT_EQ(WriteJson(with_blob), std::nullopt);
  // The blob comes first in the list, so this also checks that no comma is left before the 1.
  EXPECT_EQ(WriteJsonWithOptions(with_blob,
                                 JSONWriter::OPTIONS_OMIT_BINARY_VALUES),
            "[1]");

  // One list wrapped 250 times makes 251 nested lists: over the default limit of 200, under the
  // 300 passed below.
  Value deep(Value::List{});
  for (int i = 0; i < 250; ++i) {
    Value::List outer;
    outer.Append(std::move(deep));
    deep = Value(std::move(outer));
  }
  EXPECT_EQ(WriteJson(deep), std::nullopt);
  EXPECT_TRUE(WriteJson(deep, 300));
}

}  // namespace
}  // namespace base
