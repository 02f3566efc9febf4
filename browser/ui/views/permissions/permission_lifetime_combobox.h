// The prompt's lifetime choices; the selection is written to every request
// of the prompt as soon as the combobox exists and at every change, so the
// decision sees whatever is selected when the user answers.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_PERMISSIONS_PERMISSION_LIFETIME_COMBOBOX_H_
#define BROWSER_UI_VIEWS_PERMISSIONS_PERMISSION_LIFETIME_COMBOBOX_H_

#include <vector>

#include "base/memory/raw_ptr.h"
#include "components/permissions/permission_lifetime_options.h"
#include "components/permissions/permission_prompt.h"
#include "ui/base/models/combobox_model.h"
#include "ui/views/controls/combobox.h"

class PermissionLifetimeCombobox : public views::Combobox,
                                   public ui::ComboboxModel {
  VIEWS_METADATA("PermissionLifetimeCombobox", views::Combobox)

 public:
  // `delegate` must outlive the combobox.
  explicit PermissionLifetimeCombobox(
      permissions::PermissionPrompt::Delegate* delegate);
  ~PermissionLifetimeCombobox() override;

  // ui::ComboboxModel:
  size_t GetItemCount() const override;
  std::u16string GetItemAt(size_t index) const override;

 private:
  void ApplySelection();

  const raw_ptr<permissions::PermissionPrompt::Delegate> delegate_;
  const std::vector<permissions::LifetimeChoice> choices_;
};

#endif  // BROWSER_UI_VIEWS_PERMISSIONS_PERMISSION_LIFETIME_COMBOBOX_H_
