/*
 * Runs the importer on small profiles built in a temporary directory and checks the bridge's call
 * sequence, the data handed over and the logged warnings. A test writes its source files first,
 * sets on_call_ if it wants to act during the import, and then calls Import, which returns the
 * recording bridge once the import is over. Import also takes a snapshot of the profile, so any
 * later change to those files counts as made by the import unless the test clears the snapshot.
 * Temporary files go to a directory of the fixture's own, where a leftover copy shows up.
 */
#include "utility/importer/chromium_profile_importer.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/scoped_log_capture.h"
#include "browser/importer/test/import_fixture_builder.h"
#include "browser/importer/test/recording_importer_bridge.h"
#include "chrome/utility/importer/test/test_images.h"
#include "gtest/gtest.h"
#include "sql/database.h"
#include "ui/base/resource/data_pack.h"
#include "ui/base/resource/resource_bundle.h"
#include "utility/importer/pelva_importer_strings.h"

namespace {

using import_test::BookmarkNode;
using import_test::HistoryUrl;
using import_test::HistoryVisit;
using import_test::kChainStartAndEnd;
using Calls = std::vector<std::string>;

// Passed as the importer name, so it ends up in the name of the bookmark folder.
constexpr char kProfileName[] = "Google Chrome Person 1";

// A "Bookmarks" file with one bookmark in the bar.
void WriteOneBookmark(const base::FilePath& profile) {
  // The empty "Other bookmarks" root makes no folder entry, because only folders below a root do.
  // An import of this file therefore hands over exactly one bookmark.
  import_test::WriteBookmarks(
      profile,
      BookmarkNode::Folder("Bookmarks bar",
                           {BookmarkNode::Url("A", "https://a.test/")}),
      BookmarkNode::Folder("Other bookmarks", {}),
      BookmarkNode::Folder("Mobile bookmarks", {}));
}

// Runs imports from a fixture profile. Every test ends by checking that the
// source files are as they were before the import and that no temporary
// copy is left behind.
class ChromiumProfileImporterTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.CreateUniqueTempDir());
    profile_ = dir_.GetPath().Append("Default");
    ASSERT_TRUE(base::CreateDirectory(profile_));
    temp_ = dir_.GetPath().Append("tmp");
    ASSERT_TRUE(base::CreateDirectory(temp_));
    // The environment belongs to the whole process, so the old value is kept for TearDown. An
    // empty optional means the variable was unset, which differs from set but empty.
    const char* old_tmpdir = getenv("TMPDIR");
    old_tmpdir_ = old_tmpdir ? std::optional<std::string>(old_tmpdir)
                             : std::nullopt;
    // Has to come before the import: temporary files are created under TMPDIR, and TearDown looks
    // for leftovers only in temp_.
    setenv("TMPDIR", temp_.value().c_str(), 1);

    base::FilePath pak = dir_.GetPath().Append("strings.pak");
    // Supplies the one string the importer looks up. $1 is replaced by the importer name, giving
    // "Imported from Google Chrome Person 1".
    ASSERT_TRUE(ui::DataPack::WritePack(
        pak, {{IDS_PELVA_IMPORTED_FROM_BOOKMARK_FOLDER, "Imported from $1"}}));
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
    ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
        pak, ui::kScaleFactorNone);
  }

  void TearDown() override {
    // Empty in a test that ran no import or that cleared the snapshot on purpose; there is then
    // nothing to compare.
    if (snapshot_) {
      EXPECT_EQ(import_test::SnapshotTree(profile_), *snapshot_)
          << "the import changed its source";
    }
    EXPECT_TRUE(base::IsDirectoryEmpty(temp_)) << "a copy was left behind";
    // The bundle is shared by the process, so it is removed here for the next SetUp to create
    // again.
    ui::ResourceBundle::CleanupSharedInstance();
    if (old_tmpdir_) {
      setenv("TMPDIR", old_tmpdir_->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }

  scoped_refptr<RecordingImporterBridge> Import(uint16_t items) {
    // Taken right before the import, after the test has finished writing its files. A second
    // Import replaces it, so a test with several imports must compare after each one if it wants
    // each checked.
    snapshot_ = import_test::SnapshotTree(profile_);
    auto bridge = base::MakeRefCounted<RecordingImporterBridge>();
    // Installed before StartImport so that the callback sees the very first call, "started".
    if (on_call_) {
      bridge->set_on_call(on_call_);
    }
    importer::SourceProfile source;
    source.importer_name = base::UTF8ToUTF16(kProfileName);
    source.importer_type = importer::TYPE_CHROME;
    source.source_path = profile_;
    source.services_supported = items;
    // StartImport does all its work before it returns, so the bridge's record is complete here.
    importer_->StartImport(source, items, bridge.get());
    return bridge;
  }

  // For tests inside the fixture. The set_up functions of BrokenSourcesEndEveryItem capture no
  // fixture and call WriteOneBookmark directly.
  void WriteSampleBookmarks() { WriteOneBookmark(profile_); }

  base::ScopedTempDir dir_;
  base::FilePath profile_;
  base::FilePath temp_;
  std::optional<std::string> old_tmpdir_;
  std::optional<std::map<std::string, import_test::FileState>> snapshot_;
  // Tests that loop over cases put a new importer here each time, so that state such as a cancel
  // does not reach the next case.
  scoped_refptr<ChromiumProfileImporter> importer_ =
      base::MakeRefCounted<ChromiumProfileImporter>();
  // Called with the text of a bridge call, such as "item_started 1", while the import is running.
  std::function<void(const std::string&)> on_call_;
};

TEST_F(ChromiumProfileImporterTest, HistoryRowPerQualifyingVisit) {
  // Each case breaks at most one condition of the history query, so a wrong result points to that
  // condition. The "bare" URL has an accepted core type, 1, but no chain end bit. The
  // "forward-back" URL has an extra flag, yet 0x01000000 lies outside the 0xff mask and its core
  // is still 1.
  const struct {
    const char* url;
    int64_t transition;
    bool hidden;
    bool imported;
  } kCases[] = {
      {"https://link.test/", 0 | kChainStartAndEnd, false, true},
      {"https://typed.test/", 1 | kChainStartAndEnd, false, true},
      {"https://chain-end.test/", 0 | import_test::kTransitionChainEnd, false,
       true},
      {"https://no-chain-end.test/", 0 | import_test::kTransitionChainStart,
       false, false},
      {"https://bare.test/", 1, false, false},
      {"https://auto-subframe.test/", 3 | kChainStartAndEnd, false, false},
      {"https://manual-subframe.test/", 4 | kChainStartAndEnd, false, false},
      {"https://keyword.test/", 10 | kChainStartAndEnd, false, false},
      {"https://reload.test/", 8 | kChainStartAndEnd, false, true},
      // Qualifier bits above the core do not change the core.
      {"https://forward-back.test/", 1 | 0x01000000 | kChainStartAndEnd, false,
       true},
      {"https://hidden.test/", 0 | kChainStartAndEnd, true, false},
  };
  std::vector<HistoryUrl> urls;
  for (const auto& c : kCases) {
    urls.push_back({.url = c.url,
                    .title = "T",
                    .hidden = c.hidden,
                    .visits = {{.transition = c.transition}}});
  }
  // Three visits one second apart, since times are in microseconds. The title holds the UTF-8
  // bytes of U+00E9 to check the conversion to UTF-16.
  urls.push_back({.url = "https://thrice.test/",
                  .title = "Three visits \xc3\xa9",
                  .typed_count = 2,
                  .visit_count = 3,
                  .visits = {{.visit_time = import_test::kSampleTime},
                             {.visit_time = import_test::kSampleTime + 1000000},
                             {.visit_time = import_test::kSampleTime + 2000000}}});
  import_test::WriteHistory(profile_, urls);

  auto bridge = Import(importer::HISTORY);
  std::vector<ImporterURLRow> rows = bridge->history();
  for (const auto& c : kCases) {
    // Counts the rows instead of looking for one, so a duplicated visit fails as well as a missing
    // one.
    size_t found = std::count_if(rows.begin(), rows.end(), [&](const auto& r) {
      return r.url == GURL(c.url);
    });
    EXPECT_EQ(found, c.imported ? 1u : 0u) << c.url;
  }
  std::vector<ImporterURLRow> thrice;
  for (const auto& r : rows) {
    if (r.url == GURL("https://thrice.test/")) {
      thrice.push_back(r);
    }
  }
  ASSERT_EQ(thrice.size(), 3u);
  // A set, because the query has no ORDER BY and the order of the rows is not promised.
  std::set<base::Time> times;
  for (const auto& r : thrice) {
    EXPECT_EQ(r.title, u"Three visits \u00e9");
    EXPECT_EQ(r.typed_count, 2);
    EXPECT_EQ(r.visit_count, 3);
    EXPECT_FALSE(r.hidden);
    times.insert(r.last_visit);
  }
  EXPECT_EQ(times, (std::set<base::Time>{
                       base::Time::FromSecondsSinceUnixEpoch(1658526400),
                       base::Time::FromSecondsSinceUnixEpoch(1658526401),
                       base::Time::FromSecondsSinceUnixEpoch(1658526402)}));
  // Five of the cases are imported and the last URL adds three rows, so the history call reports 8
  // rows.
  EXPECT_EQ(bridge->calls(),
            (Calls{"started", "item_started 1",
                   "history " + std::to_string(rows.size()) + " source 4",
                   "item_ended 1", "ended"}));
}

TEST_F(ChromiumProfileImporterTest, HistoryRowsWithInvalidUrlsAreDropped) {
  // All three URLs have a visit of the same default kind, and the first one is imported, so only
  // the URL check can drop the other two.
  import_test::WriteHistory(
      profile_, {{.url = "https://ok.test/", .visits = {{}}},
                 {.url = "not a url", .visits = {{}}},
                 {.url = "", .visits = {{}}}});
  base::test::ScopedLogCapture log;
  auto bridge = Import(importer::HISTORY);
  ASSERT_EQ(bridge->history().size(), 1u);
  EXPECT_EQ(bridge->history()[0].url, GURL("https://ok.test/"));
  EXPECT_TRUE(log.Contains("without a valid URL"));
}

TEST_F(ChromiumProfileImporterTest, TimeConversion) {
  // The largest input must end at the largest time and not wrap round to a negative one.
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  const struct {
    int64_t source;
    base::Time expected;
  } kCases[] = {
      {13303000000000000, base::Time::FromSecondsSinceUnixEpoch(1658526400)},
      {11644473600000000, base::Time()},  // the Unix epoch itself
      {11644473601000000, base::Time::UnixEpoch() + base::Seconds(1)},
      {0, base::Time()},  // 1601 is internal value 0, the null time
      {-86400000000, base::Time::FromInternalValue(-86400000000)},
      {kMax, base::Time::Max()},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ChromiumProfileImporter::ChromiumTimeToTime(c.source), c.expected)
        << c.source;
  }
}

