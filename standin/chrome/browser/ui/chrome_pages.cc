#include "chrome/browser/ui/chrome_pages.h"

#include "chrome/common/webui_url_constants.h"

namespace chrome {

namespace {
SettingsSubPageMapper g_sub_page_mapper = nullptr;
}  // namespace

GURL GetSettingsUrl(std::string_view sub_page) {
  const std::string page =
      g_sub_page_mapper ? g_sub_page_mapper(sub_page) : std::string(sub_page);
  return GURL(std::string(kChromeUISettingsURL) + page);
}

void SetSettingsSubPageMapper(SettingsSubPageMapper mapper) {
  g_sub_page_mapper = mapper;
}

}  // namespace chrome
