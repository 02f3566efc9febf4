/*
 * Edits and reads URL query strings and recognises hosts that mean the local machine. The editing
 * functions build a whole new query and hand it to WithQuery, which returns a new URL. Reading
 * goes through QueryIterator, whose constructor already parses the first pair, so callers test
 * IsAtEnd before each access and call Advance between pairs.
 */
#include "net/base/url_util.h"

#include "base/check.h"
#include "base/strings/string_util.h"
#include "net/base/escape.h"

namespace net {
namespace {

// The separator and special-character rules let a URL carried inside a value come back whole;
// without them %2F and %26 would stay escaped.
constexpr UnescapeRule::Type kQueryValueRules =
    UnescapeRule::SPACES | UnescapeRule::PATH_SEPARATORS |
    UnescapeRule::URL_SPECIAL_CHARS_EXCEPT_PATH_SEPARATORS |
    UnescapeRule::REPLACE_PLUS_WITH_SPACE;

GURL WithQuery(const GURL& url, std::string_view query) {
  GURL::Replacements replacements;
  // The replacement only refers to the characters of `query`, which must stay alive until
  // ReplaceComponents has built the new URL.
  replacements.SetQueryStr(query);
  return url.ReplaceComponents(replacements);
}

}  // namespace

GURL AppendQueryParameter(const GURL& url,
                          std::string_view name,
                          std::string_view value) {
  std::string query(url.query_piece());
  if (!query.empty()) {
    query.push_back('&');
  }
  query.append(EscapeQueryParamValue(name, true));
  query.push_back('=');
  query.append(EscapeQueryParamValue(value, true));
  return WithQuery(url, query);
}

GURL AppendOrReplaceQueryParameter(const GURL& url,
                                   std::string_view name,
                                   std::optional<std::string_view> value) {
  const std::string key = EscapeQueryParamValue(name, true);
  std::string pair;
  if (value) {
    pair = key + "=" + EscapeQueryParamValue(*value, true);
  }
  std::string query;
  bool replaced = false;
  auto append = [&query](std::string_view part) {
    if (!query.empty()) {
      query.push_back('&');
    }
    query.append(part);
  };
  std::string_view rest = url.query_piece();
  while (!rest.empty()) {
    size_t end = rest.find('&');
    std::string_view part = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view()
                                         : rest.substr(end + 1);
    if (part.empty()) {
      continue;
    }
    // Both sides are escaped text, so an existing a%20b does not match the name "a b", whose key
    // is a+b. A matching part that takes neither branch is dropped: later duplicates, or every
    // match when `value` is null.
    if (part.substr(0, part.find('=')) != key) {
      append(part);
    } else if (value && !replaced) {
      append(pair);
      replaced = true;
    }
  }
  if (value && !replaced) {
    append(pair);
  }
  return WithQuery(url, query);
}

QueryIterator::QueryIterator(const GURL& url) : query_(url.query_piece()) {
  ParsePair();
}

QueryIterator::~QueryIterator() = default;

void QueryIterator::ParsePair() {
  // The cached decoded value belongs to the previous pair, so it goes first. For a=1&&b=2 the
  // first call leaves next_ at 3, on a separator; the second skips to 5 and reads b=2.
  unescaped_value_.reset();
  while (next_ < query_.size() && query_[next_] == '&') {
    ++next_;
  }
  if (next_ >= query_.size()) {
    at_end_ = true;
    key_ = value_ = std::string_view();
    return;
  }
  size_t end = query_.find('&', next_);
  if (end == std::string_view::npos) {
    end = query_.size();
  }
  std::string_view pair = query_.substr(next_, end - next_);
  size_t eq = pair.find('=');
  key_ = pair.substr(0, eq);
  value_ =
      eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1);
  next_ = end;
}

std::string_view QueryIterator::GetKey() const {
  DCHECK(!at_end_);
  return key_;
}

std::string_view QueryIterator::GetValue() const {
  DCHECK(!at_end_);
  return value_;
}

const std::string& QueryIterator::GetUnescapedValue() {
  DCHECK(!at_end_);
  // Decoded on first request and kept until Advance, which invalidates the returned reference.
  if (!unescaped_value_) {
    unescaped_value_ = UnescapeURLComponent(value_, kQueryValueRules);
  }
  return *unescaped_value_;
}

void QueryIterator::Advance() {
  DCHECK(!at_end_);
  ParsePair();
}

// When nothing matches, `*out_value` keeps its old content.
bool GetValueForKeyInQuery(const GURL& url,
                           std::string_view search_key,
                           std::string* out_value) {
  for (QueryIterator it(url); !it.IsAtEnd(); it.Advance()) {
    if (it.GetKey() == search_key) {
      *out_value = it.GetUnescapedValue();
      return true;
    }
  }
  return false;
}

std::string GetHostOrSpecFromURL(const GURL& url) {
  return url.has_host() ? url.host() : url.spec();
}

std::string CanonicalizeHost(std::string_view host, url::CanonHostInfo* info) {
  return url::CanonicalizeStandardHost(host, info);
}

bool HostStringIsLocalhost(std::string_view host) {
  url::CanonHostInfo info;
  std::string canonical = url::CanonicalizeStandardHost(host, &info);
  if (info.family == url::CanonHostInfo::BROKEN) {
    return false;
  }
  if (info.family == url::CanonHostInfo::IPV4) {
    return base::StartsWith(canonical, "127.");
  }
  if (info.family == url::CanonHostInfo::IPV6) {
    return canonical == "[::1]";
  }
  std::string_view name = canonical;
  if (!name.empty() && name.back() == '.') {
    name.remove_suffix(1);
  }
  // The dot in the suffix keeps mylocalhost out.
  return name == "localhost" || base::EndsWith(name, ".localhost");
}

bool IsLocalhost(const GURL& url) {
  return url.is_valid() && url.IsStandard() &&
         HostStringIsLocalhost(url.host_piece());
}

}  // namespace net