// Covers the order of entries, the folder paths and the nodes that are left out. "Bad URL" is
// dropped, and the synced root is not read.
TEST_F(ChromiumProfileImporterTest, BookmarksOfBarAndOtherWithTheirPaths) {
  import_test::WriteBookmarks(
      profile_,
      BookmarkNode::Folder(
          "Bookmarks bar",
          {BookmarkNode::Url("A", "https://a.test/"),
           BookmarkNode::Folder(
               "B", {BookmarkNode::Url("In B", "https://b.test/",
                                       "13303000001000000")}),
           BookmarkNode::Url("Bad URL", "javascript"),
           BookmarkNode::Url("No date", "https://no-date.test/", std::nullopt),
           BookmarkNode::Url("Text date", "https://text-date.test/", "soon")}),
      BookmarkNode::Folder("Other bookmarks",
                           {BookmarkNode::Folder("C", {})}),
      BookmarkNode::Folder("Mobile bookmarks",
                           {BookmarkNode::Url("Synced", "https://synced.test/")}));
  auto bridge = Import(importer::FAVORITES);

  const base::Time t0 = base::Time::FromSecondsSinceUnixEpoch(1658526400);
  // In the order of a depth-first walk, with "In B" between its folder's neighbours. Folder "B"
  // has no entry of its own because it has a child, while the empty "C" becomes a folder entry
  // without a URL. The date of "In B" is 1000000 microseconds after t0, hence one second. A
  // missing or unreadable date gives the null time.
  const std::vector<ImportedBookmarkEntry> kExpected = {
      {true, false, GURL("https://a.test/"), {u"Bookmarks bar"}, u"A", t0},
      {true, false, GURL("https://b.test/"), {u"Bookmarks bar", u"B"}, u"In B",
       t0 + base::Seconds(1)},
      {true, false, GURL("https://no-date.test/"), {u"Bookmarks bar"},
       u"No date", base::Time()},
      {true, false, GURL("https://text-date.test/"), {u"Bookmarks bar"},
       u"Text date", base::Time()},
      {false, true, GURL(), {u"Other bookmarks"}, u"C", t0},
  };
  std::vector<ImportedBookmarkEntry> entries = bridge->bookmarks();
  ASSERT_EQ(entries.size(), kExpected.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i], kExpected[i]) << i << " " << entries[i].url;
  }
  EXPECT_EQ(bridge->first_folder_name(), u"Imported from Google Chrome Person 1");
  // No "Favicons" file: bookmarks come without favicons.
  EXPECT_EQ(bridge->calls(), (Calls{"started", "item_started 2", "bookmarks 5",
                                    "item_ended 2", "ended"}));
}

