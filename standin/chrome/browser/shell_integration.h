// What the operating system says about default browsers. The Firefox answer
// is a value that tests set (false by default); the scheme client worker
// asks the workspace stand-in (mac/app_kit/ns_workspace.h).
//
//   auto worker = base::MakeRefCounted<
//       shell_integration::DefaultSchemeClientWorker>(GURL("https://a.test"));
//   worker->StartCheckIsDefaultAndGetDefaultClientName(base::BindOnce(...));

#ifndef STANDIN_CHROME_BROWSER_SHELL_INTEGRATION_H_
#define STANDIN_CHROME_BROWSER_SHELL_INTEGRATION_H_

#include <string>

#include "base/functional/callback.h"
#include "base/memory/ref_counted.h"
#include "url/gurl.h"

namespace shell_integration {

// Whether Firefox is the default handler of "http".
bool IsFirefoxDefaultBrowser();
void SetFirefoxDefaultBrowserForTesting(bool is_default);

enum DefaultWebClientState {
  NOT_DEFAULT,
  IS_DEFAULT,
  UNKNOWN_DEFAULT,
  OTHER_MODE_IS_DEFAULT,
};

// Who opens the URLs of one scheme. The answer comes on the calling
// sequence, after the call returns, as the platform's does from its
// background check. Threading: the UI thread.
class DefaultSchemeClientWorker
    : public base::RefCountedThreadSafe<DefaultSchemeClientWorker> {
 public:
  using DefaultWebClientWorkerCallback =
      base::OnceCallback<void(DefaultWebClientState state,
                              const std::u16string& program_name)>;

  explicit DefaultSchemeClientWorker(const GURL& url);
  DefaultSchemeClientWorker(const DefaultSchemeClientWorker&) = delete;
  DefaultSchemeClientWorker& operator=(const DefaultSchemeClientWorker&) =
      delete;

  // Whether this application opens the URL's scheme, and the display name
  // of the application that does (the bundle's file name; empty when none).
  void StartCheckIsDefaultAndGetDefaultClientName(
      DefaultWebClientWorkerCallback callback);

 private:
  friend class base::RefCountedThreadSafe<DefaultSchemeClientWorker>;
  ~DefaultSchemeClientWorker();

  const GURL url_;
};

}  // namespace shell_integration

#endif  // STANDIN_CHROME_BROWSER_SHELL_INTEGRATION_H_
