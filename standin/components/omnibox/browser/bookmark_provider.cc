/*
 * Searches the whole bookmark tree on each pass, whatever `minimal_changes` says, and adds a match
 * for every bookmark whose folded title or address contains the folded text.
 */
#include "components/omnibox/browser/bookmark_provider.h"

#include <string>

#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"
#include "components/bookmarks/browser/bookmark_model.h"
#include "components/bookmarks/browser/bookmark_node.h"
#include "components/omnibox/browser/autocomplete_input.h"
#include "components/omnibox/browser/autocomplete_provider_client.h"

namespace {

// ASCII case ignored, as the platform's bookmark index folds it.
std::string Fold(std::u16string_view text) {
  // Lowercasing after the conversion is harmless to other scripts: bytes outside ASCII stay as
  // they are.
  return base::ToLowerASCII(base::UTF16ToUTF8(text));
}

// Walks depth first, so matches keep the order of the tree. A folder's own title is not compared,
// only the bookmarks below it. `folded_text` must already be folded, or its capitals would match
// nothing.
void CollectMatches(const bookmarks::BookmarkNode& folder,
                    const std::string& folded_text,
                    std::vector<AutocompleteMatch>* matches) {
  for (const auto& child : folder.children()) {
    if (!child->is_url()) {
      CollectMatches(*child, folded_text, matches);
      continue;
    }
    if (Fold(child->GetTitle()).find(folded_text) == std::string::npos &&
        base::ToLowerASCII(child->url().spec()).find(folded_text) ==
            std::string::npos) {
      continue;
    }
    AutocompleteMatch match;
    match.type = AutocompleteMatchType::BOOKMARK_TITLE;
    match.destination_url = child->url();
    matches->push_back(std::move(match));
  }
}

}  // namespace

BookmarkProvider::BookmarkProvider(AutocompleteProviderClient* client)
    : client_(client) {}

void BookmarkProvider::Start(const AutocompleteInput& input,
                             bool minimal_changes) {
  if (!BeginPass(TYPE_BOOKMARK, *client_)) {
    return;
  }
  bookmarks::BookmarkModel* model = client_->GetBookmarkModel();
  // Empty text has to stop here, because find() locates an empty string in everything and each
  // bookmark would match.
  if (!model || !model->loaded() || input.text().empty()) {
    return;
  }
  const std::string folded = Fold(input.text());
  for (const bookmarks::BookmarkNode* root :
       {model->bookmark_bar_node(), model->other_node(),
        model->mobile_node()}) {
    CollectMatches(*root, folded, &matches_);
  }
}
