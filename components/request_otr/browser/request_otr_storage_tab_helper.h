// A tab's request-OTR state: whether the user chose, in this tab, to browse
// the site off the record (with the tab's hold on the site's first-party
// ephemeral storage), and the interstitial's marks. It exists only
// while "PelvaRequestOTRTab" is on; made on first use, it dies with the tab.
//
//   if (RequestOTRTabStorage* storage = GetOrCreateRequestOTRTabStorage(tab))
//     storage->set_requested_otr(true);
//   RequestOTRTabStorage::FromWebContents(tab);  // null until then
//
// Threading: the UI thread.

#ifndef COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_STORAGE_TAB_HELPER_H_
#define COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_STORAGE_TAB_HELPER_H_

#include <utility>

#include "base/memory/scoped_refptr.h"
#include "components/pelva_palisar/browser/first_party_ephemeral_storage_scope.h"
#include "content/public/browser/web_contents_user_data.h"

namespace request_otr {

class RequestOTRTabStorage
    : public content::WebContentsUserData<RequestOTRTabStorage> {
 public:
  RequestOTRTabStorage(const RequestOTRTabStorage&) = delete;
  RequestOTRTabStorage& operator=(const RequestOTRTabStorage&) = delete;
  ~RequestOTRTabStorage() override;

  // The user has just chosen for this tab: the next navigation goes through
  // unchecked.
  bool decided() const { return decided_; }
  void set_decided(bool decided) { decided_ = decided; }
  // The interstitial has been shown in this tab (never cleared).
  bool interstitial_shown() const { return interstitial_shown_; }
  void set_interstitial_shown() { interstitial_shown_ = true; }
  // The tab browses off the record.
  bool requested_otr() const { return requested_otr_; }
  void set_requested_otr(bool requested_otr) { requested_otr_ = requested_otr; }
  // The tab's hold on 1PES for the site it opened off the record; replaced
  // by the next such choice, released with the tab or on leaving the mode.
  pelva_palisar::FirstPartyEphemeralStorageScope* scope() const {
    return scope_.get();
  }
  void set_scope(
      scoped_refptr<pelva_palisar::FirstPartyEphemeralStorageScope> scope) {
    scope_ = std::move(scope);
  }

 private:
  friend class content::WebContentsUserData<RequestOTRTabStorage>;
  explicit RequestOTRTabStorage(content::WebContents* contents);

  bool decided_ = false;
  bool interstitial_shown_ = false;
  bool requested_otr_ = false;
  scoped_refptr<pelva_palisar::FirstPartyEphemeralStorageScope> scope_;

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

// The tab's storage, made on first use; null while "PelvaRequestOTRTab" is
// off.
RequestOTRTabStorage* GetOrCreateRequestOTRTabStorage(
    content::WebContents* contents);

}  // namespace request_otr

#endif  // COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_STORAGE_TAB_HELPER_H_
