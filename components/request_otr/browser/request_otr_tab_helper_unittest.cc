/*
 * Drives the tab helper through mock navigation handles and checks what it leaves behind: the
 * infobars in the tab's manager and the flags in its RequestOTRTabStorage record. The fixture
 * turns the feature on and attaches the manager and the helper to one test tab; a test then sets
 * the flag if it needs it, finishes navigations and reads both back. Variants without a manager
 * and with the feature off cover the cases where no notice may appear.
 */
#include "components/request_otr/browser/request_otr_tab_helper.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/test/scoped_feature_list.h"
#include "chrome/browser/ui/views/infobars/confirm_infobar.h"
#include "components/infobars/content/content_infobar_manager.h"
#include "components/infobars/core/infobar.h"
#include "components/request_otr/browser/request_otr_component_installer.h"
#include "components/request_otr/browser/request_otr_infobar_delegate.h"
#include "components/request_otr/browser/request_otr_storage_tab_helper.h"
#include "components/vector_icons/vector_icons.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/mock_navigation_handle.h"
#include "content/public/test/web_contents_tester.h"
#include "url/gurl.h"

namespace request_otr {
namespace {

class FakeContext : public content::BrowserContext {
 public:
  base::FilePath GetPath() override { return base::FilePath(); }
  bool IsOffTheRecord() override { return false; }
};

class RequestOTRTabHelperTest : public testing::Test {
 protected:
  // The feature has to be on before MaybeCreateForWebContents, which checks it and would otherwise
  // attach no helper. The members are initialised before this body runs, so contents_ already
  // exists here.
  explicit RequestOTRTabHelperTest(bool with_manager = true) {
    features_.InitAndEnableFeature(features::kPelvaRequestOTRTab);
    if (with_manager) {
      infobars::ContentInfoBarManager::CreateForWebContents(contents_.get());
    }
    RequestOTRTabHelper::MaybeCreateForWebContents(contents_.get());
  }

  // Creates the record if need be: the tests call this before any navigation has finished, when
  // the helper has made none yet.
  void SetOffTheRecord() {
    GetOrCreateRequestOTRTabStorage(contents_.get())->set_requested_otr(true);
  }
  // A finished navigation; by default a new document in the primary main
  // frame that committed.
  std::unique_ptr<content::MockNavigationHandle> Handle() {
    return std::make_unique<content::MockNavigationHandle>(
        GURL("https://site.example/"), contents_.get());
  }
  void Finish(content::MockNavigationHandle& handle) {
    contents_->DidFinishNavigation(&handle);
  }
  RequestOTRTabStorage* storage() {
    return RequestOTRTabStorage::FromWebContents(contents_.get());
  }
  // Needs a manager, so a test built with with_manager false has to look at the manager pointer
  // instead.
  const std::vector<infobars::InfoBar*>& infobars() {
    return infobars::ContentInfoBarManager::FromWebContents(contents_.get())
        ->infobars();
  }

