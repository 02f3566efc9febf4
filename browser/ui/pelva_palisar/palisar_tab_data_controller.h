// The Palisar state of one tab, behind the Palisar panel and button: the
// tab's current site, its Palisar settings in the panel's modes, the
// resources Palisar blocked or allowed once on the current page, and the
// observers told when any of these change. Kept as user data of the tab.
//
//   PalisarTabDataController::CreateForWebContents(contents);
//   auto* data = PalisarTabDataController::FromWebContents(contents);
//   data->SetAdBlockMode(pelva_palisar::mojom::AdBlockMode::STANDARD);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_PELVA_PALISAR_PALISAR_TAB_DATA_CONTROLLER_H_
#define BROWSER_UI_PELVA_PALISAR_PALISAR_TAB_DATA_CONTROLLER_H_

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/observer_list.h"
#include "base/observer_list_types.h"
#include "components/content_settings/core/browser/content_settings_observer.h"
#include "components/favicon/core/favicon_driver_observer.h"
#include "components/pelva_palisar/core/common/pelva_palisar.mojom.h"
#include "content/public/browser/web_contents_observer.h"
#include "content/public/browser/web_contents_user_data.h"
#include "url/gurl.h"

class HostContentSettingsMap;

namespace pelva_palisar {

class PalisarTabDataController
    : public content::WebContentsObserver,
      public content::WebContentsUserData<PalisarTabDataController>,
      public content_settings::Observer,
      public favicon::FaviconDriverObserver {
 public:
  class Observer : public base::CheckedObserver {
   public:
    // One of the five resource lists changed.
    virtual void OnResourcesChanged() {}
    virtual void OnFaviconUpdated() {}
    // The Palisar on/off setting of the tab's site may have changed.
    virtual void OnPalisarEnabledChanged() {}
  };

  // The lists order URLs by their text and hold each once.
  using ResourceList = std::set<GURL>;

  PalisarTabDataController(const PalisarTabDataController&) = delete;
  PalisarTabDataController& operator=(const PalisarTabDataController&) =
      delete;
  ~PalisarTabDataController() override;

  // The last committed entry's virtual URL (or URL); empty without one.
  GURL GetCurrentSiteURL() const;

  bool GetPalisarEnabled() const;
  mojom::AdBlockMode GetAdBlockMode() const;
  mojom::FingerprintMode GetFingerprintMode() const;
  mojom::CookieBlockMode GetCookieBlockMode() const;
  mojom::HttpsUpgradeMode GetHttpsUpgradeMode() const;
  bool GetNoScriptEnabled() const;
  bool GetForgetFirstPartyStorageEnabled() const;
  // The site's Palisar on/off comes from the enterprise policy.
  bool IsPelvaPalisarManaged() const;
  // "chrome://favicon2/?…" for the site; `refresh` adds a time stamp so the
  // panel fetches it anew.
  GURL GetFaviconURL(bool refresh) const;

  // Each writes for the current site and reloads the tab, except the
  // first-party storage switch, which takes effect when the site's last tab
  // closes.
  void SetPalisarEnabled(bool enabled);
  void SetAdBlockMode(mojom::AdBlockMode mode);
  void SetFingerprintMode(mojom::FingerprintMode mode);
  void SetCookieBlockMode(mojom::CookieBlockMode mode);
  void SetHttpsUpgradeMode(mojom::HttpsUpgradeMode mode);
  void SetIsNoScriptEnabled(bool enabled);
  void SetForgetFirstPartyStorageEnabled(bool enabled);
  // Lets the scripts of the given origin or URL texts run once in this tab
  // and reloads it; nothing on a tab without the Palisar host observer.
  void AllowScriptsOnce(const std::vector<std::string>& origins);

  // Reports of the tab's host observer: `block_type` "palisarAds",
  // "httpUpgradableResources", "javascript" or "fingerprintingV2" chooses the
  // list; any other changes none. Observers hear of every report.
  void HandleItemBlocked(std::string_view block_type,
                         std::string_view subresource);
  // Only "javascript"; observers hear only of a script not yet listed.
  void HandleItemAllowedOnce(std::string_view block_type,
                             std::string_view subresource);

  const ResourceList& resource_list_blocked_ads() const {
    return resource_list_blocked_ads_;
  }
  const ResourceList& resource_list_http_redirects() const {
    return resource_list_http_redirects_;
  }
  const ResourceList& resource_list_blocked_js() const {
    return resource_list_blocked_js_;
  }
  const ResourceList& resource_list_allowed_once_js() const {
    return resource_list_allowed_once_js_;
  }
  const ResourceList& resource_list_blocked_fingerprints() const {
    return resource_list_blocked_fingerprints_;
  }

  // REQUIRES: `observer` is not yet added.
  void AddObserver(Observer* observer);
  void RemoveObserver(Observer* observer);

 private:
  friend class content::WebContentsUserData<PalisarTabDataController>;
  explicit PalisarTabDataController(content::WebContents* contents);

  void ReloadWebContents();
  void ClearAllResourcesList();
  void NotifyResourcesChanged();

  // content::WebContentsObserver:
  void DidFinishNavigation(content::NavigationHandle* handle) override;
  void WebContentsDestroyed() override;
  // content_settings::Observer:
  void OnContentSettingChanged(const ContentSettingsPattern& primary_pattern,
                               const ContentSettingsPattern& secondary_pattern,
                               ContentSettingsTypeSet content_type_set) override;
  // favicon::FaviconDriverObserver:
  void OnFaviconUpdated(favicon::FaviconDriver* favicon_driver,
                        NotificationIconType notification_icon_type,
                        const GURL& icon_url,
                        bool icon_url_changed) override;

  content::WebContents* web_contents_;
  base::ObserverList<Observer> observers_;
  ResourceList resource_list_blocked_ads_;
  ResourceList resource_list_http_redirects_;
  ResourceList resource_list_blocked_js_;
  ResourceList resource_list_allowed_once_js_;
  ResourceList resource_list_blocked_fingerprints_;
  // Null once the tab is being destroyed.
  HostContentSettingsMap* host_content_settings_map_;

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

}  // namespace pelva_palisar

#endif  // BROWSER_UI_PELVA_PALISAR_PALISAR_TAB_DATA_CONTROLLER_H_
