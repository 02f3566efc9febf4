// Reads JSON text into base::Value trees.
//
//   std::optional<base::Value> value = base::JSONReader::Read(text);
//   auto result = base::JSONReader::ReadAndReturnValueWithError(text);
//   if (!result.has_value()) LOG(ERROR) << result.error().message;
//   // "Line: 3, column: 7, Unexpected token."
//
// The default options (JSON_PARSE_DEFAULT) accept, beyond RFC 8259: "//" and
// "/* */" comments, "\xHH" escapes (the code point U+00HH) and raw control
// characters inside strings. JSON_PARSE_RFC accepts only the standard.
// Numbers that fit a 32-bit int become INTEGER values, others DOUBLE; a
// number too large for a double is an error (one too small reads as 0). A
// duplicate key keeps its last value. A UTF-8 byte-order mark at the start is
// skipped. Input must be UTF-8: malformed sequences (and lone surrogate
// escapes) are errors unless JSON_REPLACE_INVALID_CHARACTERS, which puts
// U+FFFD in their place.
//
// Limits: objects and arrays nest at most `max_depth` deep (default 200; the
// root container is depth 1); deeper input is an error, not a crash.
// `max_depth` above kMaxAllowedDepth (1000) counts as that, which bounds the
// reader's recursion. Cost is linear in the input.
// Threading: pure functions.

#ifndef BASE_JSON_JSON_READER_H_
#define BASE_JSON_JSON_READER_H_

#include <stddef.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/types/expected.h"
#include "base/values.h"

namespace base {

enum JSONParserOptions {
  JSON_PARSE_RFC = 0,
  JSON_ALLOW_TRAILING_COMMAS = 1 << 0,
  JSON_REPLACE_INVALID_CHARACTERS = 1 << 1,
  // Raw U+0000..U+001F inside strings.
  JSON_ALLOW_CONTROL_CHARS = 1 << 2,
  // The "\v" escape.
  JSON_ALLOW_VERT_TAB = 1 << 3,
  // The "\xHH" escape.
  JSON_ALLOW_X_ESCAPES = 1 << 4,
  JSON_ALLOW_COMMENTS = 1 << 5,
  // The reader's default: 0x34.
  JSON_PARSE_DEFAULT =
      JSON_ALLOW_COMMENTS | JSON_ALLOW_CONTROL_CHARS | JSON_ALLOW_X_ESCAPES,
};

class JSONReader {
 public:
  static constexpr size_t kStackMaxDepth = 200;
  static constexpr size_t kMaxAllowedDepth = 1000;

  struct Error {
    // "Line: L, column: C, <what>", lines and columns counted from 1
    // (columns in bytes).
    std::string message;
    int line = 0;
    int column = 0;
  };

  using Result = expected<Value, Error>;

  static std::optional<Value> Read(std::string_view json,
                                   int options = JSON_PARSE_DEFAULT,
                                   size_t max_depth = kStackMaxDepth);
  // As Read(), but nullopt also when the root is not an object / array.
  static std::optional<Value::Dict> ReadDict(
      std::string_view json,
      int options = JSON_PARSE_DEFAULT,
      size_t max_depth = kStackMaxDepth);
  static std::optional<Value::List> ReadList(
      std::string_view json,
      int options = JSON_PARSE_DEFAULT,
      size_t max_depth = kStackMaxDepth);
  static Result ReadAndReturnValueWithError(std::string_view json,
                                            int options = JSON_PARSE_DEFAULT,
                                            size_t max_depth = kStackMaxDepth);
};

}  // namespace base

#endif  // BASE_JSON_JSON_READER_H_
