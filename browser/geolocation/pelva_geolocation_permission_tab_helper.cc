#include "browser/geolocation/pelva_geolocation_permission_tab_helper.h"

PelvaGeolocationPermissionTabHelper::PelvaGeolocationPermissionTabHelper(
    content::WebContents* contents)
    : content::WebContentsObserver(contents),
      content::WebContentsUserData<PelvaGeolocationPermissionTabHelper>(
          *contents) {}

PelvaGeolocationPermissionTabHelper::~PelvaGeolocationPermissionTabHelper() =
    default;

void PelvaGeolocationPermissionTabHelper::PrimaryPageChanged(
    content::Page& page) {
  high_accuracy_wanted_ = false;
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(PelvaGeolocationPermissionTabHelper);
