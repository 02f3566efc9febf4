// An infobar with a message and up to two buttons. Accept() or Cancel()
// answer whether the infobar should close; the caller then removes it. Two
// confirm infobars with the same message are the same notice.
//
//   class MyDelegate : public infobars::ConfirmInfoBarDelegate { ... };
//   if (delegate->Accept()) infobar->RemoveSelf();
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_INFOBARS_CORE_CONFIRM_INFOBAR_DELEGATE_H_
#define STANDIN_COMPONENTS_INFOBARS_CORE_CONFIRM_INFOBAR_DELEGATE_H_

#include <string>

#include "components/infobars/core/infobar_delegate.h"
#include "ui/gfx/text_constants.h"

namespace infobars {

class ConfirmInfoBarDelegate : public InfoBarDelegate {
 public:
  enum InfoBarButton {
    BUTTON_NONE = 0,
    BUTTON_OK = 1 << 0,
    BUTTON_CANCEL = 1 << 1,
  };

  ~ConfirmInfoBarDelegate() override = default;

  // InfoBarDelegate:
  bool EqualsDelegate(InfoBarDelegate* delegate) const override;
  ConfirmInfoBarDelegate* AsConfirmInfoBarDelegate() override;

  // None by default.
  virtual std::u16string GetTitleText() const;
  virtual std::u16string GetMessageText() const = 0;
  // How a message too long for the bar is shortened.
  virtual gfx::ElideBehavior GetMessageElideBehavior() const {
    return gfx::ELIDE_TAIL;
  }
  // A mask of InfoBarButton values.
  virtual int GetButtons() const { return BUTTON_OK | BUTTON_CANCEL; }
  virtual std::u16string GetButtonLabel(InfoBarButton button) const = 0;
  // True: close the infobar.
  virtual bool Accept() { return true; }
  virtual bool Cancel() { return true; }

 protected:
  ConfirmInfoBarDelegate() = default;
};

}  // namespace infobars

#endif  // STANDIN_COMPONENTS_INFOBARS_CORE_CONFIRM_INFOBAR_DELEGATE_H_
