/*
 * Sets up the two ad-block pages as WebUI controllers. Each constructor first registers a data
 * source with the page's HTML and script bundle under the host name, then adds a message handler
 * built around the service from GetAdBlockService(). The pages differ when there is no service:
 * the list page still gets its handler, while the internals page goes without.
 */
#include "browser/ui/webui/adblock/pelva_adblock_ui.h"

#include <memory>

#include "browser/ui/webui/adblock/pelva_adblock_internals_handler.h"
#include "browser/ui/webui/adblock/pelva_adblock_page_handler.h"
#include "browser/ui/webui/adblock/pelva_adblock_service_access.h"
#include "browser/ui/webui/pelva_webui_data_source.h"
#include "content/public/browser/web_ui.h"

namespace {

constexpr webui::ResourcePath kAdblockResources[] = {
    {"pelva_adblock.bundle.js", IDR_PELVA_ADBLOCK_BUNDLE_JS},
    {"pelva_adblock.bundle.js.LICENSE.txt",
     IDR_PELVA_ADBLOCK_BUNDLE_JS_LICENSE},
};

constexpr webui::ResourcePath kAdblockInternalsResources[] = {
    {"pelva_adblock_internals.bundle.js",
     IDR_PELVA_ADBLOCK_INTERNALS_BUNDLE_JS},
    {"pelva_adblock_internals.bundle.js.LICENSE.txt",
     IDR_PELVA_ADBLOCK_INTERNALS_BUNDLE_JS_LICENSE},
};

}  // namespace

PelvaAdblockUI::PelvaAdblockUI(content::WebUI* web_ui, std::string_view name)
    : content::WebUIController(web_ui) {
  pelva::CreatePageDataSource(web_ui, name, kAdblockResources,
                              IDR_PELVA_ADBLOCK_HTML,
                              /*disable_trusted_types_csp=*/false);
  // The service pointer may be null here and is passed on as it is. The WebUI takes ownership of
  // the handler.
  web_ui->AddMessageHandler(
      std::make_unique<PelvaAdblockPageHandler>(pelva::GetAdBlockService()));
}

PelvaAdblockUI::~PelvaAdblockUI() = default;

PelvaAdblockInternalsUI::PelvaAdblockInternalsUI(content::WebUI* web_ui,
                                                 std::string_view name)
    : content::WebUIController(web_ui) {
  // Created before the service is looked up, so the page's files are registered even when no
  // handler follows.
  pelva::CreatePageDataSource(web_ui, name, kAdblockInternalsResources,
                              IDR_PELVA_ADBLOCK_INTERNALS_HTML,
                              /*disable_trusted_types_csp=*/false);
  // Without the browser-wide services the page has nothing to look into.
  if (pelva_palisar::AdBlockService* service = pelva::GetAdBlockService()) {
    web_ui->AddMessageHandler(
        std::make_unique<PelvaAdblockInternalsHandler>(service));
  }
}

PelvaAdblockInternalsUI::~PelvaAdblockInternalsUI() = default;
