// What the translate component's downloads share in the browser process: the
// application locale, the URL loader factory, the element script and the
// supported-language list. One per process, created on first use.
//
//   TranslateDownloadManager* manager =
//   TranslateDownloadManager::GetInstance();
//   manager->set_url_loader_factory(factory);
//   manager->script().Request(std::move(callback), /*is_incognito=*/false);
//
// Threading: the UI thread.

#ifndef COMPONENTS_TRANSLATE_CORE_BROWSER_TRANSLATE_DOWNLOAD_MANAGER_H_
#define COMPONENTS_TRANSLATE_CORE_BROWSER_TRANSLATE_DOWNLOAD_MANAGER_H_

#include <memory>
#include <string>

#include "base/memory/scoped_refptr.h"
#include "base/no_destructor.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"

namespace translate {

class TranslateLanguageList;
class TranslateScript;

class TranslateDownloadManager {
 public:
  static TranslateDownloadManager* GetInstance();

  TranslateDownloadManager(const TranslateDownloadManager&) = delete;
  TranslateDownloadManager& operator=(const TranslateDownloadManager&) = delete;

  const std::string& application_locale() const { return locale_; }
  void set_application_locale(std::string locale) {
    locale_ = std::move(locale);
  }

  network::SharedURLLoaderFactory* url_loader_factory() const {
    return url_loader_factory_.get();
  }
  void set_url_loader_factory(
      scoped_refptr<network::SharedURLLoaderFactory> factory) {
    url_loader_factory_ = std::move(factory);
  }

  TranslateScript& script() { return *script_; }
  TranslateLanguageList& language_list() { return *language_list_; }

  // Drops the script, the list and the factory, and makes new empty ones: a
  // test's clean start and end.
  void ResetForTesting();

 private:
  friend class base::NoDestructor<TranslateDownloadManager>;

  TranslateDownloadManager();
  ~TranslateDownloadManager();

  std::string locale_ = "en-US";
  scoped_refptr<network::SharedURLLoaderFactory> url_loader_factory_;
  std::unique_ptr<TranslateScript> script_;
  std::unique_ptr<TranslateLanguageList> language_list_;
};

}  // namespace translate

#endif  // COMPONENTS_TRANSLATE_CORE_BROWSER_TRANSLATE_DOWNLOAD_MANAGER_H_
