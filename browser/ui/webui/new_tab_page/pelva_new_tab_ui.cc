#include "browser/ui/webui/new_tab_page/pelva_new_tab_ui.h"

#include <utility>

PelvaNewTabUI::PelvaNewTabUI(content::WebUI* web_ui)
    : content::WebUIController(web_ui) {}

PelvaNewTabUI::~PelvaNewTabUI() = default;

WEB_UI_CONTROLLER_TYPE_IMPL(PelvaNewTabUI)

void PelvaNewTabUI::BindPageHandlerFactory(
    mojo::PendingReceiver<pelva_new_tab_page::mojom::PageHandlerFactory>
        receiver) {
  page_factory_receiver_.reset();
  page_factory_receiver_.Bind(std::move(receiver));
}

void PelvaNewTabUI::BindSecondaryReceiver(
    mojo::PendingReceiver<searchbox::mojom::PageHandlerFactory> receiver) {
  searchbox_factory_receiver_.reset();
  searchbox_factory_receiver_.Bind(std::move(receiver));
}
