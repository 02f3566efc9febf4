/*
 * Binds a page's search box handler to its message pipes, and separately maps suggestion icons to
 * image paths. The mapping is static and needs no handler: it searches the platform's table first,
 * then asks the embedder's function, which is shared by the whole process.
 */
#include "chrome/browser/ui/webui/searchbox/searchbox_handler.h"

#include <string_view>
#include <utility>

#include "base/strings/string_util.h"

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

SearchboxHandler::EmbedderIconResourceName g_embedder_mapping = nullptr;

}  // namespace

// Receiving is bound at once, but the page's end stays unbound until SetPage().
SearchboxHandler::SearchboxHandler(
    mojo::PendingReceiver<searchbox::mojom::PageHandler> pending_page_handler,
    Profile* profile,
    content::WebContents* web_contents)
    : profile_(profile),
      web_contents_(web_contents),
      receiver_(this, std::move(pending_page_handler)) {}

SearchboxHandler::~SearchboxHandler() = default;

void SearchboxHandler::SetPage(
    mojo::PendingRemote<searchbox::mojom::Page> pending_page) {
  // A remote must be unbound before it can be bound again, so a repeated call needs this reset.
  page_.reset();
  page_.Bind(std::move(pending_page));
}

// static
void SearchboxHandler::SetEmbedderIconResourceName(
    EmbedderIconResourceName mapping) {
  g_embedder_mapping = mapping;
}

// static
std::string SearchboxHandler::AutocompleteMatchVectorIconToResourceName(
    const gfx::VectorIcon& icon) {
  for (const IconResource& entry : kPlatformIcons) {
    // Compares names, not addresses, so an embedder icon named "search" also gets the platform's
    // image.
    if (std::string_view(entry.icon->name) != icon.name) {
      continue;
    }
    std::string path = entry.path;
    if (!base::FeatureList::IsEnabled(kSearchboxRefreshedIcons)) {
      // For example, "icon_search.svg" becomes "icon_search_old.svg"; the table's own entry is
      // unchanged because path is a copy.
      base::ReplaceFirstSubstringAfterOffset(&path, 0, ".svg", "_old.svg");
    }
    return path;
  }
  // The embedder's icons, never renamed to an older form.
  return g_embedder_mapping ? g_embedder_mapping(icon) : std::string();
}
