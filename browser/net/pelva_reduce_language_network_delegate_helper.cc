/*
 * Chooses an Accept-Language value for a request from the settings of the page it belongs to, not
 * of the host being fetched. A chain of early exits leaves the headers untouched; past it, the
 * value is either fixed or built from the profile's first language plus a drawn suffix. No path
 * pends, so the caller goes straight on to its next callback.
 */
#include "browser/net/pelva_reduce_language_network_delegate_helper.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/strings/string_split.h"
#include "browser/net/pelva_reduce_language_settings.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/pref_names.h"
#include "components/constants/pref_names.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "components/pelva_palisar/core/browser/vremming_session_tokens.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/prefs/pref_service.h"
#include "net/base/net_errors.h"
#include "net/http/http_request_headers.h"
#include "url/gurl.h"

namespace pelva {

namespace {

using pelva_palisar::ControlType;

// Sites that break on a changed header.
constexpr auto& kExceptionHosts = kReduceLanguageExceptionHosts;
// The binary search below needs ascending order; a misplaced host could be missed without any
// error, so the build stops instead.
static_assert(std::ranges::is_sorted(kExceptionHosts));

constexpr const char* kQualitySuffixes[] = {";q=0.5", ";q=0.6", ";q=0.7",
                                            ";q=0.8", ";q=0.9"};
constexpr char kStrictValue[] = "en-US,en;q=0.9";

}  // namespace

int OnBeforeStartTransactionReduceLanguage(
    const pelva_palisar::VremmingSessionTokens* tokens,
    net::HttpRequestHeaders* headers,
    const ResponseCallback& next_callback,
    std::shared_ptr<PelvaRequestInfo> ctx) {
  const GURL& page_url =
      ctx->tab_origin.is_empty() ? ctx->initiator_url : ctx->tab_origin;
  if (page_url.is_empty() || !ctx->browser_context) {
    return net::OK;
  }
  Profile* profile = Profile::FromBrowserContext(ctx->browser_context);
  HostContentSettingsMap* map =
      HostContentSettingsMapFactory::GetForProfile(ctx->browser_context);
  // The order matters: a null map must end the test before GetPelvaPalisarEnabled is given it.
  if (!base::FeatureList::IsEnabled(
          pelva_palisar::features::kPelvaReduceLanguage) ||
      !map || !profile->GetPrefs()->GetBoolean(kReduceLanguageEnabled) ||
      !pelva_palisar::GetPelvaPalisarEnabled(map, page_url)) {
    return net::OK;
  }
  const ControlType control =
      pelva_palisar::GetFingerprintingControlType(map, page_url);
  if (control == ControlType::ALLOW) {
    return net::OK;
  }
  // Whole hosts are compared, so an entry for retailer.example does not cover
  // shop.retailer.example.
  if (std::ranges::binary_search(kExceptionHosts, page_url.host_piece())) {
    return net::OK;
  }
  // A value the page or an extension set is theirs.
  if (headers->HasHeader(kAcceptLanguageHeader)) {
    return net::OK;
  }

  std::string value;
  if (control == ControlType::BLOCK) {
    value = kStrictValue;
  } else {
    const std::string languages =
        profile->GetPrefs()->GetString(prefs::kAcceptLanguages);
    // Without a comma, find gives npos and the whole string is kept: "de-DE,de,en-US,en" gives
    // "de-DE", "fr" stays "fr".
    value = languages.substr(0, languages.find(','));
    const std::vector<std::string> parts = base::SplitString(
        value, "-", base::TRIM_WHITESPACE, base::SPLIT_WANT_NONEMPTY);
    // "de-DE" splits into "de" and "DE" and becomes "de-DE,de"; "fr" equals its only part, so it
    // is not repeated.
    if (!parts.empty() && parts[0] != value) {
      value += "," + parts[0];
    }
    pelva_palisar::VremmingSessionTokens::Generator generator;
    if (tokens && tokens->MakePseudoRandomGeneratorForUrl(
                      page_url, profile->IsOffTheRecord(), &generator)) {
      // A draw of 12 gives 12 % 5 = 2, so ";q=0.7".
      value += kQualitySuffixes[generator() % std::size(kQualitySuffixes)];
    }
  }
  headers->SetHeader(kAcceptLanguageHeader, value);
  ctx->set_headers.insert(kAcceptLanguageHeader);
  return net::OK;
}

}  // namespace pelva