TEST_F(ChromiumProfileImporterTest, FaviconsInEveryFormatComeOutAsPng) {
  using importer::test::IcoEntry;
  constexpr importer::test::Rgb kGreen = {10, 200, 30};
  // The first seven cases hold images that can be decoded, so seven favicons are expected. "no
  // bitmap" gives the lookup no row at all, whereas "empty bitmap" gives a row with an empty
  // image. The last case has a good image and fails only on its icon URL.
  const struct {
    const char* name;
    std::vector<std::vector<uint8_t>> bitmaps;
    const char* icon_url;
    bool imported;
  } kCases[] = {
      {"png", {importer::test::MakePng(16, 16, kGreen)}, "https://i.test/1", true},
      {"jpeg", {importer::test::MakeJpeg(16, 16, kGreen)}, "https://i.test/2", true},
      {"gif", {importer::test::MakeGif(16, 16, kGreen)}, "https://i.test/3", true},
      {"webp", {importer::test::MakeWebp(16, 16, kGreen)}, "https://i.test/4", true},
      {"bmp", {importer::test::MakeBmp(16, 16, kGreen, 24)}, "https://i.test/5", true},
      {"ico bmp", {importer::test::MakeIco({{16, 16, kGreen, 8}})}, "https://i.test/6", true},
      {"ico png", {importer::test::MakeIco({{32, 32, kGreen, 32, true}})}, "https://i.test/7", true},
      {"no bitmap", {}, "https://i.test/8", false},
      {"empty bitmap", {{}}, "https://i.test/9", false},
      {"undecodable", {{'n', 'o', 'p', 'e'}}, "https://i.test/10", false},
      {"invalid icon url", {importer::test::MakePng(16, 16, kGreen)}, "icon", false},
  };
  std::vector<import_test::FaviconEntry> icons;
  int64_t id = 100;
  for (const auto& c : kCases) {
    // Every icon has two pages whose URLs carry its id, so a favicon in the result can be traced
    // back to its case.
    icons.push_back({.icon_id = id,
                     .icon_url = c.icon_url,
                     .bitmaps = c.bitmaps,
                     .page_urls = {"https://page.test/" + std::to_string(id),
                                   "https://other.test/" + std::to_string(id)}});
    ++id;
  }
  import_test::WriteFavicons(profile_, icons);
  WriteSampleBookmarks();

  auto bridge = Import(importer::FAVORITES);
  favicon_base::FaviconUsageDataList usages = bridge->favicons();
  // Starts again at the first id; the loop below must visit the cases in the order in which they
  // were written.
  id = 100;
  for (const auto& c : kCases) {
    auto it = std::find_if(usages.begin(), usages.end(), [&](const auto& u) {
      return u.urls.contains(GURL("https://page.test/" + std::to_string(id)));
    });
    // Advanced before the continue below, so that skipped cases use up their id too.
    ++id;
    // Has to be an ASSERT: for an imported case that is missing, it would be the end iterator and
    // must not be dereferenced.
    ASSERT_EQ(it != usages.end(), c.imported) << c.name;
    if (!c.imported) {
      continue;
    }
    EXPECT_EQ(it->favicon_url, GURL(c.icon_url)) << c.name;
    EXPECT_EQ(it->urls.size(), 2u) << c.name;
    importer::test::PngInfo png = importer::test::ReadPng(it->png_data);
    EXPECT_TRUE(png.ok) << c.name;
    // A lower bound, as the images are 16 pixels wide except for the 32 pixel one in "ico png".
    EXPECT_GE(png.width, 16) << c.name;
  }
  EXPECT_EQ(bridge->calls(),
            (Calls{"started", "item_started 2", "bookmarks 1", "favicons 7",
                   "item_ended 2", "ended"}));
}

