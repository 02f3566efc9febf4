/*
 * Answers file dialogs from a script instead of a user. Constructing FakeSelectFileDialogs
 * installs a factory, so SelectFileDialog::Create() hands out Dialog objects; showing one adds a
 * record to opened_ and the dialog itself to waiting_. ChooseFiles() and Cancel() both go through
 * Answer(), which takes the front of waiting_ and has that dialog post its reply. Dialogs and the
 * factory hold weak pointers to the fake, so a dialog may outlive it.
 */
#include "ui/shell_dialogs/fake_select_file_dialog.h"

#include <algorithm>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"

namespace ui {

class FakeSelectFileDialogs::Dialog : public SelectFileDialog {
 public:
  Dialog(Listener* listener,
         std::unique_ptr<SelectFilePolicy> policy,
         bool had_policy,
         base::WeakPtr<FakeSelectFileDialogs> owner)
      : SelectFileDialog(listener, std::move(policy)),
        had_policy_(had_policy),
        owner_(std::move(owner)) {}

  bool IsRunning(gfx::NativeWindow owning_window) const override {
    return running_ && owning_window == owning_window_;
  }

  // Runs the answer in a later task, when the listener is still there.
  void Answer(std::optional<std::vector<base::FilePath>> files) {
    // Cleared before the task runs, so IsRunning() is already false while the listener still waits
    // to hear.
    running_ = false;
    // The bound reference keeps the dialog alive until the reply has run, even if its opener has
    // let go.
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce(&Dialog::RunAnswer,
                                  scoped_refptr<Dialog>(this), std::move(files)));
  }

 private:
  ~Dialog() override = default;

  void SelectFileImpl(Type type,
                      const std::u16string& title,
                      const base::FilePath& default_path,
                      const FileTypeInfo* file_types,
                      int file_type_index,
                      const base::FilePath::StringType& default_extension,
                      gfx::NativeWindow owning_window,
                      const GURL* caller) override {
    // With the fake gone nobody could answer this dialog, so it cancels and the listener still
    // gets a reply.
    if (!owner_) {
      PostCancel();
      return;
    }
    type_ = type;
    owning_window_ = owning_window;
    running_ = true;
    Opened opened;
    opened.type = type;
    opened.title = title;
    opened.default_path = default_path;
    // Copied, because the record outlives this call and the pointer may not; null leaves the
    // optional empty.
    if (file_types) {
      opened.file_types = *file_types;
    }
    opened.default_extension = default_extension;
    opened.owning_window = owning_window;
    opened.had_policy = had_policy_;
    owner_->opened_.push_back(std::move(opened));
    // This reference keeps a shown dialog alive until Answer() takes it out.
    owner_->waiting_.push_back(this);
  }

  void RunAnswer(std::optional<std::vector<base::FilePath>> files) {
    // Read when the task runs, so a ListenerDestroyed() after posting still silences the reply.
    Listener* const to = listener();
    if (!to) {
      return;
    }
    if (!files) {
      to->FileSelectionCanceled();
      return;
    }
    std::vector<SelectedFileInfo> infos;
    for (const base::FilePath& file : *files) {
      infos.emplace_back(file, file);
    }
    // An empty list reaches a several-files listener as an empty selection, but counts as a cancel
    // for the other types.
    if (type_ == SELECT_OPEN_MULTI_FILE) {
      to->MultiFilesSelected(infos);
    } else if (!infos.empty()) {
      to->FileSelected(infos[0], 1);
    } else {
      to->FileSelectionCanceled();
    }
  }

  const bool had_policy_;
  const base::WeakPtr<FakeSelectFileDialogs> owner_;
  Type type_ = SELECT_NONE;
  gfx::NativeWindow owning_window_ = nullptr;
  bool running_ = false;
};

class FakeSelectFileDialogs::Factory : public SelectFileDialogFactory {
 public:
  explicit Factory(base::WeakPtr<FakeSelectFileDialogs> owner)
      : owner_(std::move(owner)) {}

  scoped_refptr<SelectFileDialog> Create(
      SelectFileDialog::Listener* listener,
      std::unique_ptr<SelectFilePolicy> policy) override {
    // Taken before the move, which leaves `policy` null.
    const bool had_policy = policy != nullptr;
    return base::MakeRefCounted<Dialog>(listener, std::move(policy),
                                        had_policy, owner_);
  }

 private:
  const base::WeakPtr<FakeSelectFileDialogs> owner_;
};

FakeSelectFileDialogs::Opened::Opened() = default;
FakeSelectFileDialogs::Opened::Opened(const Opened&) = default;
FakeSelectFileDialogs::Opened::~Opened() = default;

FakeSelectFileDialogs::FakeSelectFileDialogs() {
  SelectFileDialog::SetFactory(
      std::make_unique<Factory>(weak_factory_.GetWeakPtr()));
}

FakeSelectFileDialogs::~FakeSelectFileDialogs() {
  SelectFileDialog::SetFactory(nullptr);
}

void FakeSelectFileDialogs::ChooseFiles(std::vector<base::FilePath> files) {
  Answer(std::move(files));
}

void FakeSelectFileDialogs::Cancel() {
  Answer(std::nullopt);
}

void FakeSelectFileDialogs::Answer(
    std::optional<std::vector<base::FilePath>> files) {
  CHECK(!waiting_.empty());
  // The local reference holds the dialog while its slot in waiting_ is erased.
  scoped_refptr<Dialog> dialog = std::move(waiting_.front());
  waiting_.erase(waiting_.begin());
  dialog->Answer(std::move(files));
}

}  // namespace ui
