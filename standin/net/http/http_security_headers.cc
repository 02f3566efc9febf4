/*
 * Parses a Strict-Transport-Security value in one pass over its ";"-separated directives.
 * ParseHSTSHeader cuts out one directive at a time, checks its name as a token, and has ParseValue
 * remove quotes and escapes before ParseMaxAge reads the digits. A syntax error refuses the whole
 * header, even in a directive whose name is unknown. The outputs are written only after the last
 * directive has passed.
 */
#include "net/http/http_security_headers.h"

#include <algorithm>
#include <optional>
#include <string>

namespace net {

namespace {

bool IsLws(char c) {
  return c == ' ' || c == '\t';
}

std::string_view TrimLws(std::string_view text) {
  while (!text.empty() && IsLws(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsLws(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// RFC 7230 token characters.
bool IsTokenChar(char c) {
  if (c >= '0' && c <= '9') {
    return true;
  }
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
    return true;
  }
  return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
  if (text.empty()) {
    return false;
  }
  for (char c : text) {
    if (!IsTokenChar(c)) {
      return false;
    }
  }
  return true;
}

bool EqualsCaseInsensitive(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? a[i] - 'A' + 'a' : a[i];
    char y = b[i] >= 'A' && b[i] <= 'Z' ? b[i] - 'A' + 'a' : b[i];
    if (x != y) {
      return false;
    }
  }
  return true;
}

// A token, or a quoted string without its quotes and escapes; none when
// neither.
std::optional<std::string> ParseValue(std::string_view text) {
  if (text.empty() || text.front() != '"') {
    // An empty text is not a token, so "max-age=" has no value and is refused by the caller.
    return IsToken(text) ? std::optional<std::string>(text) : std::nullopt;
  }
  if (text.size() < 2 || text.back() != '"') {
    return std::nullopt;
  }
  std::string unquoted;
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      return std::nullopt;
    }
    if (c == '\\') {
      // The escaped character must lie before the closing quote. In "a\" with both quotes present,
      // the backslash at index 2 takes the quote at index 3, which leaves nothing to close the
      // string.
      if (++i + 1 >= text.size()) {
        return std::nullopt;
      }
      c = text[i];
    }
    unquoted.push_back(c);
  }
  return unquoted;
}

// Digits only; ages past the limit are the limit.
std::optional<int64_t> ParseMaxAge(std::string_view digits) {
  if (digits.empty()) {
    return std::nullopt;
  }
  int64_t seconds = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    // Growth stops once the limit is reached, so the product stays below ten times the limit and
    // cannot overflow however many digits follow. The loop still runs on, so that a later
    // non-digit is refused.
    if (seconds < kMaxHSTSAgeSecs) {
      seconds = seconds * 10 + (c - '0');
    }
  }
  return std::min(seconds, kMaxHSTSAgeSecs);
}

}  // namespace

bool ParseHSTSHeader(std::string_view value,
                     base::TimeDelta* max_age,
                     bool* include_subdomains) {
  if (value.size() > kMaxHSTSHeaderSize) {
    return false;
  }
  for (char c : value) {
    // The cast matters where char is signed: a byte from 0x80 up would otherwise be negative and
    // count as a control character.
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f) {
      return false;
    }
  }
  std::optional<int64_t> max_age_seconds;
  bool saw_include_subdomains = false;
  while (true) {
    // A ";" inside a quoted value does not end the directive.
    size_t end = 0;
    bool quoted = false;
    for (; end < value.size(); ++end) {
      if (value[end] == '"') {
        quoted = !quoted;
      } else if (value[end] == '\\' && quoted) {
        // Steps over the escaped character, so \" does not close the quotes. A backslash at the
        // very end carries `end` one past the size, which the clamp below brings back.
        ++end;
      } else if (value[end] == ';' && !quoted) {
        break;
      }
    }
    end = std::min(end, value.size());
    std::string_view directive = TrimLws(value.substr(0, end));
    // Empty directives are allowed, so "max-age=10;;" parses like "max-age=10".
    if (!directive.empty()) {
      const size_t equals = directive.find('=');
      std::string_view name = TrimLws(directive.substr(0, equals));
      if (!IsToken(name)) {
        return false;
      }
      // Stays empty when there is no "=", which is how a bare name is told from one with a value
      // in the checks below.
      std::optional<std::string> directive_value;
      if (equals != std::string_view::npos) {
        directive_value = ParseValue(TrimLws(directive.substr(equals + 1)));
        if (!directive_value) {
          return false;
        }
      }
      if (EqualsCaseInsensitive(name, "max-age")) {
        if (max_age_seconds || !directive_value) {
          return false;
        }
        max_age_seconds = ParseMaxAge(*directive_value);
        if (!max_age_seconds) {
          return false;
        }
      } else if (EqualsCaseInsensitive(name, "includesubdomains")) {
        if (saw_include_subdomains || directive_value) {
          return false;
        }
        saw_include_subdomains = true;
      }
    }
    // Reaching the end means no ";" was found. After a trailing ";" the remaining value is empty,
    // and the next round stops here.
    if (end >= value.size()) {
      break;
    }
    value.remove_prefix(end + 1);
  }
  if (!max_age_seconds) {
    return false;
  }
  *max_age = base::Seconds(*max_age_seconds);
  *include_subdomains = saw_include_subdomains;
  return true;
}

}  // namespace net
