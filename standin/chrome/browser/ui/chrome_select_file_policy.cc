#include "chrome/browser/ui/chrome_select_file_policy.h"

#include "base/logging.h"
#include "chrome/browser/browser_process.h"
#include "components/prefs/pref_service.h"

// The stand-in has no infobar to show in the source tab.
ChromeSelectFilePolicy::ChromeSelectFilePolicy(content::WebContents*) {}

ChromeSelectFilePolicy::~ChromeSelectFilePolicy() = default;

// static
bool ChromeSelectFilePolicy::FileSelectDialogsAllowed() {
  PrefService* local_state =
      g_browser_process ? g_browser_process->local_state() : nullptr;
  return !local_state ||
         !local_state->FindPreference(kAllowFileSelectionDialogs) ||
         local_state->GetBoolean(kAllowFileSelectionDialogs);
}

bool ChromeSelectFilePolicy::CanOpenSelectFileDialog() {
  return FileSelectDialogsAllowed();
}

void ChromeSelectFilePolicy::SelectFileDenied() {
  // The platform shows an infobar here; the stand-in has none to show.
  LOG(WARNING) << "File dialogs are not allowed";
}
