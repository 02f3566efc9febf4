// One file the user chose in a file dialog: its path as the dialog gives it
// and, for a file a provider keeps elsewhere, the local copy's path (empty
// when the path is already local).
//
// Copyable value; any thread.

#ifndef STANDIN_UI_SHELL_DIALOGS_SELECTED_FILE_INFO_H_
#define STANDIN_UI_SHELL_DIALOGS_SELECTED_FILE_INFO_H_

#include <string>

#include "base/files/file_path.h"

namespace ui {

struct SelectedFileInfo {
  SelectedFileInfo() = default;
  explicit SelectedFileInfo(const base::FilePath& path)
      : file_path(path), local_path(path) {}
  SelectedFileInfo(const base::FilePath& file_path,
                   const base::FilePath& local_path)
      : file_path(file_path), local_path(local_path) {}

  // The local path when there is one, else the file path.
  const base::FilePath& path() const {
    return local_path.empty() ? file_path : local_path;
  }

  base::FilePath file_path;
  base::FilePath local_path;
};

}  // namespace ui

#endif  // STANDIN_UI_SHELL_DIALOGS_SELECTED_FILE_INFO_H_
