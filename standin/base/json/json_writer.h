// Writes base::Value trees as JSON text.
//
//   std::string json;
//   if (!base::JSONWriter::Write(dict, &json)) ...
//   std::optional<std::string> pretty =
//       base::WriteJsonWithOptions(value, base::JSONWriter::OPTIONS_PRETTY_PRINT);
//
// Output is UTF-8. Dictionary members come in key order. Without pretty
// printing the text is one line with no blanks; pretty printing indents by
// three spaces and ends lines (and the text) with "\n". Strings escape '"',
// '\', control characters, '<' (so the text can sit inside a script tag) and
// U+2028/U+2029; invalid UTF-8 in a string becomes U+FFFD. A double with an
// integral value is written with ".0" (so it reads back as a double) unless
// OPTIONS_OMIT_DOUBLE_TYPE_PRESERVATION (a Value's double is always finite).
// Binary values fail the write unless OPTIONS_OMIT_BINARY_VALUES.
// Nesting deeper than `max_depth` (default 200) fails the write.
// Threading: pure functions.

#ifndef BASE_JSON_JSON_WRITER_H_
#define BASE_JSON_JSON_WRITER_H_

#include <stddef.h>

#include <optional>
#include <string>

#include "base/values.h"

namespace base {

class JSONWriter {
 public:
  enum Options {
    OPTIONS_OMIT_BINARY_VALUES = 1 << 0,
    OPTIONS_OMIT_DOUBLE_TYPE_PRESERVATION = 1 << 1,
    OPTIONS_PRETTY_PRINT = 1 << 2,
  };

  static constexpr size_t kDefaultMaxDepth = 200;

  // On failure `json` holds a partial text and false is returned.
  [[nodiscard]] static bool Write(const Value& node,
                                  std::string* json,
                                  size_t max_depth = kDefaultMaxDepth);
  [[nodiscard]] static bool WriteWithOptions(
      const Value& node,
      int options,
      std::string* json,
      size_t max_depth = kDefaultMaxDepth);
};

std::optional<std::string> WriteJson(const Value& node,
                                     size_t max_depth =
                                         JSONWriter::kDefaultMaxDepth);
std::optional<std::string> WriteJson(const Value::Dict& node,
                                     size_t max_depth =
                                         JSONWriter::kDefaultMaxDepth);
std::optional<std::string> WriteJson(const Value::List& node,
                                     size_t max_depth =
                                         JSONWriter::kDefaultMaxDepth);
std::optional<std::string> WriteJsonWithOptions(
    const Value& node,
    int options,
    size_t max_depth = JSONWriter::kDefaultMaxDepth);
std::optional<std::string> WriteJsonWithOptions(
    const Value::Dict& node,
    int options,
    size_t max_depth = JSONWriter::kDefaultMaxDepth);
std::optional<std::string> WriteJsonWithOptions(
    const Value::List& node,
    int options,
    size_t max_depth = JSONWriter::kDefaultMaxDepth);

}  // namespace base

#endif  // BASE_JSON_JSON_WRITER_H_
