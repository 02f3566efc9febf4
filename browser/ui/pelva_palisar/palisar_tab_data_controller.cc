/*
 * Translates between the per-site settings of one tab and the modes its panel shows, and collects
 * what was blocked on the page. The getters keep no copy: each reads the settings for the last
 * committed address when called. Most setters write for that address and then reload the tab so
 * that the page is loaded under the new rules. Reports of blocked items go into sets, and
 * observers are told to read them again; committing a new document empties the sets. Settings and
 * favicon changes arrive through two subscriptions that end with the tab.
 */
#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"

#include "base/check.h"
#include "base/metrics/histogram_macros.h"
#include "base/strings/string_number_conversions.h"
#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"
#include "base/time/time.h"
#include "chrome/browser/content_settings/cookie_settings_factory.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "components/content_settings/core/browser/cookie_settings.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/content_settings/core/common/content_settings_pattern.h"
#include "components/content_settings/core/common/content_settings_types.h"
#include "components/favicon/content/content_favicon_driver.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/web_contents.h"
#include "net/base/url_util.h"

namespace pelva_palisar {

namespace {

// These must match the reporter's texts exactly. A report with any other text is put in no list,
// though HandleItemBlocked() still notifies.
constexpr std::string_view kAds = "palisarAds";
constexpr std::string_view kHttpUpgradableResources = "httpUpgradableResources";
constexpr std::string_view kJavaScript = "javascript";
constexpr std::string_view kFingerprintingV2 = "fingerprintingV2";

}  // namespace

// Subscribes to the favicon driver and the settings map where they exist. WebContentsDestroyed()
// is the counterpart that ends both subscriptions.
PalisarTabDataController::PalisarTabDataController(
    content::WebContents* contents)
    : content::WebContentsObserver(contents),
      content::WebContentsUserData<PalisarTabDataController>(*contents),
      web_contents_(contents),
      host_content_settings_map_(
          HostContentSettingsMapFactory::GetForProfile(
              contents->GetBrowserContext())) {
  // A tab set up without a favicon driver simply shows no favicon changes.
  if (auto* driver =
          favicon::ContentFaviconDriver::FromWebContents(web_contents_)) {
    driver->AddObserver(this);
  }
  if (host_content_settings_map_) {
    host_content_settings_map_->AddObserver(this);
  }
}

PalisarTabDataController::~PalisarTabDataController() {
  // Removed as user data while the tab lives, or destroyed with the tab's
  // user data before WebContentsDestroyed(): the map outlives the tab, so
  // stop observing it here in either case.
  WebContentsDestroyed();
}

// Uses the committed entry, so a navigation still under way does not move reads and writes to a
// site that is not shown yet.
GURL PalisarTabDataController::GetCurrentSiteURL() const {
  const content::NavigationEntry* entry =
      web_contents_->GetController().GetLastCommittedEntry();
  return entry ? entry->GetVirtualURL() : GURL();
}

bool PalisarTabDataController::GetPalisarEnabled() const {
  return GetPelvaPalisarEnabled(host_content_settings_map_,
                                GetCurrentSiteURL());
}

// Combines two settings. Allowed ads decide the mode at once, whatever the cosmetic setting says.
// Otherwise cosmetic BLOCK gives AGGRESSIVE and any other cosmetic value gives STANDARD.
mojom::AdBlockMode PalisarTabDataController::GetAdBlockMode() const {
  const GURL url = GetCurrentSiteURL();
  if (GetAdControlType(host_content_settings_map_, url) == ControlType::ALLOW) {
    return mojom::AdBlockMode::ALLOW;
  }
  return GetCosmeticFilteringControlType(host_content_settings_map_, url) ==
                 ControlType::BLOCK
             ? mojom::AdBlockMode::AGGRESSIVE
             : mojom::AdBlockMode::STANDARD;
}

mojom::FingerprintMode PalisarTabDataController::GetFingerprintMode() const {
  switch (GetFingerprintingControlType(host_content_settings_map_,
                                       GetCurrentSiteURL())) {
    case ControlType::ALLOW:
      return mojom::FingerprintMode::ALLOW;
    case ControlType::BLOCK:
      return mojom::FingerprintMode::STRICT;
    // Takes in both DEFAULT and BLOCK_THIRD_PARTY, so a site without a clear choice shows as
    // STANDARD.
    default:
      return mojom::FingerprintMode::STANDARD;
  }
}

mojom::CookieBlockMode PalisarTabDataController::GetCookieBlockMode() const {
  // Holding the reference keeps the cookie settings alive while the raw pointer is in use below.
  scoped_refptr<content_settings::CookieSettings> cookie_settings =
      CookieSettingsFactory::GetForProfile(web_contents_->GetBrowserContext());
  switch (GetCookieControlType(host_content_settings_map_,
                               cookie_settings.get(), GetCurrentSiteURL())) {
    case ControlType::ALLOW:
      return mojom::CookieBlockMode::ALLOW;
    case ControlType::BLOCK:
      return mojom::CookieBlockMode::BLOCKED;
    default:
      return mojom::CookieBlockMode::CROSS_SITE_BLOCKED;
  }
}

// The control type says what happens to plain HTTP, not to the upgrade: ALLOW means upgrades are
// off, and BLOCK means the strict mode.
mojom::HttpsUpgradeMode PalisarTabDataController::GetHttpsUpgradeMode() const {
  switch (GetHttpsUpgradeControlType(host_content_settings_map_,
                                     GetCurrentSiteURL())) {
    case ControlType::ALLOW:
      return mojom::HttpsUpgradeMode::DISABLED;
    case ControlType::BLOCK:
      return mojom::HttpsUpgradeMode::STRICT;
    default:
      return mojom::HttpsUpgradeMode::STANDARD;
  }
}

bool PalisarTabDataController::GetNoScriptEnabled() const {
  return GetNoScriptControlType(host_content_settings_map_,
                                GetCurrentSiteURL()) == ControlType::BLOCK;
}

bool PalisarTabDataController::GetForgetFirstPartyStorageEnabled() const {
  // The namespace is needed: without it the name would resolve to this member, which takes no
  // arguments.
  return pelva_palisar::GetForgetFirstPartyStorageEnabled(
      host_content_settings_map_, GetCurrentSiteURL());
}

// The setting's value is ignored; the lookup is made for `info`, which names the source the value
// came from.
bool PalisarTabDataController::IsPelvaPalisarManaged() const {
  const GURL url = GetCurrentSiteURL();
  content_settings::SettingInfo info;
  host_content_settings_map_->GetWebsiteSetting(
      url, url, ContentSettingsType::PELVA_PALISAR, &info);
  return info.source == content_settings::SettingSource::kPolicy;
}

GURL PalisarTabDataController::GetFaviconURL(bool refresh) const {
  GURL url("chrome://favicon2/");
  url = net::AppendQueryParameter(url, "size", "16");
  url = net::AppendQueryParameter(url, "scaleFactor", "2x");
  url = net::AppendQueryParameter(url, "showFallbackMonogram", "");
  // The page without its file name, query and fragment.
  url = net::AppendQueryParameter(url, "pageUrl",
                                  GetCurrentSiteURL().Resolve(".").spec());
  // The time in milliseconds makes the address differ from earlier ones, so an image cached under
  // an old address is not shown again.
  if (refresh) {
    url = net::AppendQueryParameter(
        url, "v",
        base::NumberToString(
            base::Time::Now().InMillisecondsSinceUnixEpoch()));
  }
  return url;
}

void PalisarTabDataController::SetPalisarEnabled(bool enabled) {
  const GURL url = GetCurrentSiteURL();
  // With a default of ALLOW, switching on removes the site's rule and switching off writes one;
  // with any other default it is the reverse. A site without a rule follows later changes of the
  // default.
  const bool default_enabled =
      host_content_settings_map_->GetDefaultContentSetting(
          ContentSettingsType::PELVA_PALISAR) == CONTENT_SETTING_ALLOW;
  // A site that only repeats the default keeps no rule of its own.
  if (enabled == default_enabled) {
    ResetPelvaPalisarEnabled(host_content_settings_map_, url);
  } else {
    SetPelvaPalisarEnabled(host_content_settings_map_, enabled, url);
  }
  ReloadWebContents();
}

// Splits one mode into the two settings that GetAdBlockMode() joins again. Both are written before
// the single reload, so the page does not load with only half of the change.
void PalisarTabDataController::SetAdBlockMode(mojom::AdBlockMode mode) {
  ControlType cosmetic;
  switch (mode) {
    case mojom::AdBlockMode::AGGRESSIVE:
      cosmetic = ControlType::BLOCK;
      break;
    case mojom::AdBlockMode::STANDARD:
      cosmetic = ControlType::BLOCK_THIRD_PARTY;
      break;
    case mojom::AdBlockMode::ALLOW:
      cosmetic = ControlType::ALLOW;
      break;
    default:
      // Values from outside are checked at the boundary; write nothing rather
      // than guess.
      return;
  }
  const GURL url = GetCurrentSiteURL();
  // STANDARD and AGGRESSIVE both block ads here; only the cosmetic setting tells them apart.
  // AGGRESSIVE, for example, stores BLOCK and BLOCK, while STANDARD stores BLOCK and
  // BLOCK_THIRD_PARTY.
  SetAdControlType(host_content_settings_map_,
                   mode == mojom::AdBlockMode::ALLOW ? ControlType::ALLOW
                                                     : ControlType::BLOCK,
                   url);
  SetCosmeticFilteringControlType(host_content_settings_map_, cosmetic, url);
  ReloadWebContents();
}

void PalisarTabDataController::SetFingerprintMode(
    mojom::FingerprintMode mode) {
  ControlType type;
  switch (mode) {
    case mojom::FingerprintMode::STRICT:
      type = ControlType::BLOCK;
      break;
    // Stored as DEFAULT, where the cookie and HTTPS setters use BLOCK_THIRD_PARTY for their middle
    // mode. GetFingerprintMode() reads either value as STANDARD.
    case mojom::FingerprintMode::STANDARD:
      type = ControlType::DEFAULT;
      break;
    case mojom::FingerprintMode::ALLOW:
      type = ControlType::ALLOW;
      break;
    default:
      return;
  }
  SetFingerprintingControlType(host_content_settings_map_, type,
                               GetCurrentSiteURL());
  ReloadWebContents();
}

void PalisarTabDataController::SetCookieBlockMode(
    mojom::CookieBlockMode mode) {
  ControlType type;
  switch (mode) {
    case mojom::CookieBlockMode::CROSS_SITE_BLOCKED:
      type = ControlType::BLOCK_THIRD_PARTY;
      break;
    case mojom::CookieBlockMode::BLOCKED:
      type = ControlType::BLOCK;
      break;
    case mojom::CookieBlockMode::ALLOW:
      type = ControlType::ALLOW;
      break;
    // An unlisted mode leaves before the write, so neither the setting nor the page changes.
    default:
      return;
  }
  SetCookieControlType(
      host_content_settings_map_,
      Profile::FromBrowserContext(web_contents_->GetBrowserContext())
          ->GetPrefs(),
      type, GetCurrentSiteURL());
  ReloadWebContents();
}

void PalisarTabDataController::SetHttpsUpgradeMode(
    mojom::HttpsUpgradeMode mode) {
  ControlType type;
  switch (mode) {
    case mojom::HttpsUpgradeMode::STRICT:
      type = ControlType::BLOCK;
      break;
    case mojom::HttpsUpgradeMode::STANDARD:
      type = ControlType::BLOCK_THIRD_PARTY;
      break;
    case mojom::HttpsUpgradeMode::DISABLED:
      type = ControlType::ALLOW;
      break;
    // An unlisted mode is not ignored here: it writes DEFAULT and still reloads the tab.
    default:
      type = ControlType::DEFAULT;
      break;
  }
  SetHttpsUpgradeControlType(host_content_settings_map_, type,
                             GetCurrentSiteURL());
  ReloadWebContents();
}

// The switch is about blocking, so "enabled" stores BLOCK for scripts, the one value
// GetNoScriptEnabled() reports as true.
void PalisarTabDataController::SetIsNoScriptEnabled(bool enabled) {
  SetNoScriptControlType(host_content_settings_map_,
                         enabled ? ControlType::BLOCK : ControlType::ALLOW,
                         GetCurrentSiteURL());
  ReloadWebContents();
}

void PalisarTabDataController::SetForgetFirstPartyStorageEnabled(
    bool enabled) {
  pelva_palisar::SetForgetFirstPartyStorageEnabled(
      host_content_settings_map_, enabled, GetCurrentSiteURL());
}

void PalisarTabDataController::AllowScriptsOnce(
    const std::vector<std::string>& origins) {
  auto* observer =
      PelvaPalisarWebContentsObserver::FromWebContents(web_contents_);
  if (!observer) {
    return;
  }
  UMA_HISTOGRAM_BOOLEAN("Pelva.Palisar.AllowScriptOnce", true);
  // The origins must reach the observer before the reload, since it is the reloaded page whose
  // scripts are to run.
  observer->AddScriptsAllowedOnce(origins);
  ReloadWebContents();
}

// Files the address in the list for its type. The same address reported twice leaves one entry but
// notifies twice, as the result of the insertion is not looked at.
void PalisarTabDataController::HandleItemBlocked(
    std::string_view block_type,
    std::string_view subresource) {
  // An invalid URL is still listed, so the panel's count includes it.
  const GURL url(subresource);
  if (block_type == kAds) {
    resource_list_blocked_ads_.insert(url);
  } else if (block_type == kHttpUpgradableResources) {
    resource_list_http_redirects_.insert(url);
  } else if (block_type == kJavaScript) {
    resource_list_blocked_js_.insert(url);
  } else if (block_type == kFingerprintingV2) {
    resource_list_blocked_fingerprints_.insert(url);
  }
  NotifyResourcesChanged();
}

void PalisarTabDataController::HandleItemAllowedOnce(
    std::string_view block_type,
    std::string_view subresource) {
  if (block_type != kJavaScript) {
    return;
  }
  // `second` is true only when the address was not in the set yet, which keeps repeated reports
  // from waking the observers.
  if (resource_list_allowed_once_js_.insert(GURL(subresource)).second) {
    NotifyResourcesChanged();
  }
}

void PalisarTabDataController::AddObserver(Observer* observer) {
  observers_.AddObserver(observer);
}

void PalisarTabDataController::RemoveObserver(Observer* observer) {
  observers_.RemoveObserver(observer);
}

// With the repost check on, reloading a page that came from a submitted form asks the user before
// sending the data again.
void PalisarTabDataController::ReloadWebContents() {
  web_contents_->GetController().Reload(content::ReloadType::NORMAL,
                                        /*check_for_repost=*/true);
}

// Tells no one by itself; the caller notifies once after all five lists are empty.
void PalisarTabDataController::ClearAllResourcesList() {
  resource_list_blocked_ads_.clear();
  resource_list_http_redirects_.clear();
  resource_list_blocked_js_.clear();
  resource_list_allowed_once_js_.clear();
  resource_list_blocked_fingerprints_.clear();
}

void PalisarTabDataController::NotifyResourcesChanged() {
  for (Observer& observer : observers_) {
    observer.OnResourcesChanged();
  }
}

// Only a new document in the tab's main frame starts the lists afresh. Subframe loads, navigations
// that never commit, such as downloads, and moves within the document, such as a changed fragment,
// leave the same page and its lists in place. A reload commits a new document, so it clears them
// too.
void PalisarTabDataController::DidFinishNavigation(
    content::NavigationHandle* handle) {
  if (!handle->IsInPrimaryMainFrame() || !handle->HasCommitted() ||
      handle->IsSameDocument()) {
    return;
  }
  ClearAllResourcesList();
  NotifyResourcesChanged();
}

// Can run twice, once when the tab goes and again from the destructor. Clearing the map pointer
// makes the second run skip a removal already done.
void PalisarTabDataController::WebContentsDestroyed() {
  // During the tab's teardown its user data is no longer found: the driver
  // goes with it and notifies no one.
  if (auto* driver =
          favicon::ContentFaviconDriver::FromWebContents(web_contents_)) {
    driver->RemoveObserver(this);
  }
  if (host_content_settings_map_) {
    host_content_settings_map_->RemoveObserver(this);
    host_content_settings_map_ = nullptr;
  }
}

// Passes on only changes that can affect this tab: the type must be the on/off setting and the
// pattern must cover the current site. A wildcard pattern covers every site, so observers may be
// told although the site's own value stayed the same.
void PalisarTabDataController::OnContentSettingChanged(
    const ContentSettingsPattern& primary_pattern,
    const ContentSettingsPattern& secondary_pattern,
    ContentSettingsTypeSet content_type_set) {
  if (!content_type_set.Contains(ContentSettingsType::PELVA_PALISAR) ||
      !primary_pattern.Matches(GetCurrentSiteURL())) {
    return;
  }
  for (Observer& observer : observers_) {
    observer.OnPalisarEnabledChanged();
  }
}

// The details are dropped; observers get a bare notice and can ask GetFaviconURL() for the address
// to load.
void PalisarTabDataController::OnFaviconUpdated(
    favicon::FaviconDriver* favicon_driver,
    NotificationIconType notification_icon_type,
    const GURL& icon_url,
    bool icon_url_changed) {
  for (Observer& observer : observers_) {
    observer.OnFaviconUpdated();
  }
}

// Defines the key under which the tab stores this object and FromWebContents() finds it.
WEB_CONTENTS_USER_DATA_KEY_IMPL(PalisarTabDataController);

}  // namespace pelva_palisar
