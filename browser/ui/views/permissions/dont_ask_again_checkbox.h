// The Widevine prompt's "don't ask again" box: ticking it marks the request
// so that a denial stops further prompts.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_PERMISSIONS_DONT_ASK_AGAIN_CHECKBOX_H_
#define BROWSER_UI_VIEWS_PERMISSIONS_DONT_ASK_AGAIN_CHECKBOX_H_

#include <string>

#include "base/memory/raw_ptr.h"
#include "components/permissions/permission_request.h"
#include "ui/views/controls/button/checkbox.h"

class DontAskAgainCheckbox : public views::Checkbox {
  VIEWS_METADATA("DontAskAgainCheckbox", views::Checkbox)

 public:
  // `request` must outlive the box.
  DontAskAgainCheckbox(std::u16string label,
                       permissions::PermissionRequest* request);
  ~DontAskAgainCheckbox() override;

 private:
  void OnPressed();

  const raw_ptr<permissions::PermissionRequest> request_;
};

#endif  // BROWSER_UI_VIEWS_PERMISSIONS_DONT_ASK_AGAIN_CHECKBOX_H_
