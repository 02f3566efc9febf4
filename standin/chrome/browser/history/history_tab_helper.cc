#include "chrome/browser/history/history_tab_helper.h"

#include <utility>

#include "base/no_destructor.h"
#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/web_contents.h"

namespace {

HistoryTabHelper::ShouldSkipRecordingHook& GetHook() {
  static base::NoDestructor<HistoryTabHelper::ShouldSkipRecordingHook> hook;
  return *hook;
}

}  // namespace

HistoryTabHelper::HistoryTabHelper(content::WebContents* contents)
    : content::WebContentsObserver(contents),
      content::WebContentsUserData<HistoryTabHelper>(*contents) {}

HistoryTabHelper::~HistoryTabHelper() = default;

// static
void HistoryTabHelper::SetShouldSkipRecordingHook(
    ShouldSkipRecordingHook hook) {
  GetHook() = std::move(hook);
}

void HistoryTabHelper::DidFinishNavigation(content::NavigationHandle* handle) {
  if (!handle->IsInPrimaryMainFrame() || handle->IsSameDocument() ||
      !handle->HasCommitted()) {
    return;
  }
  content::WebContents* contents = &GetWebContents();
  if (GetHook() && GetHook().Run(contents)) {
    return;
  }
  visits_.push_back({handle->GetURL(), contents->GetTitle()});
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(HistoryTabHelper);
