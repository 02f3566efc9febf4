#include "components/adblock_engine/resources/internal/script_string.h"

#include "components/adblock_engine/cosmetic/json_string.h"

namespace adblock::internal {

void AppendScriptStringContent(std::string_view value, std::string* out) {
  std::string json;
  cosmetic::AppendJsonString(value, &json);
  // The JSON escapes themselves use none of the characters replaced below,
  // so this pass only ever sees characters of the value.
  const std::string_view escaped(json.data() + 1, json.size() - 2);
  out->reserve(out->size() + escaped.size());
  for (size_t i = 0; i < escaped.size(); ++i) {
    switch (escaped[i]) {
      case '\'':
        out->append("\\u0027");
        break;
      case '`':
        out->append("\\u0060");
        break;
      case '$':
        out->append("\\u0024");
        break;
      case '<':
        out->append("\\u003c");
        break;
      case '\xE2':
        // U+2028 and U+2029 are E2 80 A8 and E2 80 A9.
        if (escaped.substr(i + 1, 1) == "\x80" && i + 2 < escaped.size() &&
            (escaped[i + 2] == '\xA8' || escaped[i + 2] == '\xA9')) {
          out->append(escaped[i + 2] == '\xA8' ? "\\u2028" : "\\u2029");
          i += 2;
          break;
        }
        out->push_back(escaped[i]);
        break;
      default:
        out->push_back(escaped[i]);
    }
  }
}

void AppendScriptStringLiteral(std::string_view value, std::string* out) {
  out->push_back('"');
  AppendScriptStringContent(value, out);
  out->push_back('"');
}

}  // namespace adblock::internal
