/*
 * Takes the log one line at a time, strips the logger's decoration and sorts the line by its
 * opening word. Request lines are split into words and must fit the form exactly, while CSP lines
 * are cut only once because a policy contains spaces itself. A line that opens like either kind
 * but fails its checks goes to `malformed`.
 */
#include "browser/net/test/page_load_log.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pelva::test {
namespace {

constexpr std::array<std::string_view, 5> kDecisions = {
    "allowed", "blocked", "stub", "redirected", "static-blocked"};

std::vector<std::string_view> SplitSpaces(std::string_view line) {
  std::vector<std::string_view> words;
  size_t start = 0;
  while (start < line.size()) {
    // The last word has no space after it, so the end falls back to the line's size. In "a  b" the
    // words end at 1 and 4, and the empty stretch at 2 is skipped.
    const size_t end = std::min(line.find(' ', start), line.size());
    if (end > start) {
      words.push_back(line.substr(start, end - start));
    }
    start = end + 1;
  }
  return words;
}

// The message without the logger's "[file(line)] " prefix.
std::string_view Message(std::string_view line) {
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  if (line.starts_with('[')) {
    const size_t end = line.find("] ");
    // A line that opens with a bracket but has no "] " is kept whole.
    if (end != std::string_view::npos) {
      line.remove_prefix(end + 2);
    }
  }
  return line;
}

bool ParseRequest(std::string_view message, LoggedRequest* out) {
  const std::vector<std::string_view> words = SplitSpaces(message);
  if (words.size() < 4 || words[0] != "request") {
    return false;
  }
  bool known = false;
  for (std::string_view decision : kDecisions) {
    known |= words[1] == decision;
  }
  const bool redirected = words[1] == "redirected";
  // A redirect has six words, counting "request" and the arrow; the other decisions have four.
  // `out` is written only after these checks pass.
  if (!known || words.size() != (redirected ? 6u : 4u) ||
      (redirected && words[4] != "->")) {
    return false;
  }
  out->decision = words[1];
  out->type = words[2];
  out->url = words[3];
  out->new_url = redirected ? std::string(words[5]) : std::string();
  return true;
}

}  // namespace

PageLoadLog ParsePageLoadLog(std::string_view text) {
  PageLoadLog log;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string_view message = Message(text.substr(0, end));
    // Steps over the newline too. A last line without one has `end` equal to the size, and the
    // clamp keeps the removal within the text.
    text.remove_prefix(std::min(end + 1, text.size()));
    // The trailing space keeps out lines such as "requests pending: 3".
    if (message.starts_with("request ")) {
      LoggedRequest request;
      if (ParseRequest(message, &request)) {
        log.requests.push_back(std::move(request));
      } else {
        log.malformed.emplace_back(message);
      }
    } else if (message.starts_with("csp ")) {
      const size_t url_end = message.find(' ', 4);
      if (url_end != std::string_view::npos && url_end > 4 &&
          url_end + 1 < message.size()) {
        log.csps.push_back({std::string(message.substr(4, url_end - 4)),
                            std::string(message.substr(url_end + 1))});
      } else {
        log.malformed.emplace_back(message);
      }
    }
  }
  return log;
}

}  // namespace pelva::test
