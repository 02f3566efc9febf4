// Feeds arbitrary bytes to the JSON reader under every option set. Whatever
// parses must write back and read again to an equal value.

#include <stddef.h>
#include <stdint.h>

#include <string_view>

#include "base/check.h"
#include "base/json/json_reader.h"
#include "base/json/json_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) {
    return 0;
  }
  // The first byte picks the options; the rest is the text.
  const int options = data[0] & 0x3F;
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  auto result = base::JSONReader::ReadAndReturnValueWithError(text, options);
  if (!result.has_value()) {
    CHECK(!result.error().message.empty());
    CHECK_GE(result.error().line, 1);
    CHECK_GE(result.error().column, 1);
    return 0;
  }
  for (int writer_options : {0, static_cast<int>(
                                    base::JSONWriter::OPTIONS_PRETTY_PRINT)}) {
    std::optional<std::string> json =
        base::WriteJsonWithOptions(*result, writer_options);
    CHECK(json) << "a value read from JSON must write back";
    std::optional<base::Value> again =
        base::JSONReader::Read(*json, base::JSON_PARSE_RFC);
    CHECK(again) << "written JSON must read back: " << *json;
    CHECK(*again == *result) << "round trip changed the value: " << *json;
  }
  return 0;
}
