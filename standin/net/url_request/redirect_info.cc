/*
 * Works out what the request after a redirect carries. ComputeRedirectInfo settles the method and
 * URL first, then the referrer policy, which ParseReferrerPolicyHeader may replace from the
 * response, and last the referrer, since ComputeReferrerForPolicy needs both the final policy and
 * the new URL. Nothing here keeps state: a result depends on the arguments alone.
 */
#include "net/url_request/redirect_info.h"

#include <utility>

#include "base/strings/string_util.h"
#include "url/origin.h"

namespace net {

using network::mojom::ReferrerPolicy;

namespace {

// True for https to http, false for http to http: a request that was not encrypted has nothing to
// lose.
bool IsDowngrade(const GURL& from, const GURL& to) {
  return from.SchemeIsCryptographic() && !to.SchemeIsCryptographic();
}

// The referrer without fragment and credentials.
GURL StrippedReferrer(const GURL& referrer) {
  GURL::Replacements replacements;
  replacements.ClearRef();
  replacements.ClearUsername();
  replacements.ClearPassword();
  return referrer.ReplaceComponents(replacements);
}

// Also lowers the case, so that header tokens match however they are written: " Origin " becomes
// "origin".
std::string TrimSpaces(std::string_view text) {
  const size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) {
    return std::string();
  }
  const size_t end = text.find_last_not_of(" \t");
  return base::ToLowerASCII(text.substr(begin, end - begin + 1));
}

}  // namespace

GURL ComputeReferrerForPolicy(ReferrerPolicy policy,
                              const GURL& referrer,
                              const GURL& destination) {
  // Only web pages are named as referrers: an invalid URL or one of another scheme gives none,
  // even under kAlways.
  if (!referrer.is_valid() || !referrer.SchemeIsHTTPOrHTTPS()) {
    return GURL();
  }
  const GURL full = StrippedReferrer(referrer);
  const GURL origin = referrer.DeprecatedGetOriginAsURL();
  const bool same_origin =
      url::Origin::Create(referrer).IsSameOriginWith(destination);
  const bool downgrade = IsDowngrade(referrer, destination);
  switch (policy) {
    case ReferrerPolicy::kAlways:
      return full;
    case ReferrerPolicy::kNoReferrerWhenDowngrade:
      return downgrade ? GURL() : full;
    case ReferrerPolicy::kNever:
      return GURL();
    case ReferrerPolicy::kOrigin:
      return origin;
    case ReferrerPolicy::kOriginWhenCrossOrigin:
      return same_origin ? full : origin;
    case ReferrerPolicy::kSameOrigin:
      return same_origin ? full : GURL();
    case ReferrerPolicy::kStrictOrigin:
      return downgrade ? GURL() : origin;
    case ReferrerPolicy::kDefault:
    case ReferrerPolicy::kStrictOriginWhenCrossOrigin:
      // Tested before the origin: a downgrade changes the scheme, so it is cross-origin and would
      // otherwise send the origin.
      if (downgrade) {
        return GURL();
      }
      return same_origin ? full : origin;
  }
  return GURL();
}

std::optional<ReferrerPolicy> ParseReferrerPolicyHeader(
    std::string_view value) {
  static constexpr std::pair<std::string_view, ReferrerPolicy> kTokens[] = {
      {"no-referrer", ReferrerPolicy::kNever},
      {"no-referrer-when-downgrade", ReferrerPolicy::kNoReferrerWhenDowngrade},
      {"origin", ReferrerPolicy::kOrigin},
      {"origin-when-cross-origin", ReferrerPolicy::kOriginWhenCrossOrigin},
      {"same-origin", ReferrerPolicy::kSameOrigin},
      {"strict-origin", ReferrerPolicy::kStrictOrigin},
      {"strict-origin-when-cross-origin",
       ReferrerPolicy::kStrictOriginWhenCrossOrigin},
      {"unsafe-url", ReferrerPolicy::kAlways},
  };
  std::optional<ReferrerPolicy> policy;
  size_t start = 0;
  // The last token ends at value.size(), which puts start one past it and ends the loop. An empty
  // value gives one empty token, which matches nothing.
  while (start <= value.size()) {
    size_t comma = value.find(',', start);
    if (comma == std::string_view::npos) {
      comma = value.size();
    }
    const std::string token = TrimSpaces(value.substr(start, comma - start));
    for (const auto& [name, known] : kTokens) {
      if (token == name) {
        // The scan goes on after a match, so a later known token overrides an earlier one and an
        // unknown one changes nothing: "no-referrer, origin, foo" gives kOrigin.
        policy = known;
      }
    }
    start = comma + 1;
  }
  return policy;
}

// static
RedirectInfo RedirectInfo::ComputeRedirectInfo(
    std::string_view original_method,
    const GURL& original_url,
    ReferrerPolicy original_referrer_policy,
    const GURL& original_referrer,
    int http_status_code,
    const GURL& new_location,
    const std::optional<std::string>& referrer_policy_header) {
  RedirectInfo info;
  info.status_code = http_status_code;
  info.new_method = std::string(original_method);
  // 303 turns everything but HEAD into GET; 301 and 302 turn POST into GET,
  // as browsers always have.
  if ((http_status_code == 303 && original_method != "HEAD") ||
      ((http_status_code == 301 || http_status_code == 302) &&
       original_method == "POST")) {
    info.new_method = "GET";
  }
  info.new_url = new_location;
  // A fragment survives the redirect unless the location brings its own: a request for /a#x sent
  // to /b goes on to /b#x, and one sent to /b#y keeps y.
  if (!original_url.ref().empty() && new_location.is_valid() &&
      new_location.ref().empty()) {
    GURL::Replacements keep_fragment;
    keep_fragment.SetRefStr(original_url.ref());
    info.new_url = new_location.ReplaceComponents(keep_fragment);
  }
  info.new_referrer_policy = original_referrer_policy;
  if (referrer_policy_header) {
    // A header without a known token leaves the request's own policy in force.
    if (auto parsed = ParseReferrerPolicyHeader(*referrer_policy_header)) {
      info.new_referrer_policy = *parsed;
    }
  }
  const GURL referrer = ComputeReferrerForPolicy(
      info.new_referrer_policy, original_referrer, info.new_url);
  info.new_referrer = referrer.is_valid() ? referrer.spec() : std::string();
  return info;
}

}  // namespace net
