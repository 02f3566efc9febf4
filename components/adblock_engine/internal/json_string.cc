/*
 * Writes a text as a quoted JSON string in one pass, copying the stretches between escaped bytes
 * whole.
 */
#include "components/adblock_engine/internal/json_string.h"

namespace adblock::cosmetic {

void AppendJsonString(std::string_view text, std::string* out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out->push_back('"');
  // Runs of bytes that need no escape are copied whole; most texts are one
  // run.
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\')
      continue;
    out->append(text.data() + run, i - run);
    // The next run starts after the escaped byte, which the switch writes itself; for two escapes
    // in a row the append above adds nothing.
    run = i + 1;
    switch (c) {
      case '"':
        out->append("\\\"");
        break;
      case '\\':
        out->append("\\\\");
        break;
      case 0x08:
        out->append("\\b");
        break;
      case 0x09:
        out->append("\\t");
        break;
      case 0x0A:
        out->append("\\n");
        break;
      case 0x0C:
        out->append("\\f");
        break;
      case 0x0D:
        out->append("\\r");
        break;
      default:
        out->append("\\u00");
        // Only bytes below 0x20 get here, so two digits suffice: 0x1F gives 1 and f.
        out->push_back(kHex[c >> 4]);
        out->push_back(kHex[c & 0xF]);
    }
  }
  out->append(text.data() + run, text.size() - run);
  out->push_back('"');
}

}  // namespace adblock::cosmetic
