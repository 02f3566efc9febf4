#include "browser/ui/views/infobars/pelva_infobar_container_view.h"

#include <gtest/gtest.h>

namespace {

class TestContainerDelegate : public InfoBarContainerView::Delegate {};

TEST(PelvaInfoBarContainerViewTest, DrawsNoShadowBelowTheInfobars) {
  TestContainerDelegate delegate;
  // The platform's container has a shadow child; the system's keeps a plain
  // view in its place, as the last child.
  InfoBarContainerView platform(&delegate);
  ASSERT_FALSE(platform.children().empty());
  EXPECT_EQ(platform.children().back()->GetClassName(), "ContentShadow");

  PelvaInfoBarContainerView container(&delegate);
  EXPECT_EQ(container.GetClassName(), "PelvaInfoBarContainerView");
  EXPECT_EQ(container.GetClassMetaData()->parent,
            InfoBarContainerView::MetaData());
  EXPECT_EQ(container.delegate(), &delegate);
  ASSERT_EQ(container.children().size(), platform.children().size());
  EXPECT_EQ(container.children().back()->GetClassMetaData(),
            views::View::MetaData());
  for (const auto& child : container.children()) {
    EXPECT_NE(child->GetClassName(), "ContentShadow");
  }
}

}  // namespace
