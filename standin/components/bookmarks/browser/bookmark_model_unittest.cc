/*
 * Builds a small bookmark tree through BookmarkModel, then checks where each node landed and that
 * removal empties the bar without touching the mobile folder.
 */
#include "components/bookmarks/browser/bookmark_model.h"

#include <gtest/gtest.h>

namespace bookmarks {
namespace {

TEST(BookmarkModelTest, PermanentFoldersHoldWhatIsAddedUntilRemoved) {
  BookmarkModel model;
  EXPECT_FALSE(model.loaded());
  model.Load();
  EXPECT_TRUE(model.loaded());

  const BookmarkNode* b = model.AddURL(model.bookmark_bar_node(), 0, u"B",
                                       GURL("https://b.example/"));
  // Also inserted at index 0, so the bar's order becomes A, B and the check of children()[0] below
  // expects A.
  const BookmarkNode* a = model.AddURL(model.bookmark_bar_node(), 0, u"A",
                                       GURL("https://a.example/"));
  model.AddFolderOfURLs({GURL("https://c.example/")});
  const BookmarkNode* folder =
      model.AddFolder(model.mobile_node(), 0, u"Folder");
  ASSERT_EQ(model.bookmark_bar_node()->children().size(), 2u);
  EXPECT_EQ(model.bookmark_bar_node()->children()[0].get(), a);
  EXPECT_EQ(b->parent(), model.bookmark_bar_node());
  EXPECT_TRUE(folder->is_folder());
  // The empty u"Folder" exists by now too, yet folders() is expected to hold only the list given
  // to AddFolderOfURLs().
  EXPECT_EQ(model.folders(),
            (std::vector<std::vector<GURL>>{{GURL("https://c.example/")}}));
  EXPECT_EQ(model.other_node()->children().size(), 1u);

  model.Remove(a);
  model.Remove(b);
  EXPECT_TRUE(model.bookmark_bar_node()->children().empty());
  EXPECT_EQ(model.mobile_node()->children().size(), 1u);
}

}  // namespace
}  // namespace bookmarks
