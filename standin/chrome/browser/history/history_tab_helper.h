// A tab's recording of its visits: each committed main-frame navigation
// that is not in the same document becomes a visit (URL and title), kept in
// memory and, for a profile that keeps history, in its history database.
// The embedder may keep a tab's visits out through a hook, asked at each
// navigation.
//
//   HistoryTabHelper::SetShouldSkipRecordingHook(base::BindRepeating(&Skip));
//   HistoryTabHelper::CreateForWebContents(contents);
//   HistoryTabHelper::FromWebContents(contents)->visits();
//
// Threading: the UI thread. Dies with the tab.

#ifndef STANDIN_CHROME_BROWSER_HISTORY_HISTORY_TAB_HELPER_H_
#define STANDIN_CHROME_BROWSER_HISTORY_HISTORY_TAB_HELPER_H_

#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "content/public/browser/web_contents_observer.h"
#include "content/public/browser/web_contents_user_data.h"
#include "url/gurl.h"

class HistoryTabHelper
    : public content::WebContentsObserver,
      public content::WebContentsUserData<HistoryTabHelper> {
 public:
  struct Visit {
    GURL url;
    std::u16string title;
  };
  // True: record nothing of this tab now.
  using ShouldSkipRecordingHook =
      base::RepeatingCallback<bool(content::WebContents*)>;

  HistoryTabHelper(const HistoryTabHelper&) = delete;
  HistoryTabHelper& operator=(const HistoryTabHelper&) = delete;
  ~HistoryTabHelper() override;

  // Replaces the hook; a null one records every visit.
  static void SetShouldSkipRecordingHook(ShouldSkipRecordingHook hook);

  const std::vector<Visit>& visits() const { return visits_; }

  // content::WebContentsObserver:
  void DidFinishNavigation(content::NavigationHandle* handle) override;

 private:
  friend class content::WebContentsUserData<HistoryTabHelper>;
  explicit HistoryTabHelper(content::WebContents* contents);

  std::vector<Visit> visits_;

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

#endif  // STANDIN_CHROME_BROWSER_HISTORY_HISTORY_TAB_HELPER_H_
