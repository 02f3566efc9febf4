// The controllers of the filter-list page ("adblock") and of the ad-block
// internals page ("adblock-internals"): each sets up its page's data source
// under its host.
//
//   web_ui->SetController(
//       std::make_unique<PelvaAdblockUI>(web_ui, url.host()));
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_ADBLOCK_PELVA_ADBLOCK_UI_H_
#define BROWSER_UI_WEBUI_ADBLOCK_PELVA_ADBLOCK_UI_H_

#include <string_view>

#include "content/public/browser/web_ui_controller.h"

inline constexpr int IDR_PELVA_ADBLOCK_HTML = 46221;
inline constexpr int IDR_PELVA_ADBLOCK_BUNDLE_JS = 46222;
inline constexpr int IDR_PELVA_ADBLOCK_BUNDLE_JS_LICENSE = 46223;
inline constexpr int IDR_PELVA_ADBLOCK_INTERNALS_HTML = 46231;
inline constexpr int IDR_PELVA_ADBLOCK_INTERNALS_BUNDLE_JS = 46232;
inline constexpr int IDR_PELVA_ADBLOCK_INTERNALS_BUNDLE_JS_LICENSE = 46233;

class PelvaAdblockUI : public content::WebUIController {
 public:
  // `name` is the page's host, and so its data source's name.
  PelvaAdblockUI(content::WebUI* web_ui, std::string_view name);
  PelvaAdblockUI(const PelvaAdblockUI&) = delete;
  PelvaAdblockUI& operator=(const PelvaAdblockUI&) = delete;
  ~PelvaAdblockUI() override;
};

class PelvaAdblockInternalsUI : public content::WebUIController {
 public:
  PelvaAdblockInternalsUI(content::WebUI* web_ui, std::string_view name);
  PelvaAdblockInternalsUI(const PelvaAdblockInternalsUI&) = delete;
  PelvaAdblockInternalsUI& operator=(const PelvaAdblockInternalsUI&) = delete;
  ~PelvaAdblockInternalsUI() override;
};

#endif  // BROWSER_UI_WEBUI_ADBLOCK_PELVA_ADBLOCK_UI_H_
