/*
 * Exercises the infobar manager on a test tab, first with bare infobars whose delegates carry a
 * text, then with confirm infobars built by the browser's creator. The delegates report their own
 * destruction and the user's actions through pointers, so a test can still check them after an
 * infobar is gone. The second fixture extends the first by attaching a manager to the tab before
 * each test body runs.
 */
#include "components/infobars/content/content_infobar_manager.h"

#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "chrome/browser/infobars/confirm_infobar_creator.h"
#include "chrome/browser/ui/views/infobars/confirm_infobar.h"
#include "components/infobars/core/confirm_infobar_delegate.h"
#include "components/infobars/core/infobar.h"
#include "components/infobars/core/infobar_delegate.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/open_url_recorder.h"
#include "content/public/test/web_contents_tester.h"
#include "url/gurl.h"

namespace infobars {
namespace {

// The least a browser context needs here: an empty path and a regular, not off-the-record,
// profile.
class FakeContext : public content::BrowserContext {
 public:
  base::FilePath GetPath() override { return base::FilePath(); }
  bool IsOffTheRecord() override { return false; }
};

// Equal to another of its kind with the same text.
class TextDelegate : public InfoBarDelegate {
 public:
  // `destroyed` may be null; otherwise the flag it points to has to outlive the delegate, whose
  // destructor sets it.
  explicit TextDelegate(std::string text, bool* destroyed = nullptr)
      : text_(std::move(text)), destroyed_(destroyed) {}
  ~TextDelegate() override {
    if (destroyed_) {
      *destroyed_ = true;
    }
  }
  InfoBarIdentifier GetIdentifier() const override { return TEST_INFOBAR; }
  bool EqualsDelegate(InfoBarDelegate* other) const override {
    return static_cast<TextDelegate*>(other)->text_ == text_;
  }
  const std::string& text() const { return text_; }

 private:
  const std::string text_;
  bool* const destroyed_;
};

std::unique_ptr<InfoBar> MakeInfoBar(std::string text,
                                     bool* destroyed = nullptr) {
  return std::make_unique<InfoBar>(
      std::make_unique<TextDelegate>(std::move(text), destroyed));
}

// Joins the texts in the manager's order, so "ab" checks content and order at once. Usable only
// while every infobar in the manager holds a TextDelegate, because the cast is unchecked.
std::string Texts(const InfoBarManager& manager) {
  std::string texts;
  for (InfoBar* infobar : manager.infobars()) {
    texts += static_cast<TextDelegate*>(infobar->delegate())->text();
  }
  return texts;
}

// Counts what the user did; `accept` and `link_closes` answer the clicks.
class Confirm : public ConfirmInfoBarDelegate {
 public:
  // Kept outside the delegate so that the tallies can be read after it is destroyed. Delegates
  // given the same Counts add to the same numbers.
  struct Counts {
    int accepted = 0;
    int cancelled = 0;
    int dismissed = 0;
    int destroyed = 0;
  };
  // `accept` is what Accept() returns: true lets the infobar close, false keeps it open.
  Confirm(std::u16string message, Counts* counts, bool accept = true)
      : message_(std::move(message)), counts_(counts), accept_(accept) {}
  ~Confirm() override { ++counts_->destroyed; }
  InfoBarIdentifier GetIdentifier() const override { return TEST_INFOBAR; }
  std::u16string GetMessageText() const override { return message_; }
  std::u16string GetButtonLabel(InfoBarButton button) const override {
    return u"b";
  }
  GURL GetLinkURL() const override { return GURL("https://link.example/"); }
  bool Accept() override {
    ++counts_->accepted;
    return accept_;
  }
  bool Cancel() override {
    ++counts_->cancelled;
    return true;
  }
  void InfoBarDismissed() override { ++counts_->dismissed; }