TEST_F(ChromiumProfileImporterTest, SetFaviconsIsCalledWhenNoIconQualifies) {
  // The only icon has an empty bitmap, so it is looked up and passed over. The database itself is
  // sound, and the bridge still gets a call with an empty list.
  import_test::WriteFavicons(
      profile_, {{.icon_id = 1, .icon_url = "https://i.test/", .bitmaps = {{}},
                  .page_urls = {"https://page.test/"}}});
  WriteSampleBookmarks();
  auto bridge = Import(importer::FAVORITES);
  EXPECT_EQ(bridge->calls(),
            (Calls{"started", "item_started 2", "bookmarks 1", "favicons 0",
                   "item_ended 2", "ended"}));
}

// Writes a "History" of `rows` URLs, each visited once.
void WriteManyHistoryRows(const base::FilePath& profile, int rows) {
  // The 200-character titles make the file span many database pages, so that damage to its later
  // part hits rows and not just the schema.
  std::vector<HistoryUrl> urls;
  for (int i = 0; i < rows; ++i) {
    urls.push_back({.url = "https://site" + std::to_string(i) + ".test/",
                    .title = std::string(200, 'x'),
                    .visits = {{}}});
  }
  import_test::WriteHistory(profile, urls);
}

TEST_F(ChromiumProfileImporterTest, BrokenSourcesEndEveryItem) {
  // Both items start and end and nothing is handed over in between. Item 1 is the history, item 2
  // the bookmarks.
  const Calls kNothingImported = {"started",        "item_started 1",
                                  "item_ended 1",   "item_started 2",
                                  "item_ended 2",   "ended"};
  const struct {
    const char* name;
    std::function<void(const base::FilePath& profile)> set_up;
    Calls expected;
    const char* warning;  // nullptr: none expected
  } kCases[] = {
      {"nothing there", [](const base::FilePath&) {}, kNothingImported,
       nullptr},
      {"garbage History and Bookmarks",
       [](const base::FilePath& p) {
         ASSERT_TRUE(base::WriteFile(p.Append("History"), std::string(8192, 'g')));
         ASSERT_TRUE(base::WriteFile(p.Append("Bookmarks"), "\x01\x02garbage"));
       },
       kNothingImported, "History"},
      {"truncated History",
       [](const base::FilePath& p) {
         WriteManyHistoryRows(p, 400);
         base::FilePath history = p.Append("History");
         int64_t size = 0;
         ASSERT_TRUE(base::GetFileSize(history, &size));
         // Cuts the file in half. Its header stays, but pages it refers to are gone, and no row
         // may be handed over.
         ASSERT_EQ(truncate(history.value().c_str(), size / 2), 0);
       },
       kNothingImported, "History"},
      {"truncated Bookmarks",
       [](const base::FilePath& p) {
         WriteOneBookmark(p);
         // A readable favicon database is present on purpose: the expected calls show that it is
         // not touched when the bookmarks cannot be parsed.
         import_test::WriteFavicons(p, {});
         base::FilePath bookmarks = p.Append("Bookmarks");
         // 60 bytes end in the middle of the JSON text, so parsing fails.
         ASSERT_EQ(truncate(bookmarks.value().c_str(), 60), 0);
       },
       kNothingImported, "Bookmarks"},
      {"garbage Favicons",
       [](const base::FilePath& p) {
         WriteOneBookmark(p);
         // Bookmarks are handed over before favicons are read, so they arrive in spite of this
         // file. There is no favicons call, because ImportFavicons returns when the database does
         // not open.
         ASSERT_TRUE(base::WriteFile(p.Append("Favicons"), std::string(4096, 'f')));
       },
       {"started", "item_started 1", "item_ended 1", "item_started 2",
        "bookmarks 1", "item_ended 2", "ended"},
       "Favicons"},
  };
  for (const auto& c : kCases) {
    // Each case starts from an empty profile; files of the case before would otherwise be imported
    // again.
    ASSERT_TRUE(base::DeletePathRecursively(profile_));
    ASSERT_TRUE(base::CreateDirectory(profile_));
    // A failed ASSERT inside set_up leaves only that function, so the case goes on and its later
    // checks may fail as well.
    c.set_up(profile_);
    // Starts after set_up, so that only messages of the import are captured.
    base::test::ScopedLogCapture log;
    importer_ = base::MakeRefCounted<ChromiumProfileImporter>();
    auto bridge = Import(importer::HISTORY | importer::FAVORITES);
    EXPECT_EQ(bridge->calls(), c.expected) << c.name;
    EXPECT_TRUE(bridge->history().empty()) << c.name;
    if (c.warning) {
      // The warning has to name the file in the profile, not the temporary copy that was read.
      EXPECT_TRUE(log.Contains(profile_.Append(c.warning).value())) << c.name;
    } else {
      EXPECT_TRUE(log.entries().empty()) << c.name;
    }
    // Checked for every case here, because TearDown sees only the last profile and snapshot.
    EXPECT_EQ(import_test::SnapshotTree(profile_), *snapshot_) << c.name;
    EXPECT_TRUE(base::IsDirectoryEmpty(temp_)) << c.name;
  }
}

