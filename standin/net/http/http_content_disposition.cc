#include "net/http/http_content_disposition.h"

#include <algorithm>

#include "base/strings/string_util.h"

namespace net {
namespace {

// A token character of HTTP: visible ASCII other than the separators.
bool IsTokenChar(char c) {
  static constexpr std::string_view kSeparators = "()<>@,;:\\\"/[]?={} \t";
  return c > 0x20 && c < 0x7f && kSeparators.find(c) == std::string_view::npos;
}

}  // namespace

HttpContentDisposition::HttpContentDisposition(
    std::string_view header,
    const std::string& /*referrer_charset*/) {
  std::string_view type = header.substr(0, header.find(';'));
  type = base::TrimWhitespaceASCII(type, base::TRIM_ALL);
  if (type.empty() || !std::ranges::all_of(type, IsTokenChar)) {
    return;
  }
  if (!base::EqualsCaseInsensitiveASCII(type, "inline")) {
    type_ = ATTACHMENT;
  }
}

}  // namespace net
