#include "browser/ui/webui/new_tab_page/pelva_private_new_tab_page_handler.h"

#include <utility>

PelvaPrivateNewTabPageHandler::PelvaPrivateNewTabPageHandler(
    Profile* profile,
    content::WebContents* web_contents,
    mojo::PendingReceiver<pelva_private_new_tab::mojom::PageHandler> receiver)
    : profile_(profile),
      web_contents_(web_contents),
      receiver_(this, std::move(receiver)) {}

PelvaPrivateNewTabPageHandler::~PelvaPrivateNewTabPageHandler() = default;
