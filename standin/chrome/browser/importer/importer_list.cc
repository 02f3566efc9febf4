/*
 * Builds the list of import sources from two process-wide settings, the platform's profiles and
 * the embedder's detector. The lock around the first and the atomic around the second let them be
 * set on a different thread from the worker's. The worker copies the profiles under the lock and
 * calls the detector after releasing it.
 */
#include "chrome/browser/importer/importer_list.h"

#include <atomic>

#include "base/no_destructor.h"
#include "base/synchronization/lock.h"
#include "chrome/browser/shell_integration.h"
#include "chrome/grit/generated_resources.h"
#include "ui/base/l10n/l10n_util.h"

namespace importer {

namespace {

// Null means that no embedder adds profiles.
std::atomic<EmbedderProfileDetector> g_detector{nullptr};

struct PlatformProfiles {
  base::Lock lock;
  std::vector<SourceProfile> firefox;
  std::vector<SourceProfile> safari;
};

PlatformProfiles& GetPlatformProfiles() {
  static base::NoDestructor<PlatformProfiles> profiles;
  return *profiles;
}

}  // namespace

void SetEmbedderProfileDetector(EmbedderProfileDetector detector) {
  g_detector.store(detector);
}

void SetPlatformProfilesForTesting(std::vector<SourceProfile> firefox,
                                   std::vector<SourceProfile> safari) {
  PlatformProfiles& profiles = GetPlatformProfiles();
  base::AutoLock hold(profiles.lock);
  profiles.firefox = std::move(firefox);
  profiles.safari = std::move(safari);
}

}  // namespace importer

std::vector<importer::SourceProfile> DetectSourceProfilesWorker(
    const std::string& locale,
    bool include_interactive_profiles) {
  std::vector<importer::SourceProfile> profiles;
  {
    importer::PlatformProfiles& platform = importer::GetPlatformProfiles();
    base::AutoLock hold(platform.lock);
    // With one profile of each kind, a Firefox default gives Firefox, Safari; any other default
    // gives Safari, Firefox.
    const auto& first = shell_integration::IsFirefoxDefaultBrowser()
                            ? platform.firefox
                            : platform.safari;
    const auto& second = shell_integration::IsFirefoxDefaultBrowser()
                             ? platform.safari
                             : platform.firefox;
    profiles.insert(profiles.end(), first.begin(), first.end());
    profiles.insert(profiles.end(), second.begin(), second.end());
  }
  // Loaded once, so the pointer tested is the one called even if another is stored meanwhile. The
  // detector gets the list built so far, and a slow one does not hold up
  // SetPlatformProfilesForTesting.
  if (importer::EmbedderProfileDetector detector = importer::g_detector.load()) {
    detector(&profiles);
  }
  if (include_interactive_profiles) {
    // Made here rather than detected, so it is offered even when no profile was found. It supports
    // favorites only.
    importer::SourceProfile bookmarks_file;
    bookmarks_file.importer_name =
        l10n_util::GetStringUTF16(IDS_IMPORT_FROM_BOOKMARKS_HTML_FILE);
    bookmarks_file.importer_type = importer::TYPE_BOOKMARKS_FILE;
    bookmarks_file.services_supported = importer::FAVORITES;
    profiles.push_back(std::move(bookmarks_file));
  }
  return profiles;
}
