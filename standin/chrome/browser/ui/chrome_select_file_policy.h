// The browser's rule for file dialogs: they open unless the local-state
// preference "select_file_dialogs.allowed" (an administrator's) is false.
//
//   ui::SelectFileDialog::Create(
//       listener, std::make_unique<ChromeSelectFilePolicy>(web_contents));
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_CHROME_SELECT_FILE_POLICY_H_
#define STANDIN_CHROME_BROWSER_UI_CHROME_SELECT_FILE_POLICY_H_

#include "ui/shell_dialogs/select_file_policy.h"

namespace content {
class WebContents;
}

inline constexpr char kAllowFileSelectionDialogs[] =
    "select_file_dialogs.allowed";

class ChromeSelectFilePolicy : public ui::SelectFilePolicy {
 public:
  // `source_contents`, the tab the dialog is for, may be null.
  explicit ChromeSelectFilePolicy(content::WebContents* source_contents);
  ~ChromeSelectFilePolicy() override;

  // True unless the preference is registered in local state and false.
  static bool FileSelectDialogsAllowed();

  // ui::SelectFilePolicy:
  bool CanOpenSelectFileDialog() override;
  void SelectFileDenied() override;
};

#endif  // STANDIN_CHROME_BROWSER_UI_CHROME_SELECT_FILE_POLICY_H_
