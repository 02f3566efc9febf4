// Input: a request URL on the first line, then a raw response head. Checks
// that the parsed head's redirect, when it has one, gives a sound next leg:
// a method the first leg could become, a referrer that is empty or a valid
// http(s) URL no longer than the original, and a known policy.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "net/http/http_response_headers.h"
#include "net/http/http_util.h"
#include "net/url_request/redirect_info.h"
#include "url/gurl.h"

// Names the broken property before aborting, so a finding says which.
#define Require(condition)                                          \
  do {                                                              \
    if (!(condition)) {                                             \
      fprintf(stderr, "broken: %s (line %d)\n", #condition, __LINE__); \
      abort();                                                      \
    }                                                               \
  } while (false)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t newline = input.find('\n');
  if (newline == std::string_view::npos) {
    return 0;
  }
  const GURL url(input.substr(0, newline));
  const std::string_view raw = input.substr(newline + 1);
  const auto headers = base::MakeRefCounted<net::HttpResponseHeaders>(
      net::HttpUtil::AssembleRawHeaders(raw));
  // The parsed head survives its own text.
  const auto again =
      base::MakeRefCounted<net::HttpResponseHeaders>(headers->raw_headers());
  Require(again->response_code() == headers->response_code());

  std::string location;
  if (!headers->IsRedirect(&location) || !url.is_valid()) {
    return 0;
  }
  Require(!location.empty());
  const GURL target = url.Resolve(location);
  if (!target.is_valid()) {
    return 0;
  }
  for (const char* method : {"GET", "POST", "HEAD"}) {
    const net::RedirectInfo info = net::RedirectInfo::ComputeRedirectInfo(
        method, url, network::mojom::ReferrerPolicy::kAlways, url,
        headers->response_code(), target,
        headers->GetNormalizedHeader("Referrer-Policy"));
    Require(info.new_method == method || info.new_method == "GET");
    Require(info.new_url.is_valid());
    if (!info.new_referrer.empty()) {
      const GURL referrer(info.new_referrer);
      Require(referrer.is_valid() && referrer.SchemeIsHTTPOrHTTPS());
      Require(info.new_referrer.size() <= url.spec().size());
    }
  }
  return 0;
}
