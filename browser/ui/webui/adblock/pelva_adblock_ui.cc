#include "browser/ui/webui/adblock/pelva_adblock_ui.h"

#include "browser/ui/webui/pelva_webui_data_source.h"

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
}

PelvaAdblockUI::~PelvaAdblockUI() = default;

PelvaAdblockInternalsUI::PelvaAdblockInternalsUI(content::WebUI* web_ui,
                                                 std::string_view name)
    : content::WebUIController(web_ui) {
  pelva::CreatePageDataSource(web_ui, name, kAdblockInternalsResources,
                              IDR_PELVA_ADBLOCK_INTERNALS_HTML,
                              /*disable_trusted_types_csp=*/false);
}

PelvaAdblockInternalsUI::~PelvaAdblockInternalsUI() = default;
