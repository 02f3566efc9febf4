// How a filter-list text is cut into lines: a line ends at "\n", and a "\r"
// right before that "\n" goes with it; a last piece without "\n" is a line
// too, while a text that ends with "\n" has no empty line after it. A "\r"
// not followed by "\n" stays in its line.
//
// Pure; allocates nothing.

#ifndef COMPONENTS_ADBLOCK_ENGINE_PARSER_LIST_LINES_H_
#define COMPONENTS_ADBLOCK_ENGINE_PARSER_LIST_LINES_H_

#include <string_view>

namespace adblock {

// Calls `fn` with each line of `text` in order, until `fn` returns false.
// The lines view `text`.
template <typename Fn>
void ForEachListLine(std::string_view text, Fn fn) {
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    if (nl == std::string_view::npos) {
      text = {};
    } else {
      text.remove_prefix(nl + 1);
      if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    }
    if (!fn(line))
      return;
  }
}

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_PARSER_LIST_LINES_H_
