/*
 * Checks the two marks on test contents: how a placeholder gets and follows the real tab's
 * address, and what becomes of the set and the marks when either side goes. The fixture starts
 * with a real contents that has committed kPage and is marked as shared; the tests make
 * placeholders from it and compare addresses through Shown().
 */
#include "browser/ui/tabs/shared_contents_data.h"

#include <memory>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "chrome/test/base/testing_profile.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/mock_navigation_handle.h"
#include "content/public/test/web_contents_tester.h"

namespace {

const GURL kPage("https://p.example/");
const GURL kShown("https://shown.example/");

class SharedContentsDataTest : public testing::Test {
 protected:
  SharedContentsDataTest()
      : real_(content::WebContentsTester::CreateTestWebContents(&profile_)) {
    // Committed before any placeholder is made, so that there is an address to copy: kPage.
    content::WebContentsTester::For(real_.get())->NavigateAndCommit(kPage);
    MarkShared(real_.get());
  }

  SharedContentsData* shared() {
    return SharedContentsData::FromWebContents(real_.get());
  }
  static GURL Shown(content::WebContents* contents) {
    return contents->GetController().GetVisibleEntry()->GetVirtualURL();
  }

  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  // Declared last, so it is built after the profile it needs and destroyed before it.
  std::unique_ptr<content::WebContents> real_;
};

TEST_F(SharedContentsDataTest, PlaceholderShowsTheRealAddress) {
  // Without a virtual URL the entry's own address is shown.
  std::unique_ptr<content::WebContents> first = CreateDummyWebContents(real_.get());
  EXPECT_EQ(kPage, Shown(first.get()));
  // Sets the address without a navigation, so the change reaches only the placeholder created
  // afterwards.
  real_->GetController().GetVisibleEntry()->SetVirtualURL(kShown);
  std::unique_ptr<content::WebContents> second =
      CreateDummyWebContents(real_.get());
  EXPECT_EQ(kShown, Shown(second.get()));
  EXPECT_EQ(2u, shared()->placeholders().size());
  EXPECT_EQ(real_.get(),
            DummyContentsData::FromWebContents(second.get())->shared_contents());
  EXPECT_FALSE(
      DummyContentsData::FromWebContents(second.get())->being_replaced());
}

TEST_F(SharedContentsDataTest, OnlyCommittedMainFrameNavigationsMoveTheAddress) {
  const struct {
    const char* name;
    bool main_frame;
    bool primary;
    bool committed;
    bool error_page;
    bool follows;
  } kCases[] = {
      {"main frame", true, true, true, false, true},
      {"error page", true, true, true, true, true},
      {"main frame of another tree", true, false, true, false, true},
      {"subframe", false, true, true, false, false},
      {"aborted", true, true, false, false, false},
  };
  for (const auto& c : kCases) {
    std::unique_ptr<content::WebContents> placeholder =
        CreateDummyWebContents(real_.get());
    // The placeholder was made while the real tab showed kPage and is not told of this change, so
    // it can show kShown only if the handler copies the address.
    real_->GetController().GetVisibleEntry()->SetVirtualURL(kShown);
    content::MockNavigationHandle handle(kShown, real_.get());
    handle.set_is_in_main_frame(c.main_frame);
    handle.set_is_in_primary_tree(c.primary);
    handle.set_has_committed(c.committed);
    handle.set_is_error_page(c.error_page);
    // Called directly with a mock handle, so that each row controls its own flags. The aborted row
    // has no commit and must stay at kPage.
    shared()->DidFinishNavigation(&handle);
    EXPECT_EQ(c.follows ? kShown : kPage, Shown(placeholder.get())) << c.name;
    // Back to kPage, so that the next row's placeholder starts from it and a row that must not
    // follow can be told from one that does.
    real_->GetController().GetVisibleEntry()->SetVirtualURL(kPage);
  }
}

TEST_F(SharedContentsDataTest, ARealNavigationReachesEveryPlaceholder) {
  std::unique_ptr<content::WebContents> a = CreateDummyWebContents(real_.get());
  std::unique_ptr<content::WebContents> b = CreateDummyWebContents(real_.get());
  // A whole navigation this time: the mark has to hear of it as an observer, without a direct call
  // from the test.
  content::WebContentsTester::For(real_.get())->NavigateAndCommit(kShown);
  EXPECT_EQ(kShown, Shown(a.get()));
  EXPECT_EQ(kShown, Shown(b.get()));
}

TEST_F(SharedContentsDataTest, RemovingTheMarkFreesEveryPlaceholder) {
  std::unique_ptr<content::WebContents> a = CreateDummyWebContents(real_.get());
  std::unique_ptr<content::WebContents> b = CreateDummyWebContents(real_.get());
  // Runs the mark's destructor, while a and b live on as contents without a mark.
  SharedContentsData::RemoveFromWebContents(real_.get());
  EXPECT_FALSE(DummyContentsData::FromWebContents(a.get()));
  EXPECT_FALSE(DummyContentsData::FromWebContents(b.get()));

  // So does destroying the real contents.
  MarkShared(real_.get());
  std::unique_ptr<content::WebContents> c = CreateDummyWebContents(real_.get());
  real_.reset();
  EXPECT_FALSE(DummyContentsData::FromWebContents(c.get()));
}

TEST_F(SharedContentsDataTest, ADestroyedPlaceholderLeavesTheSet) {
  std::unique_ptr<content::WebContents> a = CreateDummyWebContents(real_.get());
  std::unique_ptr<content::WebContents> b = CreateDummyWebContents(real_.get());
  // Destroying the contents destroys its mark, whose destructor takes the pointer out of the set.
  a.reset();
  ASSERT_EQ(1u, shared()->placeholders().size());
  EXPECT_EQ(b.get(), *shared()->placeholders().begin());
}

TEST_F(SharedContentsDataTest, MarkingTwiceChangesNothing) {
  std::unique_ptr<content::WebContents> a = CreateDummyWebContents(real_.get());
  SharedContentsData* before = shared();
  // A second mark would be a new object with an empty set; the same pointer and a count of 1 show
  // that the first was kept.
  MarkShared(real_.get());
  EXPECT_EQ(before, shared());
  EXPECT_EQ(1u, shared()->placeholders().size());
}

TEST_F(SharedContentsDataTest, APlaceholderOfAnUnsharedContentsIsAnError) {
  SharedContentsData::RemoveFromWebContents(real_.get());
  // The text is matched against the message of the CHECK in the DummyContentsData constructor.
  EXPECT_DEATH(CreateDummyWebContents(real_.get()), "not shared");
}

}  // namespace
