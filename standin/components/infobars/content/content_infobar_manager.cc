/*
 * Ties an infobar manager to one tab: it supplies the id of the committed entry, opens links
 * through the tab and turns a change of primary page into the navigation details that decide which
 * infobars expire.
 */
#include "components/infobars/content/content_infobar_manager.h"

#include "components/infobars/core/infobar.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/open_url_params.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/page_transition_types.h"
#include "url/gurl.h"

namespace infobars {

ContentInfoBarManager::ContentInfoBarManager(content::WebContents* web_contents)
    : content::WebContentsObserver(web_contents),
      content::WebContentsUserData<ContentInfoBarManager>(*web_contents) {}

// Runs before the base classes are torn down, so calls made during the removal still reach this
// class's overrides.
ContentInfoBarManager::~ContentInfoBarManager() {
  // The infobars go while the tab is still whole.
  RemoveAllInfoBars(/*animate=*/false);
}

// static
content::WebContents* ContentInfoBarManager::WebContentsFromInfoBar(
    InfoBar* infobar) {
  if (!infobar || !infobar->owner()) {
    return nullptr;
  }
  // The downcast is not checked at run time: it relies on the owner being a ContentInfoBarManager.
  return static_cast<ContentInfoBarManager*>(infobar->owner())->web_contents();
}

// Returns 0 while the tab has committed nothing.
int ContentInfoBarManager::GetActiveEntryID() {
  content::NavigationEntry* entry =
      web_contents()->GetController().GetLastCommittedEntry();
  return entry ? entry->GetUniqueID() : 0;
}

void ContentInfoBarManager::OpenURL(const GURL& url,
                                    WindowOpenDisposition disposition) {
  // The infobar stays with the page it was shown on.
  if (disposition == WindowOpenDisposition::CURRENT_TAB) {
    disposition = WindowOpenDisposition::NEW_FOREGROUND_TAB;
  }
  web_contents()->OpenURL(content::OpenURLParams(
      url, content::Referrer(), disposition, ui::PAGE_TRANSITION_LINK,
      /*is_renderer_initiated=*/false));
}

void ContentInfoBarManager::PrimaryPageChanged(content::Page& page) {
  // Every commit here makes a new entry: no reload or replacement runs.
  InfoBarDelegate::NavigationDetails details;
  // The new entry is already the last committed one here, so its id differs from the id seen by
  // infobars added on the previous page.
  details.entry_id = GetActiveEntryID();
  details.is_navigation_to_different_page = true;
  OnNavigation(details);
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(ContentInfoBarManager);

}  // namespace infobars
