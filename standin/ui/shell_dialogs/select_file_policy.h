// Whether a file dialog may open at all (an administrator may forbid them),
// asked by the dialog before it shows.
//
// Threading: the UI thread.

#ifndef STANDIN_UI_SHELL_DIALOGS_SELECT_FILE_POLICY_H_
#define STANDIN_UI_SHELL_DIALOGS_SELECT_FILE_POLICY_H_

namespace ui {

class SelectFilePolicy {
 public:
  virtual ~SelectFilePolicy() = default;
  virtual bool CanOpenSelectFileDialog() = 0;
  // Told when a dialog was refused.
  virtual void SelectFileDenied() = 0;
};

}  // namespace ui

#endif  // STANDIN_UI_SHELL_DIALOGS_SELECT_FILE_POLICY_H_
