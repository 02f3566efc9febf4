/*
 * Carries a file dialog from request to reply. Create() asks the one installed factory or falls
 * back to a dialog that only cancels; SelectFile() consults the policy, then hands over to the
 * subclass's SelectFileImpl(). Subclasses share PostCancel(), which replies in a later task and
 * looks at listener_ only then, so ListenerDestroyed() takes effect up to that moment.
 */
#include "ui/shell_dialogs/select_file_dialog.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"

namespace ui {

namespace {

// Returns a reference to the slot itself, so that SetFactory() can replace the pointer through it.
SelectFileDialogFactory*& Factory() {
  static SelectFileDialogFactory* factory = nullptr;
  return factory;
}

// What stands in for the toolkit's dialog here: there is none, so it
// cancels.
class CancellingSelectFileDialog : public SelectFileDialog {
 public:
  CancellingSelectFileDialog(Listener* listener,
                             std::unique_ptr<SelectFilePolicy> policy)
      : SelectFileDialog(listener, std::move(policy)) {}

  bool IsRunning(gfx::NativeWindow owning_window) const override {
    // Stays false even between SelectFile() and the posted cancel, as no window is ever shown.
    return false;
  }

 private:
  ~CancellingSelectFileDialog() override = default;

  void SelectFileImpl(Type type,
                      const std::u16string& title,
                      const base::FilePath& default_path,
                      const FileTypeInfo* file_types,
                      int file_type_index,
                      const base::FilePath::StringType& default_extension,
                      gfx::NativeWindow owning_window,
                      const GURL* caller) override {
    PostCancel();
  }
};

}  // namespace

SelectFileDialog::FileTypeInfo::FileTypeInfo() = default;
SelectFileDialog::FileTypeInfo::FileTypeInfo(const FileTypeInfo&) = default;
SelectFileDialog::FileTypeInfo& SelectFileDialog::FileTypeInfo::operator=(
    const FileTypeInfo&) = default;
SelectFileDialog::FileTypeInfo::~FileTypeInfo() = default;

// static
scoped_refptr<SelectFileDialog> SelectFileDialog::Create(
    Listener* listener,
    std::unique_ptr<SelectFilePolicy> policy) {
  if (SelectFileDialogFactory* factory = Factory()) {
    return factory->Create(listener, std::move(policy));
  }
  return base::MakeRefCounted<CancellingSelectFileDialog>(listener,
                                                          std::move(policy));
}

// static
void SelectFileDialog::SetFactory(
    std::unique_ptr<SelectFileDialogFactory> factory) {
  // The slot owns its factory. Deleting null on the first install does nothing, and storing null
  // brings back the cancelling fallback.
  delete Factory();
  Factory() = factory.release();
}

SelectFileDialog::SelectFileDialog(Listener* listener,
                                   std::unique_ptr<SelectFilePolicy> policy)
    : listener_(listener), policy_(std::move(policy)) {}

SelectFileDialog::~SelectFileDialog() = default;

void SelectFileDialog::SelectFile(
    Type type,
    const std::u16string& title,
    const base::FilePath& default_path,
    const FileTypeInfo* file_types,
    int file_type_index,
    const base::FilePath::StringType& default_extension,
    gfx::NativeWindow owning_window,
    const GURL* caller) {
  // A null policy allows every dialog. On a refusal the policy is told at once, inside this call,
  // while the listener hears the cancel in a later task.
  if (policy_ && !policy_->CanOpenSelectFileDialog()) {
    policy_->SelectFileDenied();
    PostCancel();
    return;
  }
  SelectFileImpl(type, title, default_path, file_types, file_type_index,
                 default_extension, owning_window, caller);
}

void SelectFileDialog::ListenerDestroyed() {
  listener_ = nullptr;
}

void SelectFileDialog::PostCancel() {
  // The task holds its own reference, so the opener may drop the dialog right after SelectFile()
  // and the cancel still runs.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE,
      base::BindOnce(&SelectFileDialog::RunCancel, scoped_refptr<SelectFileDialog>(this)));
}

void SelectFileDialog::RunCancel() {
  if (listener_) {
    listener_->FileSelectionCanceled();
  }
}

}  // namespace ui
