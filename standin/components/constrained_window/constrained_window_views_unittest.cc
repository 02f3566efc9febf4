/*
 * Checks how long both kinds of dialog window live, using real widgets and a test tab. Each dialog
 * writes its name to a shared list when it closes, so the tests can see which dialogs closed, and
 * in what order, after the views themselves are gone.
 */
#include "components/constrained_window/constrained_window_views.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/functional/bind.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/web_contents_tester.h"
#include "ui/views/test/views_test_base.h"
#include "ui/views/widget/widget.h"
#include "ui/views/window/dialog_delegate.h"

namespace constrained_window {
namespace {

// The least a test tab needs for a context: an empty path and a regular, not off-the-record,
// profile.
class FakeContext : public content::BrowserContext {
 public:
  base::FilePath GetPath() override { return base::FilePath(); }
  bool IsOffTheRecord() override { return false; }
};

class ConstrainedWindowViewsTest : public views::ViewsTestBase {
 protected:
  // A dialog whose close callback writes `name` to closed_.
  std::unique_ptr<views::DialogDelegateView> Dialog(std::string name) {
    auto dialog = std::make_unique<views::DialogDelegateView>();
    // The callback holds the address of closed_, so the fixture has to outlive the dialogs it
    // makes.
    dialog->SetCloseCallback(
        base::BindOnce([](std::vector<std::string>* closed,
                          std::string name) { closed->push_back(name); },
                       &closed_, std::move(name)));
    return dialog;
  }

  FakeContext context_;
  std::vector<std::string> closed_;
};

TEST_F(ConstrainedWindowViewsTest, BrowserModalDialogIsANamedChildWindow) {
  std::unique_ptr<views::Widget> parent = CreateTestWidget();
  views::Widget* widget =
      CreateBrowserModalDialogViews(Dialog("a"), parent->GetNativeWindow());
  EXPECT_EQ(widget->GetName(), "ConstrainedWindowWidget");
  EXPECT_EQ(widget->parent(), parent.get());
  EXPECT_FALSE(widget->IsVisible());
  // Nothing closes the dialog directly; its name in closed_ shows that it went with its parent.
  parent.reset();
  EXPECT_EQ(closed_, std::vector<std::string>{"a"});
}

TEST_F(ConstrainedWindowViewsTest, TabKeepsItsDialogsUntilTheyOrItGo) {
  std::unique_ptr<content::WebContents> tab =
      content::WebContentsTester::CreateTestWebContents(&context_);
  views::Widget* first = ShowWebModalDialogViews(Dialog("first"), tab.get());
  views::Widget* second = ShowWebModalDialogViews(Dialog("second"), tab.get());
  EXPECT_TRUE(first->IsVisible());
  std::vector<views::DialogDelegateView*> shown =
      GetWebModalDialogsForTesting(tab.get());
  // Fatal, since the lines after it index the vector.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->GetWidget(), first);
  EXPECT_EQ(shown[1]->GetWidget(), second);

  first->Close();
  // Close() only schedules the destruction. Until the loop has run, the tab would still list both
  // dialogs.
  task_environment()->RunUntilIdle();
  // Fetched again because `shown` is a snapshot of raw pointers, and its first entry has been
  // destroyed.
  shown = GetWebModalDialogsForTesting(tab.get());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->GetWidget(), second);

  tab.reset();
  // "first" was written by the explicit close and "second" by the tab's destruction. A dialog
  // closed twice or left open would change the list.
  EXPECT_EQ(closed_, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace constrained_window
