// For tests: file dialogs that record how they were opened and answer the
// files or the cancel the test gives, in a later task. Installs itself as
// the dialog factory while it lives.
//
//   ui::FakeSelectFileDialogs dialogs;
//   handler->OpenCustomImagePicker();
//   dialogs.ChooseFiles({dir.Append("a.png"), dir.Append("b.png")});
//   task_environment.RunUntilIdle();
//
// Threading: the UI thread.

#ifndef STANDIN_UI_SHELL_DIALOGS_FAKE_SELECT_FILE_DIALOG_H_
#define STANDIN_UI_SHELL_DIALOGS_FAKE_SELECT_FILE_DIALOG_H_

#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/memory/weak_ptr.h"
#include "ui/shell_dialogs/select_file_dialog.h"

namespace ui {

class FakeSelectFileDialogs {
 public:
  // How one dialog was opened.
  struct Opened {
    Opened();
    Opened(const Opened&);
    ~Opened();

    SelectFileDialog::Type type = SelectFileDialog::SELECT_NONE;
    std::u16string title;
    base::FilePath default_path;
    std::optional<SelectFileDialog::FileTypeInfo> file_types;
    base::FilePath::StringType default_extension;
    gfx::NativeWindow owning_window = nullptr;
    bool had_policy = false;
  };

  FakeSelectFileDialogs();
  FakeSelectFileDialogs(const FakeSelectFileDialogs&) = delete;
  FakeSelectFileDialogs& operator=(const FakeSelectFileDialogs&) = delete;
  ~FakeSelectFileDialogs();

  // Every dialog shown, in order (refused ones are not shown).
  const std::vector<Opened>& opened() const { return opened_; }
  // Dialogs shown and not yet answered.
  size_t waiting() const { return waiting_.size(); }

  // The oldest waiting dialog answers: each file as its own path, through
  // MultiFilesSelected for a several-files dialog, else FileSelected with
  // the first. REQUIRES: a dialog waits.
  void ChooseFiles(std::vector<base::FilePath> files);
  void Cancel();

 private:
  class Dialog;
  class Factory;

  void Answer(std::optional<std::vector<base::FilePath>> files);

  std::vector<Opened> opened_;
  std::vector<scoped_refptr<Dialog>> waiting_;
  base::WeakPtrFactory<FakeSelectFileDialogs> weak_factory_{this};
};

}  // namespace ui

#endif  // STANDIN_UI_SHELL_DIALOGS_FAKE_SELECT_FILE_DIALOG_H_
