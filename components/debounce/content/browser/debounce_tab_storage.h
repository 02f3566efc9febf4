// A tab's memory of the hosts debounced to along the current redirect
// chain, so that a chain cannot loop: emptied when a navigation that is not
// a redirect starts.
//
//   DebounceTabStorage::CreateForWebContents(contents);
//   DebounceTabStorage::FromWebContents(contents)->debounced_hosts();
//
// Threading: the UI thread; dies with its tab.

#ifndef COMPONENTS_DEBOUNCE_CONTENT_BROWSER_DEBOUNCE_TAB_STORAGE_H_
#define COMPONENTS_DEBOUNCE_CONTENT_BROWSER_DEBOUNCE_TAB_STORAGE_H_

#include <string>
#include <vector>

#include "content/public/browser/web_contents_observer.h"
#include "content/public/browser/web_contents_user_data.h"

namespace debounce {

class DebounceTabStorage
    : public content::WebContentsObserver,
      public content::WebContentsUserData<DebounceTabStorage> {
 public:
  DebounceTabStorage(const DebounceTabStorage&) = delete;
  DebounceTabStorage& operator=(const DebounceTabStorage&) = delete;
  ~DebounceTabStorage() override;

  std::vector<std::string>& debounced_hosts() { return debounced_hosts_; }

 private:
  friend class content::WebContentsUserData<DebounceTabStorage>;
  explicit DebounceTabStorage(content::WebContents* contents);

  std::vector<std::string> debounced_hosts_;

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

}  // namespace debounce

#endif  // COMPONENTS_DEBOUNCE_CONTENT_BROWSER_DEBOUNCE_TAB_STORAGE_H_
