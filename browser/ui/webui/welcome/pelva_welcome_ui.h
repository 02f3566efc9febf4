// The welcome page ("welcome") that greets a new profile: importing from
// other browsers, the theme, the default browser and usage reports. Opening
// it marks the profile as having seen it.
//
//   auto controller = std::make_unique<PelvaWelcomeUI>(web_ui, "welcome");
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_WELCOME_PELVA_WELCOME_UI_H_
#define BROWSER_UI_WEBUI_WELCOME_PELVA_WELCOME_UI_H_

#include <string>
#include <string_view>

#include "content/public/browser/web_ui_controller.h"

namespace content {
class WebUI;
}

inline constexpr int IDR_PELVA_WELCOME_HTML = 46241;
inline constexpr int IDR_PELVA_WELCOME_BACKGROUND_JPG = 46242;
inline constexpr int IDR_PELVA_WELCOME_FONT_REGULAR = 46243;
inline constexpr int IDR_PELVA_WELCOME_FONT_BOLD = 46244;
inline constexpr int IDR_PELVA_WELCOME_SELECT_BROWSER_JS = 46245;
inline constexpr int IDR_PELVA_WELCOME_SELECT_PROFILE_JS = 46246;
inline constexpr int IDR_PELVA_WELCOME_SELECT_THEME_JS = 46247;
inline constexpr int IDR_PELVA_WELCOME_SETUP_COMPLETE_JS = 46248;
inline constexpr int IDR_PELVA_WELCOME_BUNDLE_JS = 46249;
inline constexpr int IDR_PELVA_WELCOME_BUNDLE_JS_LICENSE = 46250;

// The page's texts, from "headerText" on.
inline constexpr int IDS_PELVA_WELCOME_HEADER_TEXT = 60082;
inline constexpr int IDS_PELVA_WELCOME_TITLE = 60057;

inline constexpr char kWelcomeWorkerSrc[] =
    "worker-src blob: chrome://resources 'self';";

// "countryString": the two letters packed in `country_id` (first in the
// high byte), or "ZZ" when it is not a pair of capitals in 1 to 65535.
std::string WelcomeCountryString(int country_id);

// "tessalDesarrollo": whether `channel_name` names the developer channel
// (an empty name is the release channel).
bool IsWelcomeDeveloperChannel(std::string_view channel_name);

class PelvaWelcomeUI : public content::WebUIController {
 public:
  PelvaWelcomeUI(content::WebUI* web_ui, std::string_view host);
  PelvaWelcomeUI(const PelvaWelcomeUI&) = delete;
  PelvaWelcomeUI& operator=(const PelvaWelcomeUI&) = delete;
  ~PelvaWelcomeUI() override;
};

#endif  // BROWSER_UI_WEBUI_WELCOME_PELVA_WELCOME_UI_H_
