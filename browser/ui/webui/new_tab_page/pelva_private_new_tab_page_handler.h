// The handler of "pelva_private_new_tab.mojom.PageHandler" for one new tab
// page of a private or guest window. Its methods come with the page itself.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_PRIVATE_NEW_TAB_PAGE_HANDLER_H_
#define BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_PRIVATE_NEW_TAB_PAGE_HANDLER_H_

#include "base/memory/raw_ptr.h"
#include "components/pelva_private_new_tab_ui/common/pelva_private_new_tab.mojom.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/receiver.h"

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

 private:
  const raw_ptr<Profile> profile_;
  const raw_ptr<content::WebContents> web_contents_;
  mojo::Receiver<pelva_private_new_tab::mojom::PageHandler> receiver_;
};

#endif  // BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_PRIVATE_NEW_TAB_PAGE_HANDLER_H_