TEST_F(ChromiumProfileImporterTest, ErrorMidQueryHandsOverNoRows) {
  WriteManyHistoryRows(profile_, 400);
  // Overwrite the last pages, where the latest rows are, keeping the size:
  // the query yields rows, then fails.
  base::FilePath history = profile_.Append("History");
  std::optional<std::string> bytes = base::ReadFileToBytes(history);
  ASSERT_TRUE(bytes);
  // Only the last quarter is overwritten. The header and the schema at the start stay readable, so
  // the query can begin and the error comes while stepping.
  std::fill(bytes->begin() + bytes->size() * 3 / 4, bytes->end(), '\xff');
  ASSERT_TRUE(base::WriteFile(history, *bytes));
  base::test::ScopedLogCapture log;
  auto bridge = Import(importer::HISTORY);
  EXPECT_EQ(bridge->calls(),
            (Calls{"started", "item_started 1", "item_ended 1", "ended"}));
  std::vector<base::test::ScopedLogCapture::Entry> entries = log.entries();
  // One warning for the file, however many pages are damaged.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_NE(entries[0].message.find(history.value()), std::string::npos);
  EXPECT_NE(entries[0].message.find(" after "), std::string::npos);
  // Shows that rows had been read before the error, so the missing history call means they were
  // discarded.
  EXPECT_EQ(entries[0].message.find(" after 0 rows"), std::string::npos);
}

