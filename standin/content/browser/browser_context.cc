#include "content/public/browser/browser_context.h"

#include "content/public/browser/browsing_data_remover.h"

namespace content {

BrowserContext::BrowserContext() = default;

BrowserContext::~BrowserContext() = default;

BrowsingDataRemover* BrowserContext::GetBrowsingDataRemover() {
  if (!browsing_data_remover_) {
    browsing_data_remover_ = std::make_unique<BrowsingDataRemover>(
        this, GetBrowsingDataRemoverDelegate());
  }
  return browsing_data_remover_.get();
}

BrowsingDataRemoverDelegate* BrowserContext::GetBrowsingDataRemoverDelegate() {
  return nullptr;
}

}  // namespace content