  base::test::ScopedFeatureList features_;
  FakeContext context_;
  // Declared after context_, whose address it takes: the context is built first and destroyed last
  // of the two.
  std::unique_ptr<content::WebContents> contents_ =
      content::WebContentsTester::CreateTestWebContents(&context_);
};

struct NavigationCase {
  const char* name;
  bool main_frame;
  bool primary;
  bool same_document;
  bool committed;
  // How many notices the tab shows after the one navigation, starting from none.
  size_t notices;
};

constexpr NavigationCase kNavigationCases[] = {
    {"primary main frame", true, true, false, true, 1},
    {"prerendered main frame", true, false, false, true, 1},
    {"not committed", true, true, false, false, 1},
    {"same document", true, true, true, true, 0},
    {"sub-frame", false, true, false, true, 0},
};

TEST_F(RequestOTRTabHelperTest, WhichNavigationsShowTheNotice) {
  SetOffTheRecord();
  for (const NavigationCase& test : kNavigationCases) {
    SCOPED_TRACE(test.name);
    // Starts each case from zero. Otherwise the notice left by "not committed" would still be
    // there for "same document", which expects 0.
    infobars::ContentInfoBarManager::FromWebContents(contents_.get())
        ->RemoveAllInfoBars(/*animate=*/false);
    auto handle = Handle();
    handle->set_is_in_main_frame(test.main_frame);
    handle->set_is_in_primary_tree(test.primary);
    handle->set_is_same_document(test.same_document);
    handle->set_has_committed(test.committed);
    Finish(*handle);
    // An ASSERT, since the block below reads infobars()[0], which needs at least one element.
    ASSERT_EQ(infobars().size(), test.notices);
    if (test.notices) {
      infobars::InfoBarDelegate* delegate = infobars()[0]->delegate();
      EXPECT_EQ(delegate->GetIdentifier(), 508);
      // Compares addresses, so it asks for the very same icon object, not an equal one.
      EXPECT_EQ(&delegate->GetVectorIcon(), &vector_icons::kInfoOldIcon);
      EXPECT_EQ(delegate->AsConfirmInfoBarDelegate()->GetButtons(),
                infobars::ConfirmInfoBarDelegate::BUTTON_OK);
    }
  }
}

TEST_F(RequestOTRTabHelperTest, NotOffTheRecordMakesTheRecordOnly) {
  // The helper creates the record on a navigation, not when it is attached.
  ASSERT_EQ(storage(), nullptr);
  Finish(*Handle());
  ASSERT_NE(storage(), nullptr);
  EXPECT_FALSE(storage()->requested_otr());
  EXPECT_TRUE(infobars().empty());
}

TEST_F(RequestOTRTabHelperTest, NeverTwoNotices) {
  SetOffTheRecord();
  Finish(*Handle());
  // Three navigations finish with no notice removed in between: the second and third try to add an
  // equal one, and the count stays 1.
  auto prerendered = Handle();
  prerendered->set_is_in_primary_tree(false);
  Finish(*prerendered);
  Finish(*Handle());
  EXPECT_EQ(infobars().size(), 1u);

  // A committed page replaces it with one shown on the new entry: that one
  // outlives a navigation that commits the same entry.
  contents_->GetController().LoadURL(GURL("https://site.example/next"));
  ASSERT_EQ(infobars().size(), 1u);
  infobars::ContentInfoBarManager* manager =
      infobars::ContentInfoBarManager::FromWebContents(contents_.get());
  infobars::InfoBarDelegate::NavigationDetails same_entry;
  // The details claim a different page but carry the active entry's id. The notice was added on
  // that entry, so it stays: 1 before, 1 after.
  same_entry.entry_id = manager->GetActiveEntryID();
  same_entry.is_navigation_to_different_page = true;
  manager->OnNavigation(same_entry);
  EXPECT_EQ(infobars().size(), 1u);
}

TEST_F(RequestOTRTabHelperTest, OkLeavesTheModeThenReloadsWithRepostCheck) {
  SetOffTheRecord();
  Finish(*Handle());
  ASSERT_EQ(infobars().size(), 1u);
  // The manager hands out base InfoBar pointers; the cast relies on CreateConfirmInfoBar having
  // made a ConfirmInfoBar.
  auto* notice = static_cast<ConfirmInfoBar*>(infobars()[0]);
  // Whether or not the user then sends the form again, the flags changed.
  notice->OkButtonPressed();
  EXPECT_TRUE(infobars().empty());
  EXPECT_TRUE(storage()->decided());
  EXPECT_FALSE(storage()->requested_otr());
  const content::NavigationController& controller = contents_->GetController();
  // Exactly one reload, and one that checks for a repost, so that a page reached by sending a form
  // does not silently send it again.
  EXPECT_EQ(controller.reload_count(), 1);
  EXPECT_EQ(controller.last_reload_type(), content::ReloadType::NORMAL);
  EXPECT_TRUE(controller.last_reload_checked_for_repost());

  // requested_otr() is now false, so DidFinishNavigation returns before it reaches the manager.
  Finish(*Handle());
  EXPECT_TRUE(infobars().empty()) << "no notice until marked again";
}

TEST_F(RequestOTRTabHelperTest, ClosingChangesNothing) {
  SetOffTheRecord();
  Finish(*Handle());
  // Unlike OK, closing moves neither flag, so the next finished navigation passes the same checks
  // and adds a fresh notice.
  static_cast<ConfirmInfoBar*>(infobars()[0])->CloseButtonPressed();
  EXPECT_TRUE(storage()->requested_otr());
  EXPECT_FALSE(storage()->decided());
  Finish(*Handle());
  EXPECT_EQ(infobars().size(), 1u) << "back at the next page";
}

class RequestOTRTabHelperWithoutManagerTest : public RequestOTRTabHelperTest {
 protected:
  RequestOTRTabHelperWithoutManagerTest()
      : RequestOTRTabHelperTest(/*with_manager=*/false) {}
};

TEST_F(RequestOTRTabHelperWithoutManagerTest, ShowsNothingAndKeepsTheMode) {
  SetOffTheRecord();
  Finish(*Handle());
  // The helper returned at the null manager without creating one, and the flag was not cleared for
  // want of a notice.
  EXPECT_EQ(infobars::ContentInfoBarManager::FromWebContents(contents_.get()),
            nullptr);
  EXPECT_TRUE(storage()->requested_otr());
}

// A plain TEST, because the fixture's constructor switches the feature on.
TEST(RequestOTRTabHelperDisabledTest, NoHelperNoRecord) {
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(features::kPelvaRequestOTRTab);
  FakeContext context;
  std::unique_ptr<content::WebContents> contents =
      content::WebContentsTester::CreateTestWebContents(&context);
  // With a manager in place, the empty list below shows that the helper is absent, not that there
  // was nowhere to put a notice.
  infobars::ContentInfoBarManager::CreateForWebContents(contents.get());
  RequestOTRTabHelper::MaybeCreateForWebContents(contents.get());
  EXPECT_EQ(RequestOTRTabHelper::FromWebContents(contents.get()), nullptr);
  content::MockNavigationHandle handle(GURL("https://site.example/"),
                                       contents.get());
  contents->DidFinishNavigation(&handle);
  // Null here, unlike in NotOffTheRecordMakesTheRecordOnly: without the helper nothing reacts to
  // the navigation and makes a record.
  EXPECT_EQ(RequestOTRTabStorage::FromWebContents(contents.get()), nullptr);
  EXPECT_TRUE(infobars::ContentInfoBarManager::FromWebContents(contents.get())
                  ->infobars()
                  .empty());
}

}  // namespace
}  // namespace request_otr
