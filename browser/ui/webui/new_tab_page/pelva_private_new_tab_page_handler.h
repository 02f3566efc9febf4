// The handler of "pelva_private_new_tab.mojom.PageHandler" for one new tab
// page of a private or guest window: it keeps the page's end, remembers in
// the regular profile behind the window that the user dismissed the page's
// notice (so the dismissal holds for every private window of that profile
// and outlives them), and searches with the window profile's default engine.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_PRIVATE_NEW_TAB_PAGE_HANDLER_H_
#define BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_PRIVATE_NEW_TAB_PAGE_HANDLER_H_

#include <string>

#include "base/memory/raw_ptr.h"
#include "components/pelva_private_new_tab_ui/common/pelva_private_new_tab.mojom.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"

class Profile;

namespace content {
class WebContents;
}

class PelvaPrivateNewTabPageHandler
    : public pelva_private_new_tab::mojom::PageHandler {
 public:
  // `profile` and `web_contents` outlive the handler.
  PelvaPrivateNewTabPageHandler(
      Profile* profile,
      content::WebContents* web_contents,
      mojo::PendingReceiver<pelva_private_new_tab::mojom::PageHandler>
          receiver);
  PelvaPrivateNewTabPageHandler(const PelvaPrivateNewTabPageHandler&) = delete;
  PelvaPrivateNewTabPageHandler& operator=(
      const PelvaPrivateNewTabPageHandler&) = delete;
  ~PelvaPrivateNewTabPageHandler() override;

  Profile* profile() const { return profile_; }
  bool is_page_bound() const { return page_.is_bound(); }

  // pelva_private_new_tab::mojom::PageHandler:
  void SetPrivateTabPage(
      mojo::PendingRemote<pelva_private_new_tab::mojom::PrivateTabPage> page)
      override;
  void SetDisclaimerDismissed(bool dismissed) override;
  void GetDisclaimerDismissed(GetDisclaimerDismissedCallback callback) override;
  // Opens the default engine's results for `query` (an empty one too) in
  // this tab, or in a new background tab; nothing without a default engine
  // whose search URL takes terms.
  void SearchWithDefaultEngine(const std::string& query,
                               bool open_in_new_tab) override;

 private:
  const raw_ptr<Profile> profile_;
  const raw_ptr<content::WebContents> web_contents_;
  mojo::Receiver<pelva_private_new_tab::mojom::PageHandler> receiver_;
  mojo::Remote<pelva_private_new_tab::mojom::PrivateTabPage> page_;
};

#endif  // BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_PRIVATE_NEW_TAB_PAGE_HANDLER_H_
