/*
 * Tests how MostVisitedSites picks, edits and stores its tiles, judged by what an observer
 * receives. The fixture feeds visits into a history service kept in a temporary directory, starts
 * the service under test over test preferences, and compares the recorder's tiles as texts. Visits
 * go in before the start, which attaches the recorder and drains the task queue. Later changes to
 * tiles from history need another drain before they are checked, while edits of custom links are
 * checked straight after the call. The restart test does without the fixture, since it opens one
 * preferences file twice.
 */
#include "components/ntp_tiles/most_visited_sites.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/files/scoped_temp_dir.h"
#include "base/run_loop.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/task_environment.h"
#include "base/time/time.h"
#include "components/history/core/browser/history_service.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/json_pref_store.h"
#include "components/prefs/pref_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"

namespace ntp_tiles {
namespace {

// The last tiles as "url|title" texts.
class TileRecorder : public MostVisitedSites::Observer {
 public:
  // Each report replaces the one before, so the tests see only the current tiles. at() requires
  // the personalized section to be in the map, even when it holds no tiles.
  void OnURLsAvailable(
      const std::map<SectionType, NTPTilesVector>& sections) override {
    tiles_ = sections.at(SectionType::PERSONALIZED);
    ++calls_;
  }
  void OnIconMadeAvailable(const GURL&) override {}

  // Joining address and title lets one vector comparison check count, order, addresses and titles
  // together. spec() gives the normalized address, so a bare host ends in a slash.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const NTPTile& tile : tiles_) {
      texts.push_back(tile.url.spec() + "|" + base::UTF16ToUTF8(tile.title));
    }
    return texts;
  }
  const NTPTilesVector& tiles() const { return tiles_; }
  int calls() const { return calls_; }

 private:
  NTPTilesVector tiles_;
  int calls_ = 0;
};

class MostVisitedSitesTest : public testing::Test {
 protected:
  MostVisitedSitesTest() {
    // CHECK rather than ASSERT_TRUE, because gtest's fatal assertions return from the function and
    // cannot be used in a constructor.
    CHECK(temp_dir_.CreateUniqueTempDir());
    // The preferences have to be registered before Start() builds a MostVisitedSites that reads
    // them.
    MostVisitedSites::RegisterProfilePrefs(prefs_.registry());
    history_.Init(temp_dir_.GetPath());
  }

  // `count` visits of `url`, one a second after the last.
  void Visit(const std::string& url, int count, const std::u16string& title) {
    for (int i = 0; i < count; ++i) {
      // The clock only moves forward, across calls too, so no two visits share a time and ties in
      // visit count have a definite order.
      clock_ += base::Seconds(1);
      history_.AddPage(GURL(url), title, clock_);
    }
  }

  // Starts the service with an observer and waits for its first tiles.
  void Start(bool custom_links, size_t max = 4) {
    sites_ = std::make_unique<MostVisitedSites>(&prefs_, &history_);
    // The mode is set before the observer is added, so the first tiles reported already belong to
    // it.
    sites_->EnableCustomLinks(custom_links);
    sites_->AddMostVisitedURLsObserver(&recorder_, max);
    // History answers through posted tasks; without the drain the recorder could still be empty
    // when the test looks.
    task_environment_.RunUntilIdle();
  }

  void Refresh() {
    sites_->Refresh();
    task_environment_.RunUntilIdle();
  }

  // Declared first, so it is there before the members that post tasks and is destroyed after them.
  base::test::TaskEnvironment task_environment_;
  // Declared before `history_`, so the directory is removed only after the history service is
  // gone.
  base::ScopedTempDir temp_dir_;
  sync_preferences::TestingPrefServiceSyncable prefs_;
  history::HistoryService history_;
  base::Time clock_ = base::Time::Now();
  TileRecorder recorder_;
  // Works on raw pointers to the preferences, the history and the recorder; declared last, it is
  // destroyed before all three.
  std::unique_ptr<MostVisitedSites> sites_;
};

