#include "components/adblock_engine/parser/scriptlet_arguments.h"

#include "components/adblock_engine/internal/unicode.h"

namespace adblock::cosmetic {
namespace {

constexpr size_t kNpos = std::string_view::npos;

// Index of the first `delimiter` in `text` that follows an even run of
// backslashes (none counts), or kNpos. Sets `*escaped` when a `delimiter`
// after an odd run was passed over. One forward pass: the run length is
// carried along, never counted back. `delimiter` is never a backslash.
size_t FindUnescaped(std::string_view text, char delimiter, bool* escaped) {
  size_t backslashes = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == delimiter) {
      if (backslashes % 2 == 0)
        return i;
      *escaped = true;
    }
    backslashes = c == '\\' ? backslashes + 1 : 0;
  }
  return kNpos;
}

// "\," becomes ","; a backslash before anything else stays with it (so "\\"
// stays two backslashes); a backslash at the very end is dropped.
std::string Unescape(std::string_view arg) {
  std::string out;
  out.reserve(arg.size());
  for (size_t i = 0; i < arg.size(); ++i) {
    if (arg[i] != '\\') {
      out.push_back(arg[i]);
      continue;
    }
    if (i + 1 == arg.size())
      break;
    const char next = arg[++i];
    if (next != ',')
      out.push_back('\\');
    out.push_back(next);
  }
  return out;
}

bool IsQuote(char c) {
  return c == '"' || c == '\'' || c == '`';
}

}  // namespace

std::optional<std::vector<std::string>> SplitScriptletArguments(
    std::string_view text) {
  std::vector<std::string> args;
  while (true) {
    text = internal::TrimWhiteSpaceStart(text);
    if (text.empty())
      return args;
    bool escaped = false;
    std::string_view arg;
    if (IsQuote(text[0])) {
      const std::string_view rest = text.substr(1);
      const size_t close = FindUnescaped(rest, text[0], &escaped);
      if (close == kNpos)
        return std::nullopt;
      arg = rest.substr(0, close);
      text = internal::TrimWhiteSpaceStart(rest.substr(close + 1));
      if (!text.empty()) {
        if (text[0] != ',')
          return std::nullopt;
        text.remove_prefix(1);
      }
    } else {
      const size_t comma = FindUnescaped(text, ',', &escaped);
      arg = internal::TrimWhiteSpaceEnd(text.substr(0, comma));
      text = comma == kNpos ? std::string_view() : text.substr(comma + 1);
    }
    args.push_back(escaped ? Unescape(arg) : std::string(arg));
  }
}

}  // namespace adblock::cosmetic
