// A web page in its own window (or hidden, for a silent flow) that walks an
// authorization provider's pages, telling its delegate each URL it reaches
// and why it failed. Here no window is drawn: the page's navigations and
// failures are reported by whoever drives the flow (tests, the headless
// browser).
//
//   auto flow = std::make_unique<WebAuthFlow>(this, profile, url,
//                                             WebAuthFlow::INTERACTIVE);
//   flow->Start();
//
// The delegate outlives the flow and may destroy it inside its callbacks.
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_EXTENSIONS_API_IDENTITY_WEB_AUTH_FLOW_H_
#define STANDIN_CHROME_BROWSER_EXTENSIONS_API_IDENTITY_WEB_AUTH_FLOW_H_

#include "base/functional/callback.h"
#include "url/gurl.h"

class Profile;

namespace extensions {

class WebAuthFlow {
 public:
  enum Failure {
    WINDOW_CLOSED = 0,
    INTERACTION_REQUIRED = 1,
    LOAD_FAILED = 2,
    USER_NAVIGATED_AWAY = 3,
    CANNOT_CREATE_WINDOW = 4,
  };
  enum Mode {
    INTERACTIVE,
    SILENT,
  };

  class Delegate {
   public:
    virtual ~Delegate() = default;
    virtual void OnAuthFlowFailure(Failure failure) = 0;
    virtual void OnAuthFlowURLChange(const GURL& redirect_url) = 0;
  };

  // `delegate` and `profile` outlive the flow.
  WebAuthFlow(Delegate* delegate,
              Profile* profile,
              const GURL& provider_url,
              Mode mode);
  WebAuthFlow(const WebAuthFlow&) = delete;
  WebAuthFlow& operator=(const WebAuthFlow&) = delete;
  virtual ~WebAuthFlow();

  virtual void Start();

  Profile* profile() const { return profile_; }
  const GURL& provider_url() const { return provider_url_; }
  Mode mode() const { return mode_; }

  // The page reached `url` / the flow failed. The delegate may destroy the
  // flow inside: nothing of it is touched afterwards.
  void ReportURLChange(const GURL& url);
  void ReportFailure(Failure failure);

  // Told of each flow that starts; null stops telling.
  using StartObserver = base::RepeatingCallback<void(WebAuthFlow*)>;
  static void SetStartObserverForTesting(StartObserver observer);

 private:
  Delegate* const delegate_;
  Profile* const profile_;
  const GURL provider_url_;
  const Mode mode_;
};

}  // namespace extensions

#endif  // STANDIN_CHROME_BROWSER_EXTENSIONS_API_IDENTITY_WEB_AUTH_FLOW_H_
