#include "chrome/browser/ui/views/infobars/infobar_container_view.h"

#include <memory>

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

InfoBarContainerView::~InfoBarContainerView() = default;
