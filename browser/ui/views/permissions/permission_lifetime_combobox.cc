/*
 * A combobox that is its own model: it builds the list of choices once, serves them as items, and
 * passes the selected index on to the delegate's requests.
 */
#include "browser/ui/views/permissions/permission_lifetime_combobox.h"

#include "base/check_op.h"
#include "base/functional/bind.h"

PermissionLifetimeCombobox::PermissionLifetimeCombobox(
    permissions::PermissionPrompt::Delegate* delegate)
    : delegate_(delegate), choices_(permissions::BuildLifetimeChoices()) {
  // `choices_` is already built by now, so the model can answer at once.
  SetModel(this);
  // The combobox owns the callback; it never outlives itself.
  SetCallback(base::BindRepeating(&PermissionLifetimeCombobox::ApplySelection,
                                  base::Unretained(this)));
  // The callback reports later changes; this call records the initial selection.
  ApplySelection();
}

PermissionLifetimeCombobox::~PermissionLifetimeCombobox() = default;

size_t PermissionLifetimeCombobox::GetItemCount() const {
  return choices_.size();
}

std::u16string PermissionLifetimeCombobox::GetItemAt(size_t index) const {
  CHECK_LT(index, choices_.size());
  return choices_[index].label;
}

void PermissionLifetimeCombobox::ApplySelection() {
  // No selection counts as the first choice.
  permissions::ApplyLifetimeChoice(choices_, GetSelectedIndex().value_or(0),
                                   delegate_);
}
