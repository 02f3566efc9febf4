// The internal source of page favicons ("favicon" or "favicon2", by URL
// format), added to a profile for the WebUI pages that show favicons.
//
//   content::URLDataSource::Add(profile, std::make_unique<FaviconSource>(
//       profile, chrome::FaviconUrlFormat::kFavicon2));
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_WEBUI_FAVICON_SOURCE_H_
#define STANDIN_CHROME_BROWSER_UI_WEBUI_FAVICON_SOURCE_H_

#include <string>

#include "content/public/browser/url_data_source.h"

class Profile;

namespace chrome {

enum class FaviconUrlFormat {
  // "chrome://favicon/size/16@2x/<page URL>"
  kFaviconLegacy,
  // "chrome://favicon2/?size=16&scaleFactor=2x&pageUrl=<page URL>"
  kFavicon2,
};

}  // namespace chrome

class FaviconSource : public content::URLDataSource {
 public:
  // `serve_untrusted`: whether untrusted WebUI pages may also load from it.
  FaviconSource(Profile* profile,
                chrome::FaviconUrlFormat format,
                bool serve_untrusted = false)
      : profile_(profile), format_(format), serve_untrusted_(serve_untrusted) {}

  std::string GetSource() override {
    return format_ == chrome::FaviconUrlFormat::kFavicon2 ? "favicon2"
                                                           : "favicon";
  }
  Profile* profile() const { return profile_; }
  chrome::FaviconUrlFormat format() const { return format_; }
  bool serve_untrusted() const { return serve_untrusted_; }

 private:
  Profile* const profile_;
  const chrome::FaviconUrlFormat format_;
  const bool serve_untrusted_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_WEBUI_FAVICON_SOURCE_H_
