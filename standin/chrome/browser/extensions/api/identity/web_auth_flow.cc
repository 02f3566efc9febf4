/*
 * Passes what happens in an authorization flow on to its delegate, while Start only announces the
 * flow to one process-wide observer.
 */
#include "chrome/browser/extensions/api/identity/web_auth_flow.h"

#include <utility>

#include "base/no_destructor.h"

namespace extensions {

namespace {

WebAuthFlow::StartObserver& GetStartObserver() {
  // NoDestructor keeps the callback from being destroyed at exit. It starts out null, which is why
  // Start tests it before running it.
  static base::NoDestructor<WebAuthFlow::StartObserver> observer;
  return *observer;
}

}  // namespace

WebAuthFlow::WebAuthFlow(Delegate* delegate,
                         Profile* profile,
                         const GURL& provider_url,
                         Mode mode)
    : delegate_(delegate),
      profile_(profile),
      provider_url_(provider_url),
      mode_(mode) {}

WebAuthFlow::~WebAuthFlow() = default;

void WebAuthFlow::Start() {
  if (GetStartObserver()) {
    GetStartObserver().Run(this);
  }
}

void WebAuthFlow::ReportURLChange(const GURL& url) {
  // Keep this the last statement, as `this` may be gone when the call returns.
  delegate_->OnAuthFlowURLChange(url);
}

void WebAuthFlow::ReportFailure(Failure failure) {
  delegate_->OnAuthFlowFailure(failure);
}

// static
void WebAuthFlow::SetStartObserverForTesting(StartObserver observer) {
  GetStartObserver() = std::move(observer);
}

}  // namespace extensions
