/*
 * Ties a tab to the contents it shows in both directions: the tab holds a pointer to the contents,
 * and the contents carries a user-data entry pointing back at the tab. Attach() makes both links
 * and Release() undoes them, so a replacement runs Release() and then Attach() once its callbacks
 * are done.
 */
#include "chrome/browser/ui/tabs/tab_model.h"

#include <memory>

#include "chrome/browser/ui/thumbnails/thumbnail_image.h"
#include "content/public/browser/web_contents.h"

namespace tabs {
namespace {

// Set on the contents a tab shows, pointing back at the tab.
struct TabOfContents : public base::SupportsUserData::Data {
  explicit TabOfContents(TabModel* tab) : tab(tab) {}
  TabModel* const tab;
};

// Only the address serves as the key; the value is not read.
const int kTabOfContentsKey = 0;

}  // namespace

// static
TabInterface* TabInterface::MaybeGetFromContents(
    content::WebContents* contents) {
  auto* data =
      static_cast<TabOfContents*>(contents->GetUserData(&kTabOfContentsKey));
  return data ? data->tab : nullptr;
}

TabModel::TabModel(content::WebContents* contents) {
  Attach(contents);
}

TabModel::~TabModel() {
  // Reads the contents' user data, so the contents must still be alive.
  Release();
}

base::CallbackListSubscription TabModel::RegisterWillDiscardContents(
    WillDiscardContentsCallback callback) {
  return will_discard_callbacks_.Add(std::move(callback));
}

base::CallbackListSubscription TabModel::RegisterWillDetach(
    WillDetachCallback callback) {
  return will_detach_callbacks_.Add(std::move(callback));
}

void TabModel::WillDiscardContents(content::WebContents* old_contents,
                                   content::WebContents* new_contents) {
  // The callbacks run first, while GetContents() still returns the old contents and a lookup from
  // it still finds this tab.
  will_discard_callbacks_.Notify(this, old_contents, new_contents);
  Release();
  Attach(new_contents);
}

void TabModel::WillDetach(DetachReason reason) {
  will_detach_callbacks_.Notify(this, reason);
}

void TabModel::Attach(content::WebContents* contents) {
  contents_ = contents;
  contents_->SetUserData(&kTabOfContentsKey,
                         std::make_unique<TabOfContents>(this));
}

void TabModel::Release() {
  // Leaves the entry alone when it names another tab, so that tab stays findable.
  if (contents_ && MaybeGetFromContents(contents_) == this) {
    contents_->RemoveUserData(&kTabOfContentsKey);
  }
  contents_ = nullptr;
}

scoped_refptr<ThumbnailImage> TabModel::GetThumbnail() {
  if (!thumbnail_) {
    thumbnail_ = base::MakeRefCounted<ThumbnailImage>();
  }
  return thumbnail_;
}

}  // namespace tabs
