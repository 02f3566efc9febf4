// Remembers, per tab, whether the page's location requests want high
// accuracy, as its frames report it, so that the permission prompt can say
// more about what macOS will give. A new primary page forgets it.
//
//   PelvaGeolocationPermissionTabHelper::CreateForWebContents(contents);
//   helper->SetHighAccuracyWanted(true);
//
// Threading: the UI thread.

#ifndef BROWSER_GEOLOCATION_PELVA_GEOLOCATION_PERMISSION_TAB_HELPER_H_
#define BROWSER_GEOLOCATION_PELVA_GEOLOCATION_PERMISSION_TAB_HELPER_H_

#include "components/permissions/common/pelva_geolocation_permission.mojom.h"
#include "content/public/browser/web_contents_observer.h"
#include "content/public/browser/web_contents_user_data.h"

class PelvaGeolocationPermissionTabHelper
    : public content::WebContentsObserver,
      public geolocation::mojom::PelvaGeolocationPermission,
      public content::WebContentsUserData<PelvaGeolocationPermissionTabHelper> {
 public:
  PelvaGeolocationPermissionTabHelper(
      const PelvaGeolocationPermissionTabHelper&) = delete;
  PelvaGeolocationPermissionTabHelper& operator=(
      const PelvaGeolocationPermissionTabHelper&) = delete;
  ~PelvaGeolocationPermissionTabHelper() override;

  // geolocation::mojom::PelvaGeolocationPermission: what any frame of the
  // tab last reported.
  void SetHighAccuracyWanted(bool wanted) override {
    high_accuracy_wanted_ = wanted;
  }
  bool high_accuracy_wanted() const { return high_accuracy_wanted_; }

  // content::WebContentsObserver:
  void PrimaryPageChanged(content::Page& page) override;

 private:
  friend class content::WebContentsUserData<
      PelvaGeolocationPermissionTabHelper>;
  explicit PelvaGeolocationPermissionTabHelper(content::WebContents* contents);

  bool high_accuracy_wanted_ = false;

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

#endif  // BROWSER_GEOLOCATION_PELVA_GEOLOCATION_PERMISSION_TAB_HELPER_H_