 private:
  const std::u16string message_;
  Counts* const counts_;
  const bool accept_;
};

// The context is declared before the tab that points to it, so it is destroyed after the tab.
class ContentInfoBarManagerTest : public testing::Test {
 protected:
  FakeContext context_;
  std::unique_ptr<content::WebContents> contents_ =
      content::WebContentsTester::CreateTestWebContents(&context_);
};

TEST_F(ContentInfoBarManagerTest, FoundFromItsTabOnceMade) {
  EXPECT_EQ(contents_->GetBrowserContext(), &context_);
  EXPECT_EQ(ContentInfoBarManager::FromWebContents(contents_.get()), nullptr);
  ContentInfoBarManager::CreateForWebContents(contents_.get());
  ContentInfoBarManager* manager =
      ContentInfoBarManager::FromWebContents(contents_.get());
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->web_contents(), contents_.get());
  // A second call must keep the existing manager, since replacing it would drop its infobars and
  // leave earlier pointers dangling.
  ContentInfoBarManager::CreateForWebContents(contents_.get());
  EXPECT_EQ(ContentInfoBarManager::FromWebContents(contents_.get()), manager);
}

TEST_F(ContentInfoBarManagerTest, KeepsOrderDropsDuplicatesAndRemoves) {
  ContentInfoBarManager::CreateForWebContents(contents_.get());
  ContentInfoBarManager* manager =
      ContentInfoBarManager::FromWebContents(contents_.get());
  InfoBar* a = manager->AddInfoBar(MakeInfoBar("a"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->owner(), manager);
  EXPECT_EQ(a->delegate()->infobar(), a);
  EXPECT_EQ(ContentInfoBarManager::WebContentsFromInfoBar(a), contents_.get());
  ASSERT_NE(manager->AddInfoBar(MakeInfoBar("b")), nullptr);

  bool duplicate_destroyed = false;
  // AddInfoBar() takes ownership even when it refuses, so the rejected infobar and its delegate
  // are already destroyed when it returns null.
  EXPECT_EQ(manager->AddInfoBar(MakeInfoBar("a", &duplicate_destroyed)),
            nullptr);
  EXPECT_TRUE(duplicate_destroyed);
  EXPECT_EQ(Texts(*manager), "ab");

  a->RemoveSelf();
  EXPECT_EQ(Texts(*manager), "b");
}

TEST_F(ContentInfoBarManagerTest, InfoBarsDieWithTheTab) {
  ContentInfoBarManager::CreateForWebContents(contents_.get());
  bool destroyed = false;
  ContentInfoBarManager::FromWebContents(contents_.get())
      ->AddInfoBar(MakeInfoBar("a", &destroyed));
  // Destroying the tab takes its manager along, and the manager's destructor removes the infobars.
  // The flag is a local that is still alive at this point.
  contents_.reset();
  EXPECT_TRUE(destroyed);
}

// Adds a manager and shared tallies to the tab fixture. The manager belongs to the tab, so
// `manager_` is valid only as long as `contents_` is.
class ConfirmInfoBarTest : public ContentInfoBarManagerTest {
 protected:
  ConfirmInfoBarTest() {
    ContentInfoBarManager::CreateForWebContents(contents_.get());
    manager_ = ContentInfoBarManager::FromWebContents(contents_.get());
  }
  // Returns null when the manager refuses a duplicate message. The downcast relies on
  // CreateConfirmInfoBar() building a ConfirmInfoBar.
  ConfirmInfoBar* Add(std::u16string message, bool accept = true) {
    return static_cast<ConfirmInfoBar*>(manager_->AddInfoBar(
        CreateConfirmInfoBar(std::make_unique<Confirm>(
            std::move(message), &counts_, accept))));
  }

  Confirm::Counts counts_;
  ContentInfoBarManager* manager_ = nullptr;
};

TEST_F(ConfirmInfoBarTest, EqualByMessageTextOnly) {
  ASSERT_NE(Add(u"one"), nullptr);
  EXPECT_EQ(Add(u"one"), nullptr) << "same message: refused";
  // The one destroyed delegate is that of the refused duplicate; the first "one" is still shown.
  EXPECT_EQ(counts_.destroyed, 1);
  EXPECT_NE(Add(u"two"), nullptr);
  EXPECT_NE(manager_->AddInfoBar(MakeInfoBar("one")), nullptr)
      << "a notice of another kind never equals a confirm notice";
  // Four were offered and one refused, which leaves the confirm infobars "one" and "two" and the
  // plain "one".
  EXPECT_EQ(manager_->infobars().size(), 3u);
}

TEST_F(ConfirmInfoBarTest, ButtonsAndCloseButton) {
  // Accept() returns false for this one, so the pointer stays usable after the OK press and serves
  // again for the close button below.
  ConfirmInfoBar* kept = Add(u"kept", /*accept=*/false);
  kept->OkButtonPressed();
  EXPECT_EQ(counts_.accepted, 1);
  ASSERT_EQ(manager_->infobars().size(), 1u) << "Accept() said stay";

  // These infobars close on the press, so their pointers are used once and not kept.
  Add(u"ok")->OkButtonPressed();
  Add(u"cancel")->CancelButtonPressed();
  EXPECT_EQ(counts_.accepted, 2);
  EXPECT_EQ(counts_.cancelled, 1);
  EXPECT_EQ(counts_.dismissed, 0);
  kept->CloseButtonPressed();
  EXPECT_EQ(counts_.dismissed, 1);
  EXPECT_TRUE(manager_->infobars().empty());
  // "ok", "cancel" and finally "kept" make three. Only the last counts as dismissed, because the
  // other two were closed by their buttons.
  EXPECT_EQ(counts_.destroyed, 3);
}

TEST_F(ConfirmInfoBarTest, LinkOpensInANewForegroundTabAndStays) {
  content::OpenURLRecorder recorder;
  contents_->SetDelegate(&recorder);
  Add(u"a")->LinkClicked();
  ASSERT_EQ(recorder.opened.size(), 1u);
  EXPECT_EQ(recorder.opened[0].url, GURL("https://link.example/"));
  EXPECT_EQ(recorder.opened[0].disposition,
            WindowOpenDisposition::NEW_FOREGROUND_TAB);
  EXPECT_EQ(manager_->infobars().size(), 1u) << "the default link keeps it";
  // The recorder is a local and dies before the fixture's tab, so the tab must let go of it first.
  contents_->SetDelegate(nullptr);
}

TEST_F(ConfirmInfoBarTest, ExpiresAtTheNextCommitOnly) {
  // Commits a first entry, so the infobar is added on a real page and the next load is a move to
  // another one.
  contents_->GetController().LoadURL(GURL("https://a.example/"));
  Add(u"a");
  EXPECT_EQ(manager_->infobars().size(), 1u);
  contents_->GetController().LoadURL(GURL("https://b.example/"));
  EXPECT_TRUE(manager_->infobars().empty());
  EXPECT_EQ(counts_.dismissed, 0) << "expiry is no user's dismissal";

  // A commit of the entry shown when the infobar was added.
  Add(u"b");
  // The details are built by hand because PrimaryPageChanged() reports just the entry id and a
  // different page, and leaves the reload flag at its default.
  InfoBarDelegate::NavigationDetails same_entry;
  same_entry.entry_id = manager_->GetActiveEntryID();
  same_entry.is_navigation_to_different_page = true;
  manager_->OnNavigation(same_entry);
  EXPECT_EQ(manager_->infobars().size(), 1u) << "added during it: stays";
  // The entry id is still the same, so the reload flag alone makes the difference between staying
  // and going.
  same_entry.is_reload = true;
  manager_->OnNavigation(same_entry);
  EXPECT_TRUE(manager_->infobars().empty()) << "a reload removes it";
}

}  // namespace
}  // namespace infobars
