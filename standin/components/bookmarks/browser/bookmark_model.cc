#include "components/bookmarks/browser/bookmark_model.h"

#include <utility>

namespace bookmarks {

BookmarkModel::BookmarkModel() = default;

BookmarkModel::~BookmarkModel() = default;

void BookmarkModel::AddFolderOfURLs(std::vector<GURL> urls) {
  folders_.push_back(std::move(urls));
}

}  // namespace bookmarks
