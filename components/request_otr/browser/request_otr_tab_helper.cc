/*
 * Reacts to finished navigations in a tab: for a new document in a main frame it reads the tab's
 * RequestOTRTabStorage record and, while requested_otr() is set, puts a confirm infobar into the
 * tab's infobar manager. The same record answers the history question, so the notice and the
 * skipped history follow one flag. The helper keeps no state of its own.
 */
#include "components/request_otr/browser/request_otr_tab_helper.h"

#include <memory>

#include "base/feature_list.h"
#include "chrome/browser/infobars/confirm_infobar_creator.h"
#include "components/infobars/content/content_infobar_manager.h"
#include "components/request_otr/browser/request_otr_component_installer.h"
#include "components/request_otr/browser/request_otr_infobar_delegate.h"
#include "components/request_otr/browser/request_otr_storage_tab_helper.h"
#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/web_contents.h"

namespace request_otr {

RequestOTRTabHelper::RequestOTRTabHelper(content::WebContents* contents)
    : content::WebContentsObserver(contents),
      content::WebContentsUserData<RequestOTRTabHelper>(*contents) {}

RequestOTRTabHelper::~RequestOTRTabHelper() = default;

// static
void RequestOTRTabHelper::MaybeCreateForWebContents(
    content::WebContents* contents) {
  if (base::FeatureList::IsEnabled(features::kPelvaRequestOTRTab)) {
    CreateForWebContents(contents);
  }
}

void RequestOTRTabHelper::DidFinishNavigation(
    content::NavigationHandle* handle) {
  // Any main frame counts, a prerendered page's too, committed or not.
  if (!handle->IsInMainFrame() || handle->IsSameDocument()) {
    return;
  }
  content::WebContents* contents = &GetWebContents();
  // Makes the record when the tab has none, so after the first counted navigation the tab has one
  // even if it never went off the record.
  RequestOTRTabStorage* storage = GetOrCreateRequestOTRTabStorage(contents);
  if (!storage || !storage->requested_otr()) {
    return;
  }
  infobars::ContentInfoBarManager* manager =
      infobars::ContentInfoBarManager::FromWebContents(contents);
  if (!manager) {
    return;
  }
  // The manager refuses an equal notice: one still shown is kept.
  manager->AddInfoBar(
      CreateConfirmInfoBar(std::make_unique<RequestOTRInfoBarDelegate>()));
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(RequestOTRTabHelper);

bool ShouldSkipHistoryForTab(content::WebContents* contents) {
  // Only looks the record up: a tab without one counts as on the record, and asking creates
  // nothing.
  const RequestOTRTabStorage* storage =
      RequestOTRTabStorage::FromWebContents(contents);
  return storage && storage->requested_otr();
}

}  // namespace request_otr
