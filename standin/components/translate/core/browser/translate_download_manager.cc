/*
 * Builds the process's one download manager with its script and language list, and swaps both for
 * fresh ones between tests.
 */
#include "components/translate/core/browser/translate_download_manager.h"

#include "base/no_destructor.h"
#include "components/translate/core/browser/translate_language_list.h"
#include "components/translate/core/browser/translate_script.h"

namespace translate {

// static
TranslateDownloadManager* TranslateDownloadManager::GetInstance() {
  // NoDestructor never runs the destructor, so the manager stays usable while the process shuts
  // down.
  static base::NoDestructor<TranslateDownloadManager> instance;
  return instance.get();
}

TranslateDownloadManager::TranslateDownloadManager()
    : script_(std::make_unique<TranslateScript>()),
      language_list_(std::make_unique<TranslateLanguageList>()) {}

TranslateDownloadManager::~TranslateDownloadManager() = default;

void TranslateDownloadManager::ResetForTesting() {
  // References obtained earlier from script() or language_list() dangle after this and must be
  // asked for again.
  script_ = std::make_unique<TranslateScript>();
  language_list_ = std::make_unique<TranslateLanguageList>();
  url_loader_factory_ = nullptr;
  locale_ = "en-US";
}

}  // namespace translate
