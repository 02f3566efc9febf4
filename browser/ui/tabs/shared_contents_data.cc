/*
 * Keeps the two marks that link a real tab's contents with its placeholders, and copies the real
 * tab's shown address to them. A placeholder's mark joins the set in the real contents' mark when
 * it is built and copies the address once; after that, committed main-frame navigations of the
 * real contents copy it again. The link is undone from either end: a placeholder's mark leaves the
 * set when it dies, and the real contents' mark strips the marks of the placeholders still in the
 * set.
 */
#include "browser/ui/tabs/shared_contents_data.h"

#include <vector>

#include "base/check.h"
#include "base/location.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_finder.h"
#include "chrome/browser/ui/browser_window.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/web_contents.h"

namespace {

// The address `from` shows, as the shown address of `to`.
void CopyVisibleAddress(content::WebContents* from, content::WebContents* to) {
  const content::NavigationEntry* entry =
      from->GetController().GetVisibleEntry();
  // The virtual URL wins when one is set; otherwise the entry's own URL is what is shown.
  const GURL& url =
      entry->virtual_url().is_empty() ? entry->GetURL() : entry->virtual_url();
  // Changes only the address shown. It starts no load, so a placeholder without a renderer process
  // stays without one.
  to->GetController().GetVisibleEntry()->SetVirtualURL(url);
}

}  // namespace

SharedContentsData::SharedContentsData(content::WebContents* contents)
    : content::WebContentsUserData<SharedContentsData>(*contents),
      content::WebContentsObserver(contents),
      contents_(contents) {}

SharedContentsData::~SharedContentsData() {
  while (!placeholders_.empty()) {
    content::WebContents* placeholder = *placeholders_.begin();
    // Taken out before its mark goes: the mark's destructor may call RemovePlaceholder on this
    // object, which then finds nothing to erase. The loop reads the set afresh on each turn.
    placeholders_.erase(placeholders_.begin());
    DummyContentsData::RemoveFromWebContents(placeholder);
  }
}

void SharedContentsData::AddPlaceholder(content::WebContents* placeholder) {
  placeholders_.insert(placeholder);
}

void SharedContentsData::RemovePlaceholder(content::WebContents* placeholder) {
  placeholders_.erase(placeholder);
}

void SharedContentsData::DidFinishNavigation(
    content::NavigationHandle* handle) {
  if (!handle->IsInMainFrame() || !handle->HasCommitted()) {
    return;
  }
  // A copy: a window's update must not change the set under the loop.
  const std::vector<content::WebContents*> placeholders(placeholders_.begin(),
                                                        placeholders_.end());
  for (content::WebContents* placeholder : placeholders) {
    CopyVisibleAddress(contents_, placeholder);
    if (Browser* browser = chrome::FindBrowserWithTab(placeholder)) {
      browser->window()->UpdateToolbar(placeholder);
    }
  }
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(SharedContentsData);

DummyContentsData::DummyContentsData(content::WebContents* placeholder,
                                     content::WebContents* shared_contents)
    : content::WebContentsUserData<DummyContentsData>(*placeholder),
      placeholder_(placeholder),
      shared_contents_(shared_contents) {
  SharedContentsData* shared =
      SharedContentsData::FromWebContents(shared_contents);
  CHECK(shared) << "placeholder for a contents that is not shared";
  // Being in the set is what lets later navigations, and the removal of the shared mark, reach
  // this placeholder.
  shared->AddPlaceholder(placeholder);
  CopyVisibleAddress(shared_contents, placeholder);
}

DummyContentsData::~DummyContentsData() {
  // Null when the real contents has already lost its mark; then there is no set to leave.
  if (SharedContentsData* shared =
          SharedContentsData::FromWebContents(shared_contents_)) {
    shared->RemovePlaceholder(placeholder_);
  }
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(DummyContentsData);

void MarkShared(content::WebContents* contents) {
  SharedContentsData::CreateForWebContents(contents);
}

std::unique_ptr<content::WebContents> CreateDummyWebContents(
    content::WebContents* shared_contents) {
  content::WebContents::CreateParams params(
      shared_contents->GetBrowserContext(), FROM_HERE);
  params.initially_hidden = true;
  params.desired_renderer_state =
      content::WebContents::CreateParams::kNoRendererProcess;
  std::unique_ptr<content::WebContents> placeholder =
      content::WebContents::Create(params);
  DummyContentsData::CreateForWebContents(placeholder.get(), shared_contents);
  return placeholder;
}
