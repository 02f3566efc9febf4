#include "browser/ui/views/infobars/pelva_infobar_container_view.h"

#include <memory>

#include "base/check.h"

PelvaInfoBarContainerView::PelvaInfoBarContainerView(Delegate* delegate)
    : InfoBarContainerView(delegate) {
  // The platform's shadow goes; an empty view keeps its place so that the
  // container's code finds a shadow child as it expects.
  CHECK(content_shadow_);
  RemoveChildViewT(content_shadow_);
  content_shadow_ = AddChildView(std::make_unique<views::View>());
}

PelvaInfoBarContainerView::~PelvaInfoBarContainerView() = default;
