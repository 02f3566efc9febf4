#include "components/adblock_engine/resources/internal/script_string.h"

#include "components/adblock_engine/internal/json_string.h"

namespace adblock::internal {
namespace {

// What is escaped on top of the JSON escaping, with its escape.
struct ExtraEscape {
  std::string_view text;
  std::string_view escape;
};
constexpr ExtraEscape kExtraEscapes[] = {
    {"'", "\\u0027"},
    {"`", "\\u0060"},
    {"$", "\\u0024"},
    {"<", "\\u003c"},
    {"\xE2\x80\xA8", "\\u2028"},
    {"\xE2\x80\xA9", "\\u2029"},
};

}  // namespace

void AppendScriptStringContent(std::string_view value, std::string* out) {
  std::string json;
  cosmetic::AppendJsonString(value, &json);
  // The JSON escapes themselves use none of the texts replaced below, so
  // this pass only ever sees characters of the value.
  const std::string_view escaped(json.data() + 1, json.size() - 2);
  out->reserve(out->size() + escaped.size());
  size_t i = 0;
  while (i < escaped.size()) {
    const ExtraEscape* extra = nullptr;
    for (const ExtraEscape& candidate : kExtraEscapes) {
      if (escaped.substr(i).starts_with(candidate.text)) {
        extra = &candidate;
        break;
      }
    }
    if (extra) {
      out->append(extra->escape);
      i += extra->text.size();
    } else {
      out->push_back(escaped[i++]);
    }
  }
}

void AppendScriptStringLiteral(std::string_view value, std::string* out) {
  out->push_back('"');
  AppendScriptStringContent(value, out);
  out->push_back('"');
}

}  // namespace adblock::internal
