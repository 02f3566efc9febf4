// The languages that page translation offers: a built-in list, replaced by
// the translate service's list once that is fetched. Fetching waits until
// resource requests are allowed; a request made before that is kept pending.
//
//   TranslateLanguageList& list =
//       TranslateDownloadManager::GetInstance()->language_list();
//   list.SetResourceRequestsAllowed(true);  // a pending request goes out
//
// The embedder may set a first step of SetResourceRequestsAllowed, once at
// start-up, that decides what is allowed.
//
// Threading: the UI thread.

#ifndef COMPONENTS_TRANSLATE_CORE_BROWSER_TRANSLATE_LANGUAGE_LIST_H_
#define COMPONENTS_TRANSLATE_CORE_BROWSER_TRANSLATE_LANGUAGE_LIST_H_

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/callback_list.h"
#include "base/memory/weak_ptr.h"
#include "url/gurl.h"

namespace network {
class SimpleURLLoader;
}

namespace translate {

class TranslateLanguageList {
 public:
  // The translate event log's lines: what the list did, for the translate
  // internals page.
  using EventCallback = base::RepeatingCallback<void(const std::string&)>;
  using RequestsAllowedStep = bool (*)(bool allowed);

  // Failed fetches after which no further one is made.
  static constexpr int kMaxFailedFetches = 5;

  static void SetEmbedderRequestsAllowedStep(RequestsAllowedStep step);

  TranslateLanguageList();
  TranslateLanguageList(const TranslateLanguageList&) = delete;
  TranslateLanguageList& operator=(const TranslateLanguageList&) = delete;
  ~TranslateLanguageList();

  bool IsSupportedLanguage(std::string_view language) const;
  const std::set<std::string>& supported_languages() const {
    return languages_;
  }

  void SetResourceRequestsAllowed(bool allowed);
  // Fetches the list now when requests are allowed, else when they become
  // so.
  void RequestLanguageList();

  base::CallbackListSubscription RegisterEventCallback(EventCallback callback);

  // The list's URL ("/translate_a/l" on the element script's host).
  static GURL GetLanguageListURL();

 private:
  void NotifyEvent(const std::string& message);
  void OnBody(std::optional<std::string> body);

  std::set<std::string> languages_;
  bool resource_requests_allowed_ = false;
  bool request_pending_ = false;
  int failed_fetches_ = 0;
  std::unique_ptr<network::SimpleURLLoader> loader_;
  base::RepeatingCallbackList<void(const std::string&)> event_callbacks_;
  base::WeakPtrFactory<TranslateLanguageList> weak_factory_{this};
};

}  // namespace translate

#endif  // COMPONENTS_TRANSLATE_CORE_BROWSER_TRANSLATE_LANGUAGE_LIST_H_
