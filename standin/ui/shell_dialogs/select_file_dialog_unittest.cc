/*
 * Pins down when, and in what form, a listener hears from a file dialog: without a factory,
 * through the fake, and after a refusal or the listener's departure. RecordingListener turns each
 * callback into one string, so comparing whole event lists catches missing and extra calls alike.
 * Replies are posted tasks, so the tests run the loop until idle before checking them.
 */
#include "ui/shell_dialogs/select_file_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "ui/shell_dialogs/fake_select_file_dialog.h"

namespace ui {
namespace {

class RecordingListener : public SelectFileDialog::Listener {
 public:
  void FileSelected(const SelectedFileInfo& file, int index) override {
    events.push_back("one " + file.path().value());
  }
  void MultiFilesSelected(const std::vector<SelectedFileInfo>& files) override {
    // Files /a and /b become "many /a /b"; an empty selection would be plain "many".
    std::string text = "many";
    for (const SelectedFileInfo& file : files) {
      text += " " + file.path().value();
    }
    events.push_back(text);
  }
  void FileSelectionCanceled() override { events.push_back("cancel"); }
  std::vector<std::string> events;
};

class Policy : public SelectFilePolicy {
 public:
  explicit Policy(bool allow, int* denied) : allow_(allow), denied_(denied) {}
  bool CanOpenSelectFileDialog() override { return allow_; }
  void SelectFileDenied() override { ++*denied_; }

 private:
  const bool allow_;
  // The counter belongs to the test, because the policy itself is moved into the dialog; it must
  // outlive that dialog.
  int* const denied_;
};

class SelectFileDialogTest : public testing::Test {
 protected:
  void Open(SelectFileDialog* dialog, SelectFileDialog::Type type) {
    dialog->SelectFile(type, u"t", base::FilePath("/start"), nullptr, 0, {},
                       owner_);
  }
  // Provides the current task runner that replies are posted to, so it must exist before a dialog
  // opens.
  base::test::TaskEnvironment task_environment_;
  // Only its address matters: IsRunning() compares window pointers and does not look behind them.
  int window_ = 0;
  gfx::NativeWindow owner_ = &window_;
};

TEST_F(SelectFileDialogTest, WithoutAFactoryEveryDialogCancelsLater) {
  RecordingListener listener;
  scoped_refptr<SelectFileDialog> dialog =
      SelectFileDialog::Create(&listener, nullptr);
  Open(dialog.get(), SelectFileDialog::SELECT_OPEN_FILE);
  // Shows that the cancel is not delivered from inside SelectFile().
  EXPECT_TRUE(listener.events.empty());
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(std::vector<std::string>{"cancel"}, listener.events);
}

TEST_F(SelectFileDialogTest, TheFakeRecordsAndAnswersInOrder) {
  // Has to come before the Create() calls, which use whichever factory is installed at that
  // moment.
  FakeSelectFileDialogs dialogs;
  RecordingListener many;
  RecordingListener one;
  scoped_refptr<SelectFileDialog> first =
      SelectFileDialog::Create(&many, nullptr);
  scoped_refptr<SelectFileDialog> second =
      SelectFileDialog::Create(&one, nullptr);
  Open(first.get(), SelectFileDialog::SELECT_OPEN_MULTI_FILE);
  Open(second.get(), SelectFileDialog::SELECT_OPEN_FILE);
  ASSERT_EQ(2u, dialogs.opened().size());
  EXPECT_EQ(u"t", dialogs.opened()[0].title);
  EXPECT_EQ(base::FilePath("/start"), dialogs.opened()[0].default_path);
  EXPECT_EQ(owner_, dialogs.opened()[1].owning_window);
  EXPECT_TRUE(first->IsRunning(owner_));

  // Goes to `first`, which was shown first and so heads the waiting list.
  dialogs.ChooseFiles({base::FilePath("/a"), base::FilePath("/b")});
  // Two files for a one-file dialog: only /c is reported.
  dialogs.ChooseFiles({base::FilePath("/c"), base::FilePath("/d")});
  // Between answer and delivery, the dialog has stopped running but its listener has heard
  // nothing.
  EXPECT_FALSE(first->IsRunning(owner_));
  EXPECT_TRUE(many.events.empty());
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(std::vector<std::string>{"many /a /b"}, many.events);
  EXPECT_EQ(std::vector<std::string>{"one /c"}, one.events);
}

TEST_F(SelectFileDialogTest, ARefusingPolicyOrAGoneListenerGetNoDialog) {
  FakeSelectFileDialogs dialogs;
  int denied = 0;
  RecordingListener refused;
  scoped_refptr<SelectFileDialog> dialog = SelectFileDialog::Create(
      &refused, std::make_unique<Policy>(false, &denied));
  Open(dialog.get(), SelectFileDialog::SELECT_OPEN_FILE);
  EXPECT_EQ(1, denied);
  // SelectFile() returns before SelectFileImpl() on a refusal, so the fake records nothing.
  EXPECT_TRUE(dialogs.opened().empty());

  RecordingListener gone;
  scoped_refptr<SelectFileDialog> other = SelectFileDialog::Create(
      &gone, std::make_unique<Policy>(true, &denied));
  Open(other.get(), SelectFileDialog::SELECT_OPEN_FILE);
  // Index 0 is `other`, since the refused dialog left no record.
  EXPECT_TRUE(dialogs.opened()[0].had_policy);
  other->ListenerDestroyed();
  // Answers `other`, the one dialog waiting; its reply then finds a null listener and stops.
  dialogs.Cancel();
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(std::vector<std::string>{"cancel"}, refused.events);
  EXPECT_TRUE(gone.events.empty());
}

}  // namespace
}  // namespace ui
