// Muting a tab on a person's or an extension's behalf, with the reason
// kept beside the tab.
//
//   chrome::SetTabAudioMuted(contents, true,
//                            TabMutedReason::AUDIO_INDICATOR, std::string());
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_TABS_TAB_UTILS_H_
#define STANDIN_CHROME_BROWSER_UI_TABS_TAB_UTILS_H_

#include <string>

namespace content {
class WebContents;
}

enum class TabMutedReason {
  NONE = 0,
  CONTEXT_MENU = 1,
  AUDIO_INDICATOR = 2,
  EXTENSION = 3,
};

namespace chrome {

// Sets the tab's muted state and keeps why (the extension's id for
// EXTENSION). Whether it was set.
bool SetTabAudioMuted(content::WebContents* contents,
                      bool mute,
                      TabMutedReason reason,
                      const std::string& extension_id);
// NONE for a tab never muted through SetTabAudioMuted().
TabMutedReason GetTabAudioMutedReason(content::WebContents* contents);

}  // namespace chrome

#endif  // STANDIN_CHROME_BROWSER_UI_TABS_TAB_UTILS_H_
