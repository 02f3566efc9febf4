#include "browser/ui/webui/new_tab_page/pelva_private_new_tab_ui.h"

#include <utility>

#include "browser/ui/webui/new_tab_page/pelva_private_new_tab_page_handler.h"
#include "chrome/browser/profiles/profile.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"

PelvaPrivateNewTabUI::PelvaPrivateNewTabUI(content::WebUI* web_ui)
    : content::WebUIController(web_ui) {}

PelvaPrivateNewTabUI::~PelvaPrivateNewTabUI() = default;

WEB_UI_CONTROLLER_TYPE_IMPL(PelvaPrivateNewTabUI)

void PelvaPrivateNewTabUI::BindInterface(
    mojo::PendingReceiver<pelva_private_new_tab::mojom::PageHandler>
        receiver) {
  CreatePrivateTabPageHandler(std::move(receiver));
}

void PelvaPrivateNewTabUI::CreatePrivateTabPageHandler(
    mojo::PendingReceiver<pelva_private_new_tab::mojom::PageHandler>
        receiver) {
  content::WebContents* contents = web_ui()->GetWebContents();
  page_handler_ = std::make_unique<PelvaPrivateNewTabPageHandler>(
      Profile::FromBrowserContext(contents->GetBrowserContext()), contents,
      std::move(receiver));
}
