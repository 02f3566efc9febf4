// The view above a window's page that holds the active tab's infobars, with
// a shadow below them (its last child).
//
//   auto* infobars =
//       AddChildView(std::make_unique<InfoBarContainerView>(delegate));
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_INFOBARS_INFOBAR_CONTAINER_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_INFOBARS_INFOBAR_CONTAINER_VIEW_H_

#include <vector>

#include "ui/views/view.h"

class InfoBarView;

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

  // Hosts `infobar` above the shadow and shows it. It leaves the tree when
  // its owner destroys it; the container lets go of those it still hosts
  // when it goes first. REQUIRES: not hosted yet.
  void AddInfoBar(InfoBarView* infobar, bool animate);
  // The infobars hosted, top first.
  std::vector<InfoBarView*> GetInfoBars() const;

 protected:
  // The shadow below the infobars; a child.
  views::View* content_shadow_ = nullptr;

 private:
  Delegate* const delegate_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_INFOBARS_INFOBAR_CONTAINER_VIEW_H_