TEST_F(ChromiumProfileImporterTest, LockedHistoryIsReadFromTheCopy) {
  import_test::WriteHistory(profile_,
                            {{.url = "https://kept.test/", .visits = {{}}}});
  // Another browser holds the database with an exclusive lock and an open
  // write transaction.
  sql::Database owner(sql::DatabaseOptions(), "History");
  // The owner stays open across the import. A reader of the original file would meet its lock,
  // whereas copying the file does not go through SQLite's locking.
  ASSERT_TRUE(owner.Open(profile_.Append("History")));
  ASSERT_TRUE(owner.Execute(
      "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
      "INSERT INTO urls(url, title, last_visit_time) VALUES('https://new.test/', '', 1);"));
  auto bridge = Import(importer::HISTORY);
  // The row inserted by the open transaction is not committed, so only the earlier URL may appear.
  ASSERT_EQ(bridge->history().size(), 1u);
  EXPECT_EQ(bridge->history()[0].url, GURL("https://kept.test/"));
  // Compared while the owner still holds its transaction, since the rollback and the close below
  // may change the files.
  EXPECT_EQ(import_test::SnapshotTree(profile_), *snapshot_);
  ASSERT_TRUE(owner.Execute("ROLLBACK"));
  owner.Close();
  snapshot_.reset();  // The owner, not the import, touched the file.
}

