/*
 * Rewrites CRLF or LF header text as NUL-terminated lines in one pass. Lines are collected first,
 * because a continuation line still has to extend the one before it.
 */
#include "net/http/http_util.h"

#include <algorithm>
#include <vector>

#include "base/strings/string_util.h"

namespace net {

// static
std::string HttpUtil::AssembleRawHeaders(std::string_view input) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < input.size()) {
    size_t end = input.find('\n', start);
    std::string_view line = input.substr(start, end == std::string_view::npos
                                                    ? std::string_view::npos
                                                    : end - start);
    start = end == std::string_view::npos ? input.size() : end + 1;
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    if (line.empty()) {
      if (lines.empty()) {
        continue;
      }
      break;
    }
    // Joining needs two kept lines, so a continuation extends a header but not the first line. An
    // indented line directly after the first is kept as a line of its own.
    if ((line.front() == ' ' || line.front() == '\t') && lines.size() > 1) {
      lines.back().append(" ").append(
          base::TrimWhitespaceASCII(line, base::TRIM_ALL));
      continue;
    }
    // NUL separates lines in the assembled form, so one inside a line
    // would split it differently when read back.
    std::string& kept = lines.emplace_back(line);
    std::replace(kept.begin(), kept.end(), '\0', ' ');
  }
  std::string raw;
  for (const std::string& line : lines) {
    raw.append(line).push_back('\0');
  }
  raw.push_back('\0');
  return raw;
}

}  // namespace net
