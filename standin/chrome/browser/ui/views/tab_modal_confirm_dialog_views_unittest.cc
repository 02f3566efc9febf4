/*
 * Checks that a confirm dialog shows its delegate's texts and reports a single ending, whichever
 * way it ends. The fixture shows dialogs on a test tab through Create(), and their delegate
 * appends one word per ending to the fixture's vector, so the vector's contents give both the
 * count and the order. Tests that look at the state after a close first let the task loop run.
 */
#include "chrome/browser/ui/tab_modal_confirm_dialog.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/web_contents_tester.h"
#include "ui/views/test/views_test_base.h"
#include "ui/views/widget/widget.h"

namespace {

// An ordinary profile with an empty path, which is all the test tab gets.
class FakeContext : public content::BrowserContext {
 public:
  base::FilePath GetPath() override { return base::FilePath(); }
  bool IsOffTheRecord() override { return false; }
};

// Writes how it ended to `ends`.
class RecordingDelegate : public TabModalConfirmDialogDelegate {
 public:
  RecordingDelegate(content::WebContents* contents,
                    std::vector<std::string>* ends)
      : TabModalConfirmDialogDelegate(contents), ends_(ends) {}

  std::u16string GetTitle() override { return u"Title"; }
  std::u16string GetDialogMessage() override { return u"Message"; }
  std::u16string GetAcceptButtonTitle() override { return u"Go"; }
  std::u16string GetLinkText() const override { return u"More"; }

 private:
  void OnAccepted() override { ends_->push_back("accepted"); }
  void OnCanceled() override { ends_->push_back("canceled"); }
  void OnClosed() override { ends_->push_back("closed"); }
  void OnLinkClicked(WindowOpenDisposition) override {
    ends_->push_back("link");
  }

  std::vector<std::string>* const ends_;
};

class TabModalConfirmDialogTest : public views::ViewsTestBase {
 protected:
  TabModalConfirmDialog* Show() {
    return TabModalConfirmDialog::Create(
        std::make_unique<RecordingDelegate>(tab_.get(), &ends_), tab_.get());
  }

  // Declared before the tab, so it is destroyed after the tab that was created with it.
  FakeContext context_;
  std::unique_ptr<content::WebContents> tab_ =
      content::WebContentsTester::CreateTestWebContents(&context_);
  std::vector<std::string> ends_;
};

TEST_F(TabModalConfirmDialogTest, ShowsTheTextsAndEndsOnce) {
  TabModalConfirmDialog* dialog = Show();
  EXPECT_EQ(TabModalConfirmDialog::GetDialogsForTesting(tab_.get()),
            std::vector<TabModalConfirmDialog*>{dialog});
  EXPECT_EQ(dialog->GetWindowTitle(), u"Title");
  EXPECT_EQ(dialog->GetDialogButtonLabel(ui::mojom::DialogButton::kOk), u"Go");
  EXPECT_EQ(dialog->delegate()->GetDialogMessage(), u"Message");
  EXPECT_EQ(dialog->delegate()->GetLinkText(), u"More");
  dialog->Accept();
  // Must add nothing: the vector is expected to hold "accepted" alone, without "canceled" after
  // it.
  dialog->Cancel();
  // Lets the pending close finish, so that the tab's list of dialogs is empty below.
  task_environment()->RunUntilIdle();
  EXPECT_EQ(ends_, std::vector<std::string>{"accepted"});
  EXPECT_TRUE(TabModalConfirmDialog::GetDialogsForTesting(tab_.get()).empty());
}

TEST_F(TabModalConfirmDialogTest, CancelLinkAndTheTabsEnd) {
  Show()->Cancel();
  // This second dialog opens before the loop has run for the first one's close. Its link must
  // count as the ending, with no "closed" following from the widget's close.
  Show()->ClickLink(WindowOpenDisposition::NEW_FOREGROUND_TAB);
  task_environment()->RunUntilIdle();
  EXPECT_EQ(ends_, (std::vector<std::string>{"canceled", "link"}));
  Show();
  // The third dialog is still open, so losing its tab has to end it as "closed". The loop is not
  // run before the check, so the report must arrive during the reset itself.
  tab_.reset();
  EXPECT_EQ(ends_, (std::vector<std::string>{"canceled", "link", "closed"}));
}

}  // namespace
