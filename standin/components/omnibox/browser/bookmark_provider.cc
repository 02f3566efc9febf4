#include "components/omnibox/browser/bookmark_provider.h"

#include <string>

#include "base/strings/utf_string_conversions.h"
#include "components/bookmarks/browser/bookmark_model.h"
#include "components/bookmarks/browser/bookmark_node.h"
#include "components/omnibox/browser/autocomplete_input.h"
#include "components/omnibox/browser/autocomplete_provider_client.h"

namespace {

std::u16string FoldASCII(std::u16string text) {
  for (char16_t& c : text) {
    if (c >= u'A' && c <= u'Z') {
      c = c - u'A' + u'a';
    }
  }
  return text;
}

void CollectMatches(const bookmarks::BookmarkNode& folder,
                    const std::u16string& folded_text,
                    std::vector<AutocompleteMatch>* matches) {
  for (const auto& child : folder.children()) {
    if (!child->is_url()) {
      CollectMatches(*child, folded_text, matches);
      continue;
    }
    if (FoldASCII(child->GetTitle()).find(folded_text) ==
            std::u16string::npos &&
        FoldASCII(base::UTF8ToUTF16(child->url().spec())).find(folded_text) ==
            std::u16string::npos) {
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
  if (!model || !model->loaded() || input.text().empty()) {
    return;
  }
  const std::u16string folded = FoldASCII(input.text());
  for (const bookmarks::BookmarkNode* root :
       {model->bookmark_bar_node(), model->other_node(),
        model->mobile_node()}) {
    CollectMatches(*root, folded, &matches_);
  }
}
