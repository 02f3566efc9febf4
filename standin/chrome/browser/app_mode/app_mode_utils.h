// Which window commands a browser in forced app mode ("force-app-mode")
// still takes: a short list of navigation and zoom commands, and in a popup
// window closing its tab as well.
//
//   if (!IsCommandAllowedInAppMode(command_id, browser->is_type_popup())) ...
//
// Threading: any thread; constants only.

#ifndef STANDIN_CHROME_BROWSER_APP_MODE_APP_MODE_UTILS_H_
#define STANDIN_CHROME_BROWSER_APP_MODE_APP_MODE_UTILS_H_

bool IsCommandAllowedInAppMode(int command_id, bool is_popup);

#endif  // STANDIN_CHROME_BROWSER_APP_MODE_APP_MODE_UTILS_H_
