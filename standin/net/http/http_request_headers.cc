/*
 * Keeps request headers in one vector of name/value pairs and finds them by a linear scan that
 * ignores ASCII case in names. SetHeader rewrites the value of a name already present instead of
 * adding a second pair, so a name occurs at most once and the first match in GetHeader is the only
 * one.
 */
#include "net/http/http_request_headers.h"

#include <algorithm>

#include "base/strings/string_util.h"

namespace net {

HttpRequestHeaders::HttpRequestHeaders() = default;
HttpRequestHeaders::HttpRequestHeaders(const HttpRequestHeaders&) = default;
HttpRequestHeaders::HttpRequestHeaders(HttpRequestHeaders&&) noexcept = default;
HttpRequestHeaders& HttpRequestHeaders::operator=(const HttpRequestHeaders&) =
    default;
HttpRequestHeaders& HttpRequestHeaders::operator=(
    HttpRequestHeaders&&) noexcept = default;
HttpRequestHeaders::~HttpRequestHeaders() = default;

bool HttpRequestHeaders::HasHeader(std::string_view name) const {
  return GetHeader(name).has_value();
}

std::optional<std::string> HttpRequestHeaders::GetHeader(
    std::string_view name) const {
  for (const auto& [key, value] : headers_) {
    if (base::EqualsCaseInsensitiveASCII(key, name)) {
      return value;
    }
  }
  return std::nullopt;
}

void HttpRequestHeaders::SetHeader(std::string_view name,
                                   std::string_view value) {
  for (auto& [key, old_value] : headers_) {
    if (base::EqualsCaseInsensitiveASCII(key, name)) {
      // Only the value changes: setting "accept" and later "ACCEPT" leaves one pair, still spelled
      // "accept" and in its first place.
      old_value = std::string(value);
      return;
    }
  }
  headers_.emplace_back(std::string(name), std::string(value));
}

void HttpRequestHeaders::RemoveHeader(std::string_view name) {
  std::erase_if(headers_, [name](const auto& header) {
    return base::EqualsCaseInsensitiveASCII(header.first, name);
  });
}

}  // namespace net