// Visit counts are a 4 (3 + 1), b 2, c 2, d 1 and e 1. With room for four tiles, c goes before b
// and e before d as the later visited, and d drops out.
TEST_F(MostVisitedSitesTest, HistoryTilesByVisitsWebPagesOnlyLessBlocked) {
  Visit("https://b.example/", 2, u"B");
  Visit("https://a.example/", 3, u"");
  Visit("https://a.example/", 1, u"A");  // a later title wins
  // With nine visits each, this page and the file below would lead the list if only the count
  // mattered.
  Visit("chrome://newtab/", 9, u"New tab");
  Visit("file:///etc/passwd", 9, u"");
  Visit("http://c.example/", 2, u"C");  // ties: the latest first
  Visit("https://d.example/", 1, u"D");
  Visit("https://e.example/", 1, u"E");
  Start(/*custom_links=*/false);
  EXPECT_EQ(recorder_.Texts(),
            (std::vector<std::string>{"https://a.example/|A", "http://c.example/|C",
                                      "https://b.example/|B",
                                      "https://e.example/|E"}));
  EXPECT_EQ(TileSource::TOP_SITES, recorder_.tiles()[0].source);
  EXPECT_EQ(TileTitleSource::TITLE_TAG, recorder_.tiles()[0].title_source);

  // Blocking two of the four shown tiles makes room for d, which had been cut off: three pages
  // remain for four places.
  sites_->AddOrRemoveBlockedUrl(GURL("https://a.example/"), true);
  sites_->AddOrRemoveBlockedUrl(GURL("http://c.example/"), true);
  task_environment_.RunUntilIdle();
  EXPECT_EQ(recorder_.Texts(),
            (std::vector<std::string>{"https://b.example/|B", "https://e.example/|E",
                                      "https://d.example/|D"}));
  // Once unblocked, c returns to its old rank, ahead of b, because its visits were kept while it
  // was hidden.
  sites_->AddOrRemoveBlockedUrl(GURL("http://c.example/"), false);
  task_environment_.RunUntilIdle();
  EXPECT_EQ(recorder_.Texts()[0], "http://c.example/|C");
  sites_->ClearBlockedUrls();
  task_environment_.RunUntilIdle();
  EXPECT_EQ(recorder_.Texts()[0], "https://a.example/|A");
  // The stored list has to be emptied as well, not just the tiles refreshed.
  EXPECT_TRUE(prefs_.GetDict(prefs::kNtpMostVisitedURLsBlocklist).empty());
}

// The address bar's typed count rewrites the address's row: its visits must
// stay with it.
TEST_F(MostVisitedSitesTest, TypingAnAddressKeepsItsVisits) {
  Visit("https://a.example/", 3, u"A");
  Visit("https://b.example/", 2, u"B");
  // If rewriting the row lost the three visits of a, then b with its two would come first.
  history_.AddURL(GURL("https://a.example/"), /*typed_count=*/1);
  Start(/*custom_links=*/false);
  EXPECT_EQ(recorder_.Texts(),
            (std::vector<std::string>{"https://a.example/|A",
                                      "https://b.example/|B"}));
}

TEST_F(MostVisitedSitesTest, FirstEditTakesOverTheHistoryTilesAndUndoesOnce) {
  Visit("https://a.example/", 2, u"A");
  Visit("https://b.example/", 1, u"B");
  Start(/*custom_links=*/true);
  // Uninitialized: history's tiles.
  EXPECT_FALSE(sites_->IsCustomLinksInitialized());
  EXPECT_EQ(2u, recorder_.tiles().size());

  // The first edit turns the two history tiles into links and appends the new one, giving three.
  // The copied tiles still name history as their source; only the added one counts as a custom
  // link.
  ASSERT_TRUE(sites_->AddCustomLink(GURL("https://x.example/"), u"X"));
  EXPECT_EQ(recorder_.Texts(),
            (std::vector<std::string>{"https://a.example/|A", "https://b.example/|B",
                                      "https://x.example/|X"}));
  EXPECT_EQ(TileSource::TOP_SITES, recorder_.tiles()[0].source);
  EXPECT_EQ(TileSource::CUSTOM_LINKS, recorder_.tiles()[2].source);
  EXPECT_EQ(3u, sites_->GetCustomLinkNum());
  // Taken already.
  EXPECT_FALSE(sites_->AddCustomLink(GURL("https://x.example/"), u"Again"));

  // Three links become two, and the undo restores the third. The second undo finds nothing left to
  // take back, so the count stays at three.
  ASSERT_TRUE(sites_->DeleteCustomLink(GURL("https://a.example/")));
  EXPECT_EQ(2u, recorder_.tiles().size());
  sites_->UndoCustomLinkAction();
  EXPECT_EQ(3u, recorder_.tiles().size());
  sites_->UndoCustomLinkAction();  // one undo only
  EXPECT_EQ(3u, recorder_.tiles().size());
  EXPECT_FALSE(sites_->DeleteCustomLink(GURL("https://none.example/")));

  // Undoing the first edit goes back to history's tiles.
  sites_->UninitializeCustomLinks();
  // After the reset this is a first edit again, so undoing it drops the whole list and not just y.
  ASSERT_TRUE(sites_->AddCustomLink(GURL("https://y.example/"), u"Y"));
  sites_->UndoCustomLinkAction();
  // The tiles come from history again, so they arrive only once the queue is drained.
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(sites_->IsCustomLinksInitialized());
  EXPECT_EQ(0u, sites_->GetCustomLinkNum());
  EXPECT_EQ(2u, recorder_.tiles().size());
}

