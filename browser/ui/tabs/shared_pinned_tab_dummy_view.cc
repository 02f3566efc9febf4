#include "browser/ui/tabs/shared_pinned_tab_dummy_view.h"

SharedPinnedTabDummyView::SharedPinnedTabDummyView(
    content::WebContents* dummy_contents,
    content::WebContents* shared_contents)
    : content::WebContentsUserData<SharedPinnedTabDummyView>(*dummy_contents),
      dummy_contents_(dummy_contents),
      shared_contents_(shared_contents) {}

SharedPinnedTabDummyView::~SharedPinnedTabDummyView() {
  shared_contents_ = nullptr;
  dummy_contents_ = nullptr;
}

// static
SharedPinnedTabDummyView* SharedPinnedTabDummyView::Create(
    content::WebContents* shared_contents,
    content::WebContents* dummy_contents) {
  // A new view replaces one the placeholder showed before.
  RemoveFromWebContents(dummy_contents);
  CreateForWebContents(dummy_contents, shared_contents);
  return FromWebContents(dummy_contents);
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(SharedPinnedTabDummyView);
