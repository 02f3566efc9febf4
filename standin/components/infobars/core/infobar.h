// One shown notice: it owns its delegate and knows the manager that shows
// it.
//
//   manager->AddInfoBar(
//       std::make_unique<infobars::InfoBar>(std::move(delegate)));
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_INFOBARS_CORE_INFOBAR_H_
#define STANDIN_COMPONENTS_INFOBARS_CORE_INFOBAR_H_

#include <memory>

#include "components/infobars/core/infobar_delegate.h"

namespace infobars {

class InfoBarManager;

class InfoBar {
 public:
  // REQUIRES: `delegate` is not null.
  explicit InfoBar(std::unique_ptr<InfoBarDelegate> delegate);
  InfoBar(const InfoBar&) = delete;
  InfoBar& operator=(const InfoBar&) = delete;
  virtual ~InfoBar();

  InfoBarDelegate* delegate() const { return delegate_.get(); }
  // Null until a manager shows it.
  InfoBarManager* owner() const { return owner_; }
  void set_owner(InfoBarManager* owner) { owner_ = owner; }

  // Asks the owner to remove (and destroy) this infobar.
  // REQUIRES: an owner.
  void RemoveSelf();

  // Showing and hiding: the window that shows the infobar shows it; the
  // owner hides it before it goes (animated unless the owner is told
  // otherwise). Each runs the kind's own step.
  void Show(bool animate) { PlatformSpecificShow(animate); }
  void Hide(bool animate) { PlatformSpecificHide(animate); }

 protected:
  virtual void PlatformSpecificShow(bool animate) {}
  virtual void PlatformSpecificHide(bool animate) {}

 private:
  const std::unique_ptr<InfoBarDelegate> delegate_;
  InfoBarManager* owner_ = nullptr;
};

}  // namespace infobars

#endif  // STANDIN_COMPONENTS_INFOBARS_CORE_INFOBAR_H_
