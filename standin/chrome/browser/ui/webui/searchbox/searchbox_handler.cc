#include "chrome/browser/ui/webui/searchbox/searchbox_handler.h"

#include <string_view>

#include "base/strings/string_util.h"
#include "browser/ui/webui/searchbox/pelva_searchbox_icons.h"

BASE_FEATURE(kSearchboxRefreshedIcons,
             "SearchboxRefreshedIcons",
             base::FEATURE_ENABLED_BY_DEFAULT);

namespace {

struct IconResource {
  const gfx::VectorIcon* icon;
  const char* path;
};

constexpr IconResource kPlatformIcons[] = {
    {&kSearchboxSearchIcon, "//resources/images/icon_search.svg"},
    {&kSearchboxHistoryIcon, "//resources/images/icon_history.svg"},
};

}  // namespace

// static
std::string SearchboxHandler::AutocompleteMatchVectorIconToResourceName(
    const gfx::VectorIcon& icon) {
  for (const IconResource& entry : kPlatformIcons) {
    if (std::string_view(entry.icon->name) != icon.name) {
      continue;
    }
    std::string path = entry.path;
    if (!base::FeatureList::IsEnabled(kSearchboxRefreshedIcons)) {
      base::ReplaceFirstSubstringAfterOffset(&path, 0, ".svg", "_old.svg");
    }
    return path;
  }
  // The system's icons, never renamed to an older form.
  return GetPelvaSearchboxIconResourceName(icon);
}
