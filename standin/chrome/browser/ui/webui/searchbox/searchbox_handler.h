// The web-drawn searchbox's mapping from a suggestion's vector icon to the
// resource path of an image that stands for it. The platform's own icons are
// mapped first (current images, or their older "_old.svg" forms while the
// feature "SearchboxRefreshedIcons" is off); then the embedder's.
//
//   std::string path =
//       SearchboxHandler::AutocompleteMatchVectorIconToResourceName(icon);
//
// Threading: UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_WEBUI_SEARCHBOX_SEARCHBOX_HANDLER_H_
#define STANDIN_CHROME_BROWSER_UI_WEBUI_SEARCHBOX_SEARCHBOX_HANDLER_H_

#include <string>

#include "base/feature_list.h"
#include "ui/gfx/vector_icon_types.h"

BASE_DECLARE_FEATURE(kSearchboxRefreshedIcons);

// Two of the platform's suggestion icons.
inline constexpr gfx::VectorIcon kSearchboxSearchIcon{"search"};
inline constexpr gfx::VectorIcon kSearchboxHistoryIcon{"history"};

class SearchboxHandler {
 public:
  // Empty when no image stands for `icon`.
  static std::string AutocompleteMatchVectorIconToResourceName(
      const gfx::VectorIcon& icon);

  // The embedder's images, asked for icons that are not the platform's; its
  // paths are never renamed. Null (the default) maps no other icon. Install
  // at start-up.
  using EmbedderIconResourceName = std::string (*)(const gfx::VectorIcon& icon);
  static void SetEmbedderIconResourceName(EmbedderIconResourceName mapping);
};

#endif  // STANDIN_CHROME_BROWSER_UI_WEBUI_SEARCHBOX_SEARCHBOX_HANDLER_H_
