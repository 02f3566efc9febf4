/*
 * Answers who handles a URL's scheme, and holds a process-wide flag for the Firefox question. The
 * worker asks the workspace for the application that opens its URL, compares that bundle's name
 * with this application's own, and posts the state and the name to the caller's sequence.
 */
#include "chrome/browser/shell_integration.h"

#include <atomic>
#include <optional>
#include <utility>

#include "base/functional/bind.h"
#include "base/location.h"
#include "base/strings/utf_string_conversions.h"
#include "base/task/sequenced_task_runner.h"
#include "mac/app_kit/ns_workspace.h"
#include "mac/foundation/ns_bundle.h"

namespace shell_integration {

namespace {
// Atomic, so a read and a write from different threads do not race.
std::atomic<bool> g_firefox_is_default{false};

// The last path component of a bundle URL, as the file manager displays it.
std::string DisplayNameOf(std::string app_url) {
  while (!app_url.empty() && app_url.back() == '/') {
    app_url.pop_back();
  }
  const size_t slash = app_url.rfind('/');
  return slash == std::string::npos ? app_url : app_url.substr(slash + 1);
}
}  // namespace

bool IsFirefoxDefaultBrowser() {
  return g_firefox_is_default.load();
}

void SetFirefoxDefaultBrowserForTesting(bool is_default) {
  g_firefox_is_default.store(is_default);
}

DefaultSchemeClientWorker::DefaultSchemeClientWorker(const GURL& url)
    : url_(url) {}

DefaultSchemeClientWorker::~DefaultSchemeClientWorker() = default;

void DefaultSchemeClientWorker::StartCheckIsDefaultAndGetDefaultClientName(
    DefaultWebClientWorkerCallback callback) {
  const std::string app_url =
      NSWorkspace::sharedWorkspace().URLForApplicationToOpenURL(url_.spec());
  // Stays unknown, with an empty name, when no application opens the URL.
  DefaultWebClientState state = UNKNOWN_DEFAULT;
  if (!app_url.empty()) {
    // Without a main bundle URL the answer is NOT_DEFAULT. Only the last path components are
    // compared, so the folder does not matter.
    const std::optional<std::string> own = NSBundle::mainBundleURL();
    state = own && DisplayNameOf(*own) == DisplayNameOf(app_url) ? IS_DEFAULT
                                                                 : NOT_DEFAULT;
  }
  // Posted so that the callback does not run inside this call. The bound reference keeps the
  // worker alive until the task has run or is dropped.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE,
      base::BindOnce(
          [](scoped_refptr<DefaultSchemeClientWorker>,
             DefaultWebClientWorkerCallback callback,
             DefaultWebClientState state, std::u16string name) {
            std::move(callback).Run(state, name);
          },
          scoped_refptr<DefaultSchemeClientWorker>(this), std::move(callback),
          state, base::UTF8ToUTF16(DisplayNameOf(app_url))));
}

}  // namespace shell_integration
