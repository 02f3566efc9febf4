/*
 * Splits a URL's query at "&", drops the pieces whose parameter name counts as tracking, and joins
 * the rest. A name is looked up in three tables in turn: names removed on any site, names removed
 * on listed domains, and names removed unless the URL matches an expression.
 * MaybeApplyQueryStringFilter() first decides whether the request crosses sites and then hands
 * over to ApplyQueryFilter(), which can also be called directly.
 */
#include "components/query_filter/query_filter.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/no_destructor.h"
#include "base/strings/string_split.h"
#include "base/strings/string_util.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "re2/re2.h"
#include "url/gurl.h"

namespace query_filter {

namespace {

// Sorted: searched by binary search.
constexpr auto kTrackingParams = std::to_array<std::string_view>({
    "__hsfp",
    "__hssc",
    "__hstc",
    "__s",
    "_branch_match_id",
    "_branch_referrer",
    "_gl",
    "_hsenc",
    "_kx",
    "_openstat",
    "at_recipient_id",
    "at_recipient_list",
    "bbeml",
    "bsft_clkid",
    "bsft_uid",
    "dclid",
    "et_rid",
    "fb_action_ids",
    "fb_comment_id",
    "fbclid",
    "gbraid",
    "gclid",
    "guce_referrer",
    "guce_referrer_sig",
    "hsCtaTracking",
    "irclickid",
    "mc_eid",
    "ml_subscriber",
    "ml_subscriber_hash",
    "msclkid",
    "mtm_cid",
    "oft_c",
    "oft_ck",
    "oft_d",
    "oft_id",
    "oft_ids",
    "oft_k",
    "oft_lk",
    "oft_sk",
    "oly_anon_id",
    "oly_enc_id",
    "pk_cid",
    "rb_clickid",
    "s_cid",
    "ss_email_id",
    "twclid",
    "unicorn_click_id",
    "vero_conv",
    "vero_id",
    "vgo_ee",
    "wbraid",
    "wickedid",
    "yclid",
    "ymclid",
    "ysclid",
});
// Checks the count, not the order. A new name has to go in at its byte order, where "_" comes
// before lowercase letters (fb_comment_id, then fbclid), or the search can miss it.
static_assert(kTrackingParams.size() == 55);

// Sites whose own share-tracking parameters are removed from their URLs
// only: a photo-sharing network, a microblogging network (two domains) and a
// video-sharing site with its short-link domain.
constexpr std::string_view kPhotoSharingDomains[] = {"instagram.com"};
constexpr std::string_view kMicroblogDomains[] = {"twitter.com", "x.com"};
constexpr std::string_view kVideoSharingDomains[] = {"youtube.com", "youtu.be"};

struct ScopedParam {
  std::string_view name;
  std::span<const std::string_view> domains;
};

const ScopedParam kScopedParams[] = {
    {"igsh", kPhotoSharingDomains}, {"igshid", kPhotoSharingDomains},
    {"ref_src", kMicroblogDomains}, {"ref_url", kMicroblogDomains},
    {"si", kVideoSharingDomains},
};

// Parameters kept when their expression matches somewhere in the URL.
struct ConditionalParam {
  std::string_view name;
  const char* keep_when;
};

constexpr ConditionalParam kConditionalParams[] = {
    {"h_sid", "/email/"},
    {"h_slt", "/email/"},
    {"mkt_tok", "([uU]nsubscribe|emailWebview)"},
};

bool IsTrackingParam(std::string_view name) {
  return std::binary_search(kTrackingParams.begin(), kTrackingParams.end(),
                            name);
}

// The first call compiles the whole table. The array size 3 has to match kConditionalParams: with
// a longer table, an index past 2 would read beyond the cache.
const RE2& ConditionRegex(size_t index) {
  // Compiled on first need, once per expression.
  static base::NoDestructor<std::array<std::unique_ptr<RE2>, 3>> cache([] {
    std::array<std::unique_ptr<RE2>, 3> regexes;
    for (size_t i = 0; i < regexes.size(); ++i) {
      regexes[i] = std::make_unique<RE2>(kConditionalParams[i].keep_when);
    }
    return regexes;
  }());
  return *(*cache)[index];
}

bool ShouldRemove(const GURL& url, std::string_view name) {
  if (IsTrackingParam(name)) {
    return true;
  }
  for (const ScopedParam& scoped : kScopedParams) {
    if (scoped.name != name) {
      continue;
    }
    // DomainIs() also accepts subdomains, so "si" is removed on the mobile subdomain of a listed
    // site but stays on an unlisted one.
    for (std::string_view domain : scoped.domains) {
      if (url.DomainIs(domain)) {
        return true;
      }
    }
    // The first entry with this name decides, so a name needs all its domains in one entry.
    return false;
  }
  for (size_t i = 0; i < std::size(kConditionalParams); ++i) {
    if (kConditionalParams[i].name == name) {
      // The expression is tried on the full URL, query included: h_sid stays when the path is
      // /email/a and goes when it is /shop, unless the query itself holds "/email/".
      return !RE2::PartialMatch(url.spec(), ConditionRegex(i));
    }
  }
  return false;
}

// The parameter name of a query piece, or nothing when the piece has no
// value ("name", "name=", "=value").
std::optional<std::string_view> NameOfPieceWithValue(std::string_view piece) {
  // Dropping empty parts leaves a single part for "gclid=", which is then kept; "gclid=a=b" gives
  // three and is still named gclid.
  std::vector<std::string_view> parts = base::SplitStringPiece(
      piece, "=", base::KEEP_WHITESPACE, base::SPLIT_WANT_NONEMPTY);
  if (parts.size() < 2) {
    return std::nullopt;
  }
  return parts[0];
}

}  // namespace

std::optional<GURL> ApplyQueryFilter(const GURL& url) {
  std::string_view query = url.query_piece();
  if (!url.has_query() || query.empty()) {
    return std::nullopt;
  }
  // Holds views into `url`, which has to outlive it. Empty pieces are kept as well:
  // "a=1&gclid=5&&b=2" becomes "a=1&&b=2".
  std::vector<std::string_view> kept;
  bool removed = false;
  for (std::string_view piece : base::SplitStringPiece(
           query, "&", base::KEEP_WHITESPACE, base::SPLIT_WANT_ALL)) {
    std::optional<std::string_view> name = NameOfPieceWithValue(piece);
    if (name && ShouldRemove(url, *name)) {
      removed = true;
      continue;
    }
    kept.push_back(piece);
  }
  if (!removed) {
    return std::nullopt;
  }
  std::string new_query = base::JoinString(kept, "&");
  GURL::Replacements replacements;
  // Setting an empty query would leave a bare "?". `new_query` has to live until
  // ReplaceComponents(), as the replacements only point to it.
  if (new_query.empty()) {
    replacements.ClearQuery();
  } else {
    replacements.SetQueryStr(new_query);
  }
  return url.ReplaceComponents(replacements);
}

std::optional<GURL> MaybeApplyQueryStringFilter(const GURL& initiator_url,
                                                const GURL& redirect_source_url,
                                                const GURL& request_url,
                                                std::string_view request_method,
                                                bool internal_redirect) {
  using net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES;
  using net::registry_controlled_domains::SameDomainOrHost;
  if (!request_url.has_query() || request_method != "GET") {
    return std::nullopt;
  }
  // A redirect is judged by its source, not its initiator: a request from site A that site B
  // redirects back to A is still filtered. With neither URL valid the request is filtered too.
  if (redirect_source_url.is_valid()) {
    if (internal_redirect || SameDomainOrHost(redirect_source_url, request_url,
                                              INCLUDE_PRIVATE_REGISTRIES)) {
      return std::nullopt;
    }
  } else if (initiator_url.is_valid() &&
             SameDomainOrHost(initiator_url, request_url,
                              INCLUDE_PRIVATE_REGISTRIES)) {
    return std::nullopt;
  }
  return ApplyQueryFilter(request_url);
}

}  // namespace query_filter
