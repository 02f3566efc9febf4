#include "chrome/browser/ui/views/infobars/infobar_container_view.h"

#include <memory>

#include "base/check.h"
#include "chrome/browser/ui/views/infobars/infobar_view.h"

namespace {

// The shadow the container draws below its infobars; nothing is drawn here.
class ContentShadow : public views::View {
  VIEWS_METADATA("ContentShadow", views::View)
};

}  // namespace

InfoBarContainerView::InfoBarContainerView(Delegate* delegate)
    : delegate_(delegate) {
  content_shadow_ = AddChildView(std::make_unique<ContentShadow>());
}

InfoBarContainerView::~InfoBarContainerView() {
  // The owner keeps them; they are no longer shown.
  for (InfoBarView* infobar : GetInfoBars()) {
    infobar->Hide(false);
    ReleaseChildView(infobar).release();
  }
}

void InfoBarContainerView::AddInfoBar(InfoBarView* infobar, bool animate) {
  CHECK(!infobar->parent());
  AddChildView(std::unique_ptr<views::View>(infobar));
  // Above the shadow, which stays the last child.
  if (content_shadow_) {
    ReorderChildView(infobar, children().size() - 2);
  }
  infobar->Show(animate);
}

std::vector<InfoBarView*> InfoBarContainerView::GetInfoBars() const {
  std::vector<InfoBarView*> infobars;
  for (const auto& child : children()) {
    if (child->IsA(InfoBarView::MetaData())) {
      infobars.push_back(static_cast<InfoBarView*>(child.get()));
    }
  }
  return infobars;
}
