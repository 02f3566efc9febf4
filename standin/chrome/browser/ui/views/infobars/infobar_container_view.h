// The view above a window's page that holds the active tab's infobars, with
// a shadow below them (its last child).
//
//   auto* infobars =
//       AddChildView(std::make_unique<InfoBarContainerView>(delegate));
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_INFOBARS_INFOBAR_CONTAINER_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_INFOBARS_INFOBAR_CONTAINER_VIEW_H_

#include "ui/views/view.h"

class InfoBarContainerView : public views::View {
  VIEWS_METADATA_DECLARED_IN(
      "InfoBarContainerView",
      "chrome/browser/ui/views/infobars/infobar_container_view",
      views::View)

 public:
  // What the container tells its window (the browser view).
  class Delegate {
   protected:
    virtual ~Delegate() = default;
  };

  InfoBarContainerView() : InfoBarContainerView(nullptr) {}
  // `delegate` outlives the container; null for none.
  explicit InfoBarContainerView(Delegate* delegate);
  ~InfoBarContainerView() override;

  Delegate* delegate() const { return delegate_; }

 protected:
  // The shadow below the infobars; a child.
  views::View* content_shadow_ = nullptr;

 private:
  Delegate* const delegate_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_INFOBARS_INFOBAR_CONTAINER_VIEW_H_
