// Feeds each rule-file parser of the navigation-privacy features, and the
// URL patterns they are made of. The first byte picks the parser; the rest is
// the file text. Parsed rules are applied to a few URLs, so a rule that
// parses but cannot be applied safely is found too.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/logging.h"
#include "components/debounce/core/browser/debounce_rule.h"
#include "components/https_upgrade_exceptions/browser/https_upgrade_exceptions_service.h"
#include "components/pelva_palisar/browser/adblock_stub_response.h"
#include "components/pelva_palisar/browser/filter_list_catalog_entry.h"
#include "components/query_filter/query_filter.h"
#include "components/request_otr/browser/request_otr_service.h"
#include "components/url_sanitizer/browser/url_sanitizer_service.h"
#include "extensions/common/url_pattern.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/public/mojom/url_response_head.mojom.h"
#include "url/gurl.h"

namespace {

// Returns one of four fixed URLs, built on first use and shared by later calls. The index wraps,
// so callers may pass any number: 6 gives 6 % 4 = 2, the third URL.
const GURL& Probe(size_t i) {
  static const GURL kProbes[] = {
      GURL("https://www.tracker-click.com/r?url=https%3A%2F%2Fshop.org%2F"),
      GURL("https://go.linkwrap.org/out/https%3A%2F%2Fdest.org%2Fp"),
      GURL("http://a.b.example.com./x?fbclid=1&q=2#f"),
      GURL("https://192.168.0.1:8443/a/b?c"),
  };
  return kProbes[i % std::size(kProbes)];
}

void FuzzDebounce(std::string_view text) {
  auto config = debounce::ParseDebounceConfig(text);
  // A config that fails to parse leaves no rules to apply, which is a normal outcome for arbitrary
  // text.
  if (!config.has_value()) {
    return;
  }
  for (const auto& rule : config->rules) {
    for (size_t i = 0; i < 4; ++i) {
      // A fresh target for each probe keeps one rule's output from reaching the next call. The
      // result is not inspected; the call only has to finish cleanly.
      GURL target;
      rule->Apply(Probe(i), &target, /*prefs=*/nullptr);
    }
  }
}

void FuzzSanitizer(std::string_view text) {
  // The two files are split at the first NUL.
  size_t split = text.find('\0');
  // Without a NUL, substr(0, npos) takes the whole text and the second file is empty. "ab\0cd"
  // gives "ab" and "cd"; any later NUL stays in the second part.
  url_sanitizer::URLSanitizerRawConfig raw{
      std::string(text.substr(0, split)),
      split == std::string_view::npos ? std::string()
                                      : std::string(text.substr(split + 1))};
  url_sanitizer::URLSanitizerService service;
  // The rules must be in place before the probes are sanitized, and the service is local, so none
  // carry over to the next input.
  service.ApplyConfig(url_sanitizer::ParseURLSanitizerConfig(raw));
  for (size_t i = 0; i < 4; ++i) {
    service.SanitizeURL(Probe(i));
  }
}

void FuzzRequestOTR(std::string_view text) {
  // A new service for each input makes a finding depend on that input alone.
  request_otr::RequestOTRService service;
  service.ApplyConfig(text);
  for (size_t i = 0; i < 4; ++i) {
    service.ShouldOfferOTR(Probe(i));
  }
}

void FuzzHttpsUpgradeExceptions(std::string_view text) {
  https_upgrade_exceptions::HttpsUpgradeExceptionsService service;
  // The text is loaded as the exception data before the lookups below, so they run against it.
  service.OnDATFileDataReady(std::string(text));
  for (size_t i = 0; i < 4; ++i) {
    service.CanUpgradeToHTTPS(Probe(i));
  }
}

void FuzzStubResponse(std::string_view text) {
  // Accept header, NUL, data URL.
  size_t split = text.find('\0');
  network::ResourceRequest request;
  request.headers.SetHeader("Accept", text.substr(0, split));
  // Stays unset when there is no NUL, which differs from a NUL at the very end: that one gives a
  // data URL that is present but empty.
  std::optional<std::string> data_url;
  if (split != std::string_view::npos) {
    data_url = std::string(text.substr(split + 1));
  }
  network::mojom::URLResponseHead head;
  std::string body;
  pelva_palisar::MakeStubResponse(data_url, request, &head, &body);
}

void FuzzURLPattern(std::string_view text) {
  // Pattern, NUL, URL.
  size_t split = text.find('\0');
  URLPattern pattern(URLPattern::SCHEME_HTTP | URLPattern::SCHEME_HTTPS |
                     URLPattern::SCHEME_FILE);
  // Text that is not a pattern ends here, since the round trip below only holds for a parsed one.
  if (pattern.Parse(text.substr(0, split)) !=
      URLPattern::ParseResult::kSuccess) {
    return;
  }
  // Built with the same scheme mask, so that the comparison below tests the text round trip and
  // not a difference in allowed schemes.
  URLPattern reparsed(pattern.valid_schemes());
  // The canonical text parses to the same pattern.
  CHECK(reparsed.Parse(pattern.GetAsString()) ==
        URLPattern::ParseResult::kSuccess)
      << pattern.GetAsString();
  CHECK(reparsed == pattern);
  GURL url = split == std::string_view::npos ? Probe(text.size())
                                             : GURL(text.substr(split + 1));
  CHECK_EQ(pattern.MatchesURL(url), reparsed.MatchesURL(url));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The static initializer runs the lambda once, on the first input, so the log level is not set
  // again on later ones.
  static const bool quiet = [] {
    logging::SetMinLogLevel(logging::LOGGING_FATAL);
    return true;
  }();
  (void)quiet;
  if (size < 1) {
    return 0;
  }
  // Skips the selector byte; a one-byte input gives its parser empty text.
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // The remainder covers cases 0 to 7, so every first byte reaches a parser; 9, for instance,
  // selects the debounce rules.
  switch (data[0] % 8) {
    case 0:
      pelva_palisar::FilterListCatalogFromJSON(text);
      break;
    case 1:
      FuzzDebounce(text);
      break;
    case 2:
      FuzzSanitizer(text);
      break;
    case 3:
      FuzzHttpsUpgradeExceptions(text);
      break;
    case 4:
      FuzzRequestOTR(text);
      break;
    case 5:
      FuzzStubResponse(text);
      break;
    case 6:
      FuzzURLPattern(text);
      break;
    case 7:
      // No returned URL is accepted, but one that is returned must be valid, even when the input
      // text was not a proper URL.
      if (auto url = query_filter::ApplyQueryFilter(GURL(text))) {
        CHECK(url->is_valid());
      }
      break;
  }
  return 0;
}
