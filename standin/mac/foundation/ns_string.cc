/*
 * Builds the result in one left-to-right pass, copying the text between placeholders and then the
 * next argument.
 */
#include "mac/foundation/ns_string.h"

std::string NSStringWithFormat(std::string_view format,
                               std::initializer_list<std::string_view> args) {
  std::string out;
  const std::string_view* next = args.begin();
  for (size_t pos = 0;;) {
    size_t at = format.find("%@", pos);
    if (at == std::string_view::npos) {
      out.append(format.substr(pos));
      return out;
    }
    out.append(format.substr(pos, at - pos));
    if (next == args.end()) {
      return out;
    }
    out.append(*next++);
    // Only the format is searched, so a "%@" inside an argument is copied literally.
    pos = at + 2;
  }
}
