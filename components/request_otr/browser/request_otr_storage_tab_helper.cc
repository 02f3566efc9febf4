/*
 * Attaches the request-OTR state to a tab, creating it only on demand and only while the feature
 * is on.
 */
#include "components/request_otr/browser/request_otr_storage_tab_helper.h"

#include "base/feature_list.h"
#include "components/request_otr/browser/request_otr_component_installer.h"

namespace request_otr {

RequestOTRTabStorage::RequestOTRTabStorage(content::WebContents* contents)
    : content::WebContentsUserData<RequestOTRTabStorage>(*contents) {}

RequestOTRTabStorage::~RequestOTRTabStorage() = default;

WEB_CONTENTS_USER_DATA_KEY_IMPL(RequestOTRTabStorage);

RequestOTRTabStorage* GetOrCreateRequestOTRTabStorage(
    content::WebContents* contents) {
  if (!base::FeatureList::IsEnabled(features::kPelvaRequestOTRTab)) {
    return nullptr;
  }
  // Does nothing if the tab already has its storage, so repeated calls keep the marks and the
  // scope.
  RequestOTRTabStorage::CreateForWebContents(contents);
  return RequestOTRTabStorage::FromWebContents(contents);
}

}  // namespace request_otr
