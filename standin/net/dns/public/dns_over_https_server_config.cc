/*
 * Turns a URI template into a server config or rejects it. The template is expanded with empty
 * variables just to test that it yields a valid https URL; on the way the scan notes whether a
 * "dns" variable occurs, which decides between GET and POST.
 */
#include "net/dns/public/dns_over_https_server_config.h"

#include <string_view>
#include <utility>

#include "url/gurl.h"

namespace net {

namespace {

// Expands the template with every variable empty. Sets `has_dns` when an
// expression names the "dns" variable. False on an unclosed or nested brace.
bool ExpandEmpty(std::string_view uri_template,
                 std::string* expanded,
                 bool* has_dns) {
  size_t pos = 0;
  while (pos < uri_template.size()) {
    // Searching for both braces at once exposes a closing brace that comes before any opening one.
    const size_t open = uri_template.find_first_of("{}", pos);
    if (open == std::string_view::npos) {
      expanded->append(uri_template.substr(pos));
      break;
    }
    if (uri_template[open] == '}') {
      return false;
    }
    expanded->append(uri_template.substr(pos, open - pos));
    const size_t close = uri_template.find_first_of("{}", open + 1);
    if (close == std::string_view::npos || uri_template[close] == '{') {
      return false;
    }
    std::string_view expression =
        uri_template.substr(open + 1, close - open - 1);
    // Drops a leading operator so that the names compare bare: "?x,dns" becomes "x,dns".
    if (!expression.empty() &&
        std::string_view("+#./;?&").find(expression.front()) !=
            std::string_view::npos) {
      expression.remove_prefix(1);
    }
    size_t start = 0;
    // For "x,dns", start goes 0, 2, 6 and the loop ends past size 5. The last name has no comma,
    // so the end of the expression stands in for one.
    while (start <= expression.size()) {
      size_t comma = expression.find(',', start);
      if (comma == std::string_view::npos) {
        comma = expression.size();
      }
      if (expression.substr(start, comma - start) == "dns") {
        *has_dns = true;
      }
      start = comma + 1;
    }
    pos = close + 1;
  }
  return true;
}

}  // namespace

// static
std::optional<DnsOverHttpsServerConfig> DnsOverHttpsServerConfig::FromString(
    std::string doh_template,
    Endpoints endpoints) {
  std::string expanded;
  bool has_dns = false;
  if (!ExpandEmpty(doh_template, &expanded, &has_dns)) {
    return std::nullopt;
  }
  const GURL url(expanded);
  if (!url.is_valid() || !url.SchemeIs("https")) {
    return std::nullopt;
  }
  // Stores the template as given, not the expansion, which has lost its variables.
  return DnsOverHttpsServerConfig(std::move(doh_template), !has_dns,
                                  std::move(endpoints));
}

DnsOverHttpsServerConfig::DnsOverHttpsServerConfig(std::string server_template,
                                                   bool use_post,
                                                   Endpoints endpoints)
    : server_template_(std::move(server_template)),
      use_post_(use_post),
      endpoints_(std::move(endpoints)) {}

}  // namespace net