// There are no visits here, so the list starts empty and holds just the three links added.
TEST_F(MostVisitedSitesTest, UpdateAndReorder) {
  Start(/*custom_links=*/true);
  for (const char* host : {"a", "b", "c"}) {
    ASSERT_TRUE(sites_->AddCustomLink(
        GURL(std::string("https://") + host + ".example/"),
        base::ASCIIToUTF16(std::string(host))));
  }
  // The order goes from a, b, c to c, a, b, and the next move makes it c, b, a. Moving a to index
  // 2 then fails because it is already there.
  ASSERT_TRUE(sites_->ReorderCustomLink(GURL("https://c.example/"), 0));
  // Past the end: last.
  ASSERT_TRUE(sites_->ReorderCustomLink(GURL("https://a.example/"), 9));
  EXPECT_FALSE(sites_->ReorderCustomLink(GURL("https://a.example/"), 2));
  EXPECT_EQ(recorder_.Texts(),
            (std::vector<std::string>{"https://c.example/|c", "https://b.example/|b",
                                      "https://a.example/|a"}));

  // An empty `new_url` or `title` leaves that part as it was. The rows run in order on one list:
  // the second renames a to z and keeps the title set by the first, and the third relies on z
  // being there.
  const struct {
    const char* url;
    const char* new_url;
    std::u16string title;
    bool updated;
  } kUpdates[] = {
      {"https://a.example/", "", u"Title only", true},
      {"https://a.example/", "https://z.example/", u"", true},
      {"https://z.example/", "https://b.example/", u"", false},  // taken
      {"https://none.example/", "", u"T", false},
      {"https://c.example/", "", u"", false},  // nothing to change
  };
  for (const auto& u : kUpdates) {
    EXPECT_EQ(u.updated, sites_->UpdateCustomLink(GURL(u.url), GURL(u.new_url),
                                                  u.title))
        << u.url << " " << u.new_url;
  }
  EXPECT_EQ(recorder_.Texts(),
            (std::vector<std::string>{"https://c.example/|c",
                                      "https://b.example/|b",
                                      "https://z.example/|Title only"}));
  // History mode takes no custom-link actions.
  sites_->EnableCustomLinks(false);
  EXPECT_FALSE(sites_->ReorderCustomLink(GURL("https://c.example/"), 2));
  EXPECT_FALSE(sites_->AddCustomLink(GURL("https://q.example/"), u"Q"));
}

// Two separate limits: the stored list stops at 12 links, while the observer gets only the 2 tiles
// it asked for.
TEST_F(MostVisitedSitesTest, ListIsBoundedAndTilesByTheObserversCount) {
  Start(/*custom_links=*/true, /*max=*/2);
  int added = 0;
  for (int i = 0; i < 20; ++i) {
    // Adds 1 for each accepted link, so the 8 refused out of 20 leave the sum at 12.
    added += sites_->AddCustomLink(
        GURL("https://s" + std::to_string(i) + ".example/"), u"S");
  }
  EXPECT_EQ(12, added);
  EXPECT_EQ(12u, sites_->GetCustomLinkNum());
  EXPECT_EQ(2u, recorder_.tiles().size());
}

TEST(MostVisitedSitesRestartTest, LinksAndBlockedPagesSurviveARestart) {
  base::test::TaskEnvironment task_environment;
  base::ScopedTempDir dir;
  ASSERT_TRUE(dir.CreateUniqueTempDir());
  const base::FilePath path = dir.GetPath().Append("Preferences");
  // Each call builds a new service over the same file, so the second one knows only what the first
  // wrote to disk.
  auto make_prefs = [&]() {
    auto registry = std::make_unique<user_prefs::PrefRegistrySyncable>();
    MostVisitedSites::RegisterProfilePrefs(registry.get());
    return std::make_unique<PrefService>(std::move(registry),
                                         std::make_unique<JsonPrefStore>(path));
  };
  {
    std::unique_ptr<PrefService> prefs = make_prefs();
    // Null history is enough here, as custom links come from the preferences alone. Leaving the
    // block destroys `sites` before the `prefs` it points to.
    MostVisitedSites sites(prefs.get(), nullptr);
    sites.EnableCustomLinks(true);
    ASSERT_TRUE(sites.AddCustomLink(GURL("https://a.example/"), u"\u05d0 A"));
    ASSERT_TRUE(sites.AddCustomLink(GURL("https://b.example/x?y=1"), u"B"));
    sites.AddOrRemoveBlockedUrl(GURL("https://blocked.example/p.q"), true);
    // Forces the write to disk before the second service reads the file.
    ASSERT_TRUE(prefs->CommitPendingWrite());
  }
  std::unique_ptr<PrefService> prefs = make_prefs();
  MostVisitedSites sites(prefs.get(), nullptr);
  sites.EnableCustomLinks(true);
  TileRecorder recorder;
  // Stored links are reported while the observer is being added, so no drain is needed before the
  // check.
  sites.AddMostVisitedURLsObserver(&recorder, 12);
  EXPECT_EQ(recorder.Texts(),
            (std::vector<std::string>{"https://a.example/|\u05d0 A",
                                      "https://b.example/x?y=1|B"}));
  // The address contains dots; contains() looks it up as one whole key and does not split it into
  // a path.
  EXPECT_TRUE(prefs->GetDict(prefs::kNtpMostVisitedURLsBlocklist)
                  .contains("https://blocked.example/p.q"));
}

}  // namespace
}  // namespace ntp_tiles
