// The URL sanitizer: removes from a copied link the query parameters that
// its site's matchers name, and knows which pages may have the links they
// copy by script cleaned.
//
//   installer->AddObserver(&service);  // configurations arrive from it
//   GURL clean = service.SanitizeURL(url);
//
// The parser is a pure function (it runs on the thread pool); the service is
// used on the UI thread only.

#ifndef COMPONENTS_URL_SANITIZER_BROWSER_URL_SANITIZER_SERVICE_H_
#define COMPONENTS_URL_SANITIZER_BROWSER_URL_SANITIZER_SERVICE_H_

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "components/keyed_service/core/keyed_service.h"
#include "components/url_sanitizer/browser/url_sanitizer_component_installer.h"
#include "extensions/common/url_pattern_set.h"
#include "url/gurl.h"

namespace url_sanitizer {

// Neither copyable nor movable: the matcher list owns each matcher.
struct URLSanitizerMatcher {
  URLSanitizerMatcher(extensions::URLPatternSet include,
                      extensions::URLPatternSet exclude,
                      std::set<std::string, std::less<>> params);
  URLSanitizerMatcher(const URLSanitizerMatcher&) = delete;
  URLSanitizerMatcher& operator=(const URLSanitizerMatcher&) = delete;
  ~URLSanitizerMatcher();

  const extensions::URLPatternSet include;
  const extensions::URLPatternSet exclude;
  const std::set<std::string, std::less<>> params;
};

// A parsed configuration. Each part is absent when its file could not be
// used (not JSON, or a top-level value of the wrong kind): the service then
// keeps that part of its previous configuration, so a damaged update does
// not turn cleaning off.
struct URLSanitizerConfig {
  URLSanitizerConfig();
  URLSanitizerConfig(URLSanitizerConfig&&) noexcept;
  URLSanitizerConfig& operator=(URLSanitizerConfig&&) noexcept;
  ~URLSanitizerConfig();

  std::optional<std::vector<std::unique_ptr<URLSanitizerMatcher>>> matchers;
  std::optional<extensions::URLPatternSet> js_api;
};

// Matchers need "include" and "params" (an array of strings); a matcher with
// an invalid pattern list or a non-string parameter is skipped. An invalid
// "exclude" means no exclusions.
URLSanitizerConfig ParseURLSanitizerConfig(const URLSanitizerRawConfig& raw);

// Neither copyable nor movable: one per profile, a keyed service.
class URLSanitizerService : public KeyedService,
                            public URLSanitizerComponentInstaller::Observer {
 public:
  URLSanitizerService();
  URLSanitizerService(const URLSanitizerService&) = delete;
  URLSanitizerService& operator=(const URLSanitizerService&) = delete;
  ~URLSanitizerService() override;

  // Installs the parts `config` holds.
  void ApplyConfig(URLSanitizerConfig config);

  // URLSanitizerComponentInstaller::Observer: parses a copy of `raw` on the
  // thread pool and installs the result here.
  void OnConfigReady(const URLSanitizerRawConfig& raw) override;

  // `callback` runs once, after the next configuration is installed.
  void SetInitializationCallbackForTesting(base::OnceClosure callback);

  // `url` with the parameters of every matching matcher removed, matchers in
  // file order, each seeing the changes of the ones before. Unchanged when
  // there are no matchers or the URL is not http(s).
  GURL SanitizeURL(const GURL& url) const;
  void SanitizeURL(const std::string& url,
                   base::OnceCallback<void(const std::string&)> callback) const;

  const extensions::URLPatternSet& js_api() const { return js_api_; }

 private:
  std::vector<std::unique_ptr<URLSanitizerMatcher>> matchers_;
  extensions::URLPatternSet js_api_;
  base::OnceClosure initialization_callback_;
  base::WeakPtrFactory<URLSanitizerService> weak_factory_{this};
};

}  // namespace url_sanitizer

#endif  // COMPONENTS_URL_SANITIZER_BROWSER_URL_SANITIZER_SERVICE_H_
