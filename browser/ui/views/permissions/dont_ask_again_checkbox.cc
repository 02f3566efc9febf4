/*
 * Copies a tick box's state into a permission request on each press.
 */
#include "browser/ui/views/permissions/dont_ask_again_checkbox.h"

#include "base/functional/bind.h"

DontAskAgainCheckbox::DontAskAgainCheckbox(
    std::u16string label,
    permissions::PermissionRequest* request)
    : views::Checkbox(std::move(label)), request_(request) {
  // The box owns the callback; it never outlives itself.
  SetCallback(base::BindRepeating(&DontAskAgainCheckbox::OnPressed,
                                  base::Unretained(this)));
}

DontAskAgainCheckbox::~DontAskAgainCheckbox() = default;

void DontAskAgainCheckbox::OnPressed() {
  // The state is passed rather than true, so unticking the box takes the mark back.
  request_->set_dont_ask_again(GetChecked());
}
