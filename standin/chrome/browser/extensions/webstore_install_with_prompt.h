// Installs one extension from the web store after asking the user. No store
// is reachable from here, so an install fails with kNoStoreError unless a
// test scripts the outcome (SetOutcomeForTesting); the callback runs as a
// task after BeginInstall.
//
//   auto installer = base::MakeRefCounted<extensions::WebstoreInstallWithPrompt>(
//       id, profile, gfx::NativeWindow(), std::move(callback));
//   installer->BeginInstall();
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_EXTENSIONS_WEBSTORE_INSTALL_WITH_PROMPT_H_
#define STANDIN_CHROME_BROWSER_EXTENSIONS_WEBSTORE_INSTALL_WITH_PROMPT_H_

#include <string>

#include "base/functional/callback.h"
#include "base/memory/ref_counted.h"

class Profile;

namespace gfx {
using NativeWindow = void*;
}

namespace extensions {

namespace webstore_install {
enum Result {
  SUCCESS = 0,
  OTHER_ERROR,
  ABORTED,
  NOT_PERMITTED,
};
}  // namespace webstore_install

class WebstoreInstallWithPrompt
    : public base::RefCounted<WebstoreInstallWithPrompt> {
 public:
  static constexpr char kNoStoreError[] =
      "The extension store cannot be reached.";

  using Callback = base::OnceCallback<void(bool success,
                                           const std::string& error,
                                           webstore_install::Result result)>;
  // What an install of `id` gives; true means success.
  using Outcome = base::RepeatingCallback<bool(const std::string& id)>;

  WebstoreInstallWithPrompt(const std::string& webstore_item_id,
                            Profile* profile,
                            gfx::NativeWindow parent_window,
                            Callback callback);

  void BeginInstall();

  // A null outcome restores the default: every install fails. With
  // `at_once`, the callback runs inside BeginInstall, as a store's early
  // refusal does.
  static void SetOutcomeForTesting(Outcome outcome, bool at_once = false);

 private:
  friend class base::RefCounted<WebstoreInstallWithPrompt>;
  ~WebstoreInstallWithPrompt();

  void Complete();

  const std::string id_;
  Callback callback_;
};

}  // namespace extensions

#endif  // STANDIN_CHROME_BROWSER_EXTENSIONS_WEBSTORE_INSTALL_WITH_PROMPT_H_
