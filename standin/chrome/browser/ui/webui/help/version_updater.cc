/*
 * Holds one process-wide factory pointer that Create() calls to make an updater.
 */
#include "chrome/browser/ui/webui/help/version_updater.h"

#include <atomic>

namespace {

std::atomic<VersionUpdater::Factory> g_factory{nullptr};

}  // namespace

// static
std::unique_ptr<VersionUpdater> VersionUpdater::Create(
    content::WebContents* web_contents) {
  // Loaded once, so the null test and the call use the same pointer.
  Factory factory = g_factory.load();
  return factory ? factory(web_contents) : nullptr;
}

// static
void VersionUpdater::SetFactory(Factory factory) {
  g_factory.store(factory);
}
