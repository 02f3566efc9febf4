// A file chooser: its listener hears of the files chosen or of a cancel,
// always after SelectFile() has returned. The dialog is shared between its
// opener and the toolkit; an opener going first calls ListenerDestroyed(),
// after which nothing reaches it.
//
//   dialog_ = ui::SelectFileDialog::Create(this, std::move(policy));
//   dialog_->SelectFile(ui::SelectFileDialog::SELECT_OPEN_MULTI_FILE, u"",
//                       start_dir, &types, 0, {}, owner);
//
// This machine has no dialog of its own: without a factory, every dialog is
// cancelled. Tests install a factory (fake_select_file_dialog.h) that
// answers what they script.
//
// Threading: the UI thread.

#ifndef STANDIN_UI_SHELL_DIALOGS_SELECT_FILE_DIALOG_H_
#define STANDIN_UI_SHELL_DIALOGS_SELECT_FILE_DIALOG_H_

#include <memory>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/memory/ref_counted.h"
#include "ui/gfx/native_widget_types.h"
#include "ui/shell_dialogs/select_file_policy.h"
#include "ui/shell_dialogs/selected_file_info.h"
#include "url/gurl.h"

namespace ui {

class SelectFileDialogFactory;

class SelectFileDialog : public base::RefCounted<SelectFileDialog> {
 public:
  enum Type {
    SELECT_NONE,
    SELECT_FOLDER,
    SELECT_UPLOAD_FOLDER,
    SELECT_EXISTING_FOLDER,
    SELECT_SAVEAS_FILE,
    SELECT_OPEN_FILE,
    SELECT_OPEN_MULTI_FILE,
  };

  // Groups of extensions (without the dot), each with its description; an
  // empty description lets the toolkit describe the group.
  struct FileTypeInfo {
    FileTypeInfo();
    FileTypeInfo(const FileTypeInfo&);
    FileTypeInfo& operator=(const FileTypeInfo&);
    ~FileTypeInfo();

    std::vector<std::vector<base::FilePath::StringType>> extensions;
    std::vector<std::u16string> extension_description_overrides;
    bool include_all_files = false;
  };

  class Listener {
   public:
    // One file (SELECT_OPEN_FILE and the like); `index` is the file type
    // group chosen, from 1.
    virtual void FileSelected(const SelectedFileInfo& file, int index) = 0;
    // SELECT_OPEN_MULTI_FILE.
    virtual void MultiFilesSelected(const std::vector<SelectedFileInfo>& files) {}
    virtual void FileSelectionCanceled() {}

   protected:
    virtual ~Listener() = default;
  };

  // Through the installed factory; a dialog that cancels without one.
  // `policy` may be null (every dialog allowed).
  static scoped_refptr<SelectFileDialog> Create(
      Listener* listener,
      std::unique_ptr<SelectFilePolicy> policy);
  // Null uninstalls. Tests install theirs before the code under test asks.
  static void SetFactory(std::unique_ptr<SelectFileDialogFactory> factory);

  SelectFileDialog(const SelectFileDialog&) = delete;
  SelectFileDialog& operator=(const SelectFileDialog&) = delete;

  // Opens the dialog unless the policy refuses it, which cancels it. The
  // answer comes in a later task.
  void SelectFile(Type type,
                  const std::u16string& title,
                  const base::FilePath& default_path,
                  const FileTypeInfo* file_types,
                  int file_type_index,
                  const base::FilePath::StringType& default_extension,
                  gfx::NativeWindow owning_window,
                  const GURL* caller = nullptr);
  // Whether a dialog is open over `owning_window`.
  virtual bool IsRunning(gfx::NativeWindow owning_window) const = 0;
  // The listener is going: it hears nothing more.
  virtual void ListenerDestroyed();

 protected:
  friend class base::RefCounted<SelectFileDialog>;
  SelectFileDialog(Listener* listener, std::unique_ptr<SelectFilePolicy> policy);
  virtual ~SelectFileDialog();

  virtual void SelectFileImpl(Type type,
                              const std::u16string& title,
                              const base::FilePath& default_path,
                              const FileTypeInfo* file_types,
                              int file_type_index,
                              const base::FilePath::StringType& default_extension,
                              gfx::NativeWindow owning_window,
                              const GURL* caller) = 0;

  // The listener, or null once it went.
  Listener* listener() const { return listener_; }
  // Posts the cancel to the listener, if it is still there by then.
  void PostCancel();

 private:
  void RunCancel();

  Listener* listener_;
  std::unique_ptr<SelectFilePolicy> policy_;
};

class SelectFileDialogFactory {
 public:
  virtual ~SelectFileDialogFactory() = default;
  virtual scoped_refptr<SelectFileDialog> Create(
      SelectFileDialog::Listener* listener,
      std::unique_ptr<SelectFilePolicy> policy) = 0;
};

}  // namespace ui

#endif  // STANDIN_UI_SHELL_DIALOGS_SELECT_FILE_DIALOG_H_
