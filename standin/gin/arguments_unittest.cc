/*
 * Tests reading script arguments in order as a string, a boolean and a 32-bit integer, and the
 * error text thrown when one fails. TakeStringBoolInt does the reading for both tests and returns
 * the caught message. One test compares messages, the other the boolean taken from each kind of
 * value.
 */
#include "gin/arguments.h"

#include <stdint.h>

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "v8/include/v8-exception.h"
#include "v8/include/v8-isolate.h"

namespace gin {
namespace {

v8::Value Text(const char* text) {
  return v8::Value::String(text);
}

// Takes a string, a boolean and an int32 from `arguments`; returns what was
// thrown ("" when nothing was).
std::string TakeStringBoolInt(const std::vector<v8::Value>& arguments,
                              bool* flag = nullptr) {
  v8::Isolate* isolate = v8::Isolate::GetCurrent();
  // The TryCatch must be in place before ThrowError runs, so that the exception is caught here and
  // its message can be read.
  v8::TryCatch try_catch(isolate);
  Arguments args(isolate, arguments);
  std::string text;
  bool value = false;
  int32_t number = 0;
  // The || chain stops at the first failure, so ThrowError reports that argument and later ones
  // are not read.
  if (!args.GetNext(&text) || !args.GetNext(&value) || !args.GetNext(&number)) {
    args.ThrowError();
  }
  if (flag) {
    *flag = value;
  }
  return try_catch.Message();
}

TEST(GinArgumentsTest, FailuresAreThrownAsTheBindingsWordThem) {
  const std::string kPrefix = "TypeError: Error processing argument at index ";
  // The empty string in second place converts to false, so those rows go on to fail at index 2.
  // 2147483647 is the largest int32 and passes; 2147483648 is one more and fails. Negative zero
  // fails too, though its text is "0".
  struct Case {
    std::vector<v8::Value> arguments;
    std::string thrown;
  } const kCases[] = {
      {{Text("a"), v8::Value::Boolean(true), v8::Value::Number(-1)}, ""},
      {{Text("a"), v8::Value::Undefined(), v8::Value::Number(2147483647)}, ""},
      {{}, "TypeError: Insufficient number of arguments."},
      {{Text("a"), v8::Value::Boolean(true)},
       "TypeError: Insufficient number of arguments."},
      {{v8::Value::Number(3), Text(""), v8::Value::Number(0)},
       kPrefix + "0, conversion failure from 3"},
      {{v8::Value::Undefined(), Text(""), v8::Value::Number(0)},
       kPrefix + "0, conversion failure from undefined"},
      {{v8::Value::FromObject(v8::Object::New()), Text(""),
        v8::Value::Number(0)},
       kPrefix + "0, conversion failure from [object Object]"},
      {{Text("a"), Text(""), v8::Value::Number(1.5)},
       kPrefix + "2, conversion failure from 1.5"},
      {{Text("a"), Text(""), Text("1")},
       kPrefix + "2, conversion failure from 1"},
      {{Text("a"), Text(""), v8::Value::Number(2147483648.0)},
       kPrefix + "2, conversion failure from 2147483648"},
      {{Text("a"), Text(""), v8::Value::Number(-0.0)},
       kPrefix + "2, conversion failure from 0"},
      {{Text("a"), Text(""), v8::Value::Number(1e21)},
       kPrefix + "2, conversion failure from 1e+21"},
      {{Text("a"), Text(""), v8::Value::Number(1e-7)},
       kPrefix + "2, conversion failure from 1e-7"},
      {{Text("a"), Text(""), v8::Value::Boolean(true)},
       kPrefix + "2, conversion failure from true"},
  };
  for (const Case& c : kCases) {
    // The expected message labels a failure, as it names the index and the value.
    EXPECT_EQ(c.thrown, TakeStringBoolInt(c.arguments)) << c.thrown;
  }
}

TEST(GinArgumentsTest, ABooleanIsTheValuesTruthiness) {
  struct Case {
    v8::Value value;
    bool expected;
  } const kCases[] = {
      {v8::Value::Undefined(), false},
      {v8::Value::Boolean(false), false},
      {v8::Value::Number(0), false},
      {v8::Value::Number(std::nan("")), false},
      {Text(""), false},
      {v8::Value::Boolean(true), true},
      {v8::Value::Number(-2), true},
      {Text("no"), true},
      {Text("false"), true},
      {v8::Value::FromObject(v8::Object::New()), true},
  };
  for (const Case& c : kCases) {
    // Starting from the opposite value makes the check below fail if the flag is not written.
    bool flag = !c.expected;
    // The string and the number are valid in each row, so an empty message shows that the boolean
    // conversion did not fail.
    EXPECT_EQ("", TakeStringBoolInt({Text("q"), c.value, v8::Value::Number(0)},
                                    &flag))
        << V8ToString(c.value);
    EXPECT_EQ(c.expected, flag) << V8ToString(c.value);
  }
}

}  // namespace
}  // namespace gin
