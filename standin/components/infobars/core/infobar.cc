#include "components/infobars/core/infobar.h"

#include <algorithm>
#include <utility>

#include "base/check.h"
#include "components/infobars/core/infobar_manager.h"

namespace infobars {

InfoBarDelegate::InfoBarDelegate() = default;

InfoBarDelegate::~InfoBarDelegate() = default;

bool InfoBarDelegate::EqualsDelegate(InfoBarDelegate* delegate) const {
  return false;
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
  if (equal != owned_.end()) {
    *equal = std::move(infobar);
  } else {
    owned_.push_back(std::move(infobar));
  }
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
}

void InfoBarManager::RemoveAllInfoBars(bool animate) {
  std::vector<std::unique_ptr<InfoBar>> removed;
  removed.swap(owned_);
  infobars_.clear();
}

}  // namespace infobars
