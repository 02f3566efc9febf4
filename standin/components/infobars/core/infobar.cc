/*
 * Keeps a tab's list of notices and supplies the delegates' default answers. AddInfoBar() asks
 * each delegate already listed, until one agrees, whether the new one repeats it, then ties the
 * infobar to the manager and stamps its delegate with the active entry's id. OnNavigation() later
 * has ShouldExpire() weigh that stamp against the committed entry, and removes what has expired.
 * The owning list and the raw-pointer list change together, so both hold the same infobars in the
 * same order.
 */
#include "components/infobars/core/infobar.h"

#include <algorithm>
#include <utility>

#include "base/check.h"
#include "components/infobars/core/confirm_infobar_delegate.h"
#include "components/infobars/core/infobar_manager.h"
#include "ui/gfx/vector_icon_types.h"

namespace infobars {

InfoBarDelegate::InfoBarDelegate() = default;

InfoBarDelegate::~InfoBarDelegate() = default;

const gfx::VectorIcon& InfoBarDelegate::GetVectorIcon() const {
  static constexpr gfx::VectorIcon kNoIcon{""};
  return kNoIcon;
}

bool InfoBarDelegate::EqualsDelegate(InfoBarDelegate* delegate) const {
  return false;
}

bool InfoBarDelegate::ShouldExpire(const NavigationDetails& details) const {
  // For an infobar stamped with entry 5, a move to another page at entry 7 expires it, and so does
  // a reload of entry 5 flagged as a different page. A commit of entry 5 that is no reload leaves
  // it up.
  return details.is_navigation_to_different_page &&
         !details.did_replace_entry &&
         (nav_entry_id_ != details.entry_id || details.is_reload);
}

std::u16string InfoBarDelegate::GetLinkText() const {
  return std::u16string();
}

GURL InfoBarDelegate::GetLinkURL() const {
  return GURL();
}

bool InfoBarDelegate::LinkClicked(WindowOpenDisposition disposition) {
  // A delegate without an infobar, or whose infobar has no manager yet, opens nothing. The result
  // is false either way, so a click on the link leaves the infobar up.
  if (infobar_ && infobar_->owner()) {
    infobar_->owner()->OpenURL(GetLinkURL(), disposition);
  }
  return false;
}

ui::ImageModel InfoBarDelegate::GetIcon() const {
  const gfx::VectorIcon& icon = GetVectorIcon();
  if (!icon.name || !*icon.name) {
    return ui::ImageModel();
  }
  constexpr int kIconSize = 20;
  return ui::ImageModel::FromVectorIcon(icon, /*color_id=*/0, kIconSize);
}

ConfirmInfoBarDelegate* InfoBarDelegate::AsConfirmInfoBarDelegate() {
  return nullptr;
}

bool ConfirmInfoBarDelegate::EqualsDelegate(InfoBarDelegate* delegate) const {
  ConfirmInfoBarDelegate* confirm = delegate->AsConfirmInfoBarDelegate();
  // Titles and buttons are not compared. A delegate that is not a confirm one gives null here and
  // so never counts as equal.
  return confirm && confirm->GetMessageText() == GetMessageText();
}

ConfirmInfoBarDelegate* ConfirmInfoBarDelegate::AsConfirmInfoBarDelegate() {
  return this;
}

std::u16string ConfirmInfoBarDelegate::GetTitleText() const {
  return std::u16string();
}

InfoBar::InfoBar(std::unique_ptr<InfoBarDelegate> delegate)
    : delegate_(std::move(delegate)) {
  CHECK(delegate_);
  delegate_->set_infobar(this);
}

InfoBar::~InfoBar() = default;

void InfoBar::RemoveSelf() {
  CHECK(owner_);
  owner_->RemoveInfoBar(this);
}

InfoBarManager::InfoBarManager() = default;

InfoBarManager::~InfoBarManager() = default;

InfoBar* InfoBarManager::AddInfoBar(std::unique_ptr<InfoBar> infobar,
                                    bool replace_existing) {
  DCHECK(infobar);
  auto equal = std::find_if(owned_.begin(), owned_.end(), [&](const auto& shown) {
    return shown->delegate()->EqualsDelegate(infobar->delegate());
  });
  if (equal != owned_.end() && !replace_existing) {
    return nullptr;
  }
  InfoBar* added = infobar.get();
  added->set_owner(this);
  added->delegate()->set_nav_entry_id(GetActiveEntryID());
  if (equal != owned_.end()) {
    *equal = std::move(infobar);
  } else {
    owned_.push_back(std::move(infobar));
  }
  // Rebuilt from `owned_` because a replacement changes a pointer in the middle of the list, where
  // appending `added` would leave the old one behind.
  infobars_.clear();
  for (const auto& shown : owned_) {
    infobars_.push_back(shown.get());
  }
  return added;
}

void InfoBarManager::RemoveInfoBar(InfoBar* infobar) {
  auto it = std::find_if(owned_.begin(), owned_.end(), [&](const auto& shown) {
    return shown.get() == infobar;
  });
  CHECK(it != owned_.end());
  // Unlisted before it dies, so its destructor sees a consistent manager.
  std::unique_ptr<InfoBar> removed = std::move(*it);
  owned_.erase(it);
  std::erase(infobars_, infobar);
  removed->Hide(true);
}

void InfoBarManager::RemoveAllInfoBars(bool animate) {
  std::vector<std::unique_ptr<InfoBar>> removed;
  // Both lists are empty before the first Hide() runs, so code reached from it finds no infobars
  // here. The objects themselves live until `removed` goes out of scope.
  removed.swap(owned_);
  infobars_.clear();
  for (const auto& infobar : removed) {
    infobar->Hide(animate);
  }
}

void InfoBarManager::OnNavigation(
    const InfoBarDelegate::NavigationDetails& details) {
  // A copy: removing changes the list.
  const std::vector<InfoBar*> shown = infobars_;
  for (InfoBar* infobar : shown) {
    if (infobar->delegate()->ShouldExpire(details)) {
      RemoveInfoBar(infobar);
    }
  }
}

int InfoBarManager::GetActiveEntryID() {
  return 0;
}

}  // namespace infobars
