// The translate element script: fetched once from the translate service,
// then kept, with the set-up code before it, for every page that is
// translated. Callers waiting for it queue until the one fetch completes.
//
//   TranslateScript& script =
//   TranslateDownloadManager::GetInstance()->script();
//   script.Request(base::BindOnce(&OnScript), /*is_incognito=*/false);
//   ... script.data()  // once the callback saw success
//
// The embedder may set steps once at start-up: a first step of Request that
// may answer the request itself, a check of the URL that the switch
// "translate-script-url" gives, and a step that turns the fetched bytes
// into the data that the set-up code wraps.
//
// Threading: the UI thread; callbacks run there on later tasks.

#ifndef COMPONENTS_TRANSLATE_CORE_BROWSER_TRANSLATE_SCRIPT_H_
#define COMPONENTS_TRANSLATE_CORE_BROWSER_TRANSLATE_SCRIPT_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "base/time/time.h"
#include "url/gurl.h"

namespace network {
class SimpleURLLoader;
}

namespace translate {

// Query parameters of the element script request: the callbacks that the
// set-up code defines, and the user's language.
inline constexpr char kCallbackQueryName[] = "cb";
inline constexpr char kCallbackQueryValue[] =
    "cr.googleTranslate.onTranslateElementLoad";
inline constexpr char kCssLoaderCallbackQueryName[] = "clc";
inline constexpr char kCssLoaderCallbackQueryValue[] =
    "cr.googleTranslate.onLoadCSS";
inline constexpr char kJavascriptLoaderCallbackQueryName[] = "jlc";
inline constexpr char kJavascriptLoaderCallbackQueryValue[] =
    "cr.googleTranslate.onLoadJavascript";
inline constexpr char kLanguageQueryName[] = "hl";
// The request header that asks for the element as a library.
inline constexpr char kElementModeHeaderName[] =
    "Google-Translate-Element-Mode";
inline constexpr char kElementModeHeaderValue[] = "library";

class TranslateScript {
 public:
  using RequestCallback = base::OnceCallback<void(bool success)>;

  struct EmbedderSteps {
    // Runs first in Request; true when it took (and will answer) `callback`.
    bool (*request)(RequestCallback& callback, bool is_incognito) = nullptr;
    // Whether the switch's (valid) URL may be fetched; without the step
    // every valid URL may.
    bool (*accept_script_url)(const GURL& url) = nullptr;
    // The data that the set-up code wraps, made from the fetched bytes;
    // without the step the bytes themselves.
    std::string (*fetched_data)(std::string_view fetched) = nullptr;
  };
  static void SetEmbedderSteps(EmbedderSteps steps);

  TranslateScript();
  TranslateScript(const TranslateScript&) = delete;
  TranslateScript& operator=(const TranslateScript&) = delete;
  ~TranslateScript();

  // Runs `callback` once the script is there (success) or its fetch failed.
  void Request(RequestCallback callback, bool is_incognito);

  // The set-up code and the wrapped script; empty until a fetch succeeded.
  const std::string& data() const { return data_; }

 private:
  GURL GetScriptURL() const;
  void OnScriptFetchComplete(bool success, const std::string& data);
  void OnBody(std::optional<std::string> body);

  std::string data_;
  double fetch_start_ms_ = 0;
  std::vector<RequestCallback> callbacks_;
  std::unique_ptr<network::SimpleURLLoader> loader_;
  base::WeakPtrFactory<TranslateScript> weak_factory_{this};
};

}  // namespace translate

#endif  // COMPONENTS_TRANSLATE_CORE_BROWSER_TRANSLATE_SCRIPT_H_