TEST_F(ChromiumProfileImporterTest, UnreadableSourceFiles) {
  import_test::WriteHistory(profile_, {{.url = "https://a.test/", .visits = {{}}}});
  WriteSampleBookmarks();
  for (const char* file : {"History", "Bookmarks"}) {
    // Mode 0 takes away every permission, so an ordinary user can see that the file exists but
    // cannot copy it.
    ASSERT_EQ(chmod(profile_.Append(file).value().c_str(), 0), 0);
  }
  base::test::ScopedLogCapture log;
  auto bridge = Import(importer::HISTORY | importer::FAVORITES);
  if (geteuid() == 0) {
    // Root reads files of any mode: the import goes on as usual.
    EXPECT_EQ(bridge->calls(),
              (Calls{"started", "item_started 1", "history 1 source 4",
                     "item_ended 1", "item_started 2", "bookmarks 1",
                     "item_ended 2", "ended"}));
  } else {
    // The failed copies end each item without data, and the second item still runs after the first
    // has failed.
    EXPECT_EQ(bridge->calls(),
              (Calls{"started", "item_started 1", "item_ended 1",
                     "item_started 2", "item_ended 2", "ended"}));
    EXPECT_TRUE(log.Contains("cannot be copied"));
  }
  for (const char* file : {"History", "Bookmarks"}) {
    struct stat st;
    ASSERT_EQ(stat(profile_.Append(file).value().c_str(), &st), 0);
    // The importer must not change the mode to get at a file. The mask keeps the permission bits
    // and leaves out the file type.
    EXPECT_EQ(st.st_mode & 07777, 0u) << file;
  }
}

TEST_F(ChromiumProfileImporterTest, CancelBetweenSteps) {
  import_test::WriteHistory(profile_, {{.url = "https://a.test/", .visits = {{}}}});
  WriteSampleBookmarks();
  import_test::WriteFavicons(
      profile_, {{.icon_id = 1,
                  .icon_url = "https://i.test/",
                  .bitmaps = {importer::test::MakePng(16, 16, {1, 2, 3})},
                  .page_urls = {"https://a.test/"}}});
  // Each case cancels from inside the named bridge call, which fixes the moment exactly. A cancel
  // at "started" keeps both items from starting. One at "item_started 1" still lets that item end,
  // but without rows. One at "item_ended 1" comes after the history was handed over, so only the
  // bookmarks are lost.
  const struct {
    const char* cancel_at;
    Calls expected;
  } kCases[] = {
      {"started", {"started", "ended"}},
      {"item_started 1",
       {"started", "item_started 1", "item_ended 1", "ended"}},
      {"item_ended 1",
       {"started", "item_started 1", "history 1 source 4", "item_ended 1",
        "ended"}},
      // Bookmarks read but not handed over; no icon mapping is read.
      {"item_started 2",
       {"started", "item_started 1", "history 1 source 4", "item_ended 1",
        "item_started 2", "favicons 0", "item_ended 2", "ended"}},
  };
  for (const auto& c : kCases) {
    importer_ = base::MakeRefCounted<ChromiumProfileImporter>();
    // A plain pointer is enough, because importer_ keeps the object alive for the whole import.
    ChromiumProfileImporter* importer = importer_.get();
    std::string cancel_at = c.cancel_at;
    // Replaces the callback of the case before, which pointed to the previous importer. Import
    // passes it on to the new bridge.
    on_call_ = [importer, cancel_at](const std::string& call) {
      if (call == cancel_at) {
        importer->Cancel();
      }
    };
    auto bridge = Import(importer::HISTORY | importer::FAVORITES);
    EXPECT_EQ(bridge->calls(), c.expected) << c.cancel_at;
    // A cancelled import has to delete its copies too, including one made just before the cancel
    // was noticed.
    EXPECT_TRUE(base::IsDirectoryEmpty(temp_)) << c.cancel_at;
  }
}

}  // namespace
