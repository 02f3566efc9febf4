// The About page's view of the browser's updater: the page asks for a check
// and receives states through a callback. Each platform supplies its own
// implementation through the factory, which the embedder installs at
// start-up.
//
//   std::unique_ptr<VersionUpdater> updater = VersionUpdater::Create(contents);
//   updater->CheckForUpdate(base::BindRepeating(&Page::OnStatus, ...),
//                           base::DoNothing());
//
// Threading: UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_WEBUI_HELP_VERSION_UPDATER_H_
#define STANDIN_CHROME_BROWSER_UI_WEBUI_HELP_VERSION_UPDATER_H_

#include <stdint.h>

#include <memory>
#include <string>

#include "base/functional/callback.h"

namespace content {
class WebContents;
}

class VersionUpdater {
 public:
  // The states the page shows; the numbers are the interface's.
  enum Status {
    CHECKING = 0,
    UPDATING = 2,
    NEARLY_UPDATED = 3,
    UPDATED = 4,
    FAILED = 5,
    DISABLED = 10,
  };

  // (status, progress, rollback, powerwash, version, update size, message).
  using StatusCallback =
      base::RepeatingCallback<void(Status status,
                                   int progress,
                                   bool rollback,
                                   bool powerwash,
                                   const std::string& version,
                                   int64_t update_size,
                                   const std::u16string& message)>;
  // Offered the chance to promote the updater; platforms without one drop it.
  using PromoteCallback = base::OnceClosure;

  // The platform's updater for the page in `web_contents` (may be null), or
  // null while no factory is installed.
  static std::unique_ptr<VersionUpdater> Create(
      content::WebContents* web_contents);

  using Factory =
      std::unique_ptr<VersionUpdater> (*)(content::WebContents* web_contents);
  // Installed by the embedder at start-up; null removes it.
  static void SetFactory(Factory factory);

  virtual ~VersionUpdater() = default;

  // Starts a check, or reports where things stand; states arrive through
  // `status_callback`, possibly before this returns.
  virtual void CheckForUpdate(StatusCallback status_callback,
                              PromoteCallback promote_callback) = 0;
  // Asks for the updater's promotion; nothing to do on most platforms.
  virtual void PromoteUpdater() {}
};

#endif  // STANDIN_CHROME_BROWSER_UI_WEBUI_HELP_VERSION_UPDATER_H_
