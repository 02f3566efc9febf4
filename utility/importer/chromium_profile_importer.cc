/*
 * Turns the SQLite and JSON files of a browser profile into history rows, bookmark entries and PNG
 * favicons for an import bridge. StartImport first stores the bridge, the source path and the
 * importer name, which the later steps read from the object, then runs history before bookmarks.
 * Favicons belong to the bookmarks item and are read only once the bookmarks file has parsed. The
 * steps poll cancelled() between reading and handing over, so a cancel drops what was read but
 * still lets each started item end.
 */
#include "utility/importer/chromium_profile_importer.h"

#include <map>
#include <set>

#include "base/files/file_util.h"
#include "base/logging.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/utf_string_conversions.h"
#include "browser/importer/import_json_file.h"
#include "chrome/utility/importer/favicon_reencode.h"
#include "components/favicon_base/favicon_usage_data.h"
#include "sql/database.h"
#include "ui/base/l10n/l10n_util.h"
#include "url/gurl.h"
#include "utility/importer/pelva_importer_strings.h"

namespace {

constexpr char kHistoryFile[] = "History";
constexpr char kBookmarksFile[] = "Bookmarks";
constexpr char kFaviconsFile[] = "Favicons";

// One visit per row: visible URLs, chain ends only, no subframe or
// keyword-generated navigations.
constexpr char kHistoryQuery[] =
    "SELECT u.url, u.title, v.visit_time, u.typed_count, u.visit_count "
    "FROM urls u JOIN visits v ON u.id = v.url "
    "WHERE hidden = 0 AND (transition & ?) != 0 "
    "AND (transition & ?) NOT IN (?, ?, ?)";
// The transition column holds a core type in its low eight bits and flags above them. 0x20000001
// passes the query: the chain end bit is set and the core is 1. 0x20000003 does not, since its
// core is 3.
constexpr int64_t kTransitionChainEnd = 0x20000000;
constexpr int64_t kTransitionCoreMask = 0xff;
constexpr int64_t kTransitionAutoSubframe = 3;
constexpr int64_t kTransitionManualSubframe = 4;
constexpr int64_t kTransitionKeywordGenerated = 10;

constexpr char kIconMappingQuery[] = "SELECT icon_id, page_url FROM icon_mapping;";
// Gives one row per bitmap, so an icon without bitmaps gives none. ImportFavicons uses only the
// first row.
constexpr char kFaviconQuery[] =
    "SELECT f.url, fb.image_data FROM favicons f "
    "JOIN favicon_bitmaps fb ON f.id = fb.icon_id WHERE f.id = ?;";

// A temporary copy of one source file, deleted when this goes away.
class ScopedSourceCopy {
 public:
  ScopedSourceCopy() = default;
  ScopedSourceCopy(const ScopedSourceCopy&) = delete;
  ScopedSourceCopy& operator=(const ScopedSourceCopy&) = delete;
  ~ScopedSourceCopy() {
    if (!path_.empty()) {
      base::DeleteFile(path_);
    }
  }

  // False when `source` is missing (silently) or cannot be copied (with a
  // warning).
  bool CopyFrom(const base::FilePath& source) {
    if (!base::PathExists(source)) {
      return false;
    }
    if (!base::CreateTemporaryFile(&path_)) {
      LOG(WARNING) << "Not importing " << source
                   << ": no temporary file for its copy";
      // Leaves the destructor nothing to delete.
      path_.clear();
      return false;
    }
    // On failure path_ stays set, so the destructor still removes the empty or partly written
    // file.
    if (!base::CopyFile(source, path_)) {
      LOG(WARNING) << "Not importing " << source << ": cannot be copied";
      return false;
    }
    return true;
  }

  const base::FilePath& path() const { return path_; }

 private:
  // Empty until CopyFrom has made the file. Use one object per source: a second CopyFrom would
  // overwrite this path, and the first copy would never be deleted.
  base::FilePath path_;
};

// A node without a name is kept and gets an empty title.
std::u16string NameOf(const base::Value::Dict& node) {
  const std::string* name = node.FindString("name");
  return name ? base::UTF8ToUTF16(*name) : std::u16string();
}

// The date is stored as decimal text. A missing date, or text such as "soon" that is not a whole
// number, gives the null time instead of dropping the bookmark.
base::Time DateAdded(const base::Value::Dict& node) {
  const std::string* text = node.FindString("date_added");
  int64_t value = 0;
  if (!text || !base::StringToInt64(*text, &value)) {
    return base::Time();
  }
  return ChromiumProfileImporter::ChromiumTimeToTime(value);
}

}  // namespace

ChromiumProfileImporter::ChromiumProfileImporter() = default;
ChromiumProfileImporter::~ChromiumProfileImporter() = default;

// static
base::Time ChromiumProfileImporter::ChromiumTimeToTime(int64_t microseconds) {
  // 11644473600 is the number of seconds from 1601 to 1970. For 13303000000000000 this gives
  // 13303000000 - 11644473600 = 1658526400 seconds after the Unix epoch.
  double seconds = static_cast<double>(microseconds) / 1000000.0 - 11644473600.0;
  return base::Time::FromSecondsSinceUnixEpoch(seconds);
}

void ChromiumProfileImporter::StartImport(
    const importer::SourceProfile& source_profile,
    uint16_t items,
    ImporterBridge* bridge) {
  bridge_ = bridge;
  source_path_ = source_profile.source_path;
  importer_name_ = source_profile.importer_name;

  bridge_->NotifyStarted();
  // Cancelling is checked before each item starts, so a cancel during NotifyStarted leaves only
  // the start and end calls of the import.
  if ((items & importer::HISTORY) && !cancelled()) {
    ImportHistory();
  }
  if ((items & importer::FAVORITES) && !cancelled()) {
    ImportBookmarks();
  }
  bridge_->NotifyEnded();
}

void ChromiumProfileImporter::ImportHistory() {
  bridge_->NotifyItemStarted(importer::HISTORY);
  base::FilePath source = source_path_.Append(kHistoryFile);
  // Declared outside the database's scope, so the database is gone before the destructor deletes
  // the file under it.
  ScopedSourceCopy copy;
  if (copy.CopyFrom(source)) {
    sql::Database db(sql::DatabaseOptions{.read_only = true}, "History");
    if (!db.Open(copy.path())) {
      LOG(WARNING) << "Not importing " << source << ": "
                   << db.GetErrorMessage();
    } else {
      std::vector<ImporterURLRow> rows = ReadHistoryRows(&db, source);
      // An empty result makes no call at all. The second check drops rows when the cancel came
      // while they were being read.
      if (!rows.empty() && !cancelled()) {
        bridge_->SetHistoryItems(rows,
                                 importer::VISIT_SOURCE_CHROMIUM_IMPORTED);
      }
      db.Close();
    }
  }
  bridge_->NotifyItemEnded(importer::HISTORY);
}

std::vector<ImporterURLRow> ChromiumProfileImporter::ReadHistoryRows(
    sql::Database* db,
    const base::FilePath& source) {
  std::vector<ImporterURLRow> rows;
  sql::Statement s(db->GetUniqueStatement(kHistoryQuery));
  // A file that opens as a database but lacks the tables or columns of the query fails here,
  // before any row is read.
  if (!s.is_valid()) {
    LOG(WARNING) << "Not importing " << source << ": "
                 << db->GetErrorMessage();
    return rows;
  }
  // Bind indexes count from 0 and follow the order of the question marks in kHistoryQuery; change
  // both together.
  s.BindInt64(0, kTransitionChainEnd);
  s.BindInt64(1, kTransitionCoreMask);
  s.BindInt64(2, kTransitionAutoSubframe);
  s.BindInt64(3, kTransitionManualSubframe);
  s.BindInt64(4, kTransitionKeywordGenerated);

  size_t invalid_urls = 0;
  bool stepped = false;
  // cancelled() is tested first, so a cancel after a row leaves stepped true, while the end of the
  // table or an error sets it to false.
  while (!cancelled() && (stepped = s.Step())) {
    GURL url(s.ColumnString(0));
    // A URL the profile could not use is worth nothing in it.
    if (!url.is_valid()) {
      ++invalid_urls;
      continue;
    }
    ImporterURLRow row(url);
    row.title = base::UTF8ToUTF16(s.ColumnString(1));
    // This is the time of the row's own visit, while the two counts belong to the URL. A URL with
    // three visits gives three rows with different times and the same counts.
    row.last_visit = ChromiumTimeToTime(s.ColumnInt64(2));
    row.typed_count = s.ColumnInt(3);
    row.visit_count = s.ColumnInt(4);
    row.hidden = false;
    rows.push_back(std::move(row));
  }
  if (invalid_urls) {
    LOG(WARNING) << "Skipped " << invalid_urls << " rows of " << source
                 << " without a valid URL";
  }
  // Step() returns false both at the end and on an error, and Succeeded() tells them apart. The
  // cancelled() test covers a cancel before the first step, when stepped is still false and
  // nothing went wrong.
  if (!stepped && !s.Succeeded() && !cancelled()) {
    // Part of a table is worse than none: the user could not tell what is
    // missing.
    LOG(WARNING) << "Not importing " << source << ": "
                 << db->GetErrorMessage() << " after " << rows.size()
                 << " rows";
    rows.clear();
  }
  return rows;
}

void ChromiumProfileImporter::ImportBookmarks() {
  bridge_->NotifyItemStarted(importer::FAVORITES);
  base::FilePath source = source_path_.Append(kBookmarksFile);
  ScopedSourceCopy copy;
  std::optional<base::Value::Dict> root;
  if (copy.CopyFrom(source)) {
    root = ReadImportJsonFile(copy.path(), source);
  }
  // Stays empty when the file is missing or does not parse; favicons are then skipped too.
  if (root) {
    std::vector<ImportedBookmarkEntry> entries;
    ReadBookmarks(*root, &entries);
    if (!entries.empty() && !cancelled()) {
      bridge_->AddBookmarks(
          entries, l10n_util::GetStringFUTF16(
                       IDS_PELVA_IMPORTED_FROM_BOOKMARK_FOLDER, importer_name_));
    }
    // Runs even when no bookmark qualified or a cancel came in between; ImportFavicons checks for
    // the cancel itself.
    ImportFavicons();
  }
  bridge_->NotifyItemEnded(importer::FAVORITES);
}

void ChromiumProfileImporter::ImportFavicons() {
  base::FilePath source = source_path_.Append(kFaviconsFile);
  ScopedSourceCopy copy;
  if (!copy.CopyFrom(source)) {
    return;
  }
  sql::Database db(sql::DatabaseOptions{.read_only = true}, "Favicons");
  if (!db.Open(copy.path())) {
    LOG(WARNING) << "Not importing " << source << ": " << db.GetErrorMessage();
    return;
  }

  // Groups pages by icon, so each icon is looked up and re-encoded once however many pages share
  // it. The set drops repeated mappings.
  std::map<int64_t, std::set<GURL>> page_urls_by_icon;
  sql::Statement mappings(db.GetUniqueStatement(kIconMappingQuery));
  bool stepped = false;
  while (!cancelled() && (stepped = mappings.Step())) {
    page_urls_by_icon[mappings.ColumnInt64(0)].insert(
        GURL(mappings.ColumnString(1)));
  }
  if (!stepped && !mappings.Succeeded() && !cancelled()) {
    LOG(WARNING) << "Not importing favicons of " << source << ": "
                 << db.GetErrorMessage();
    // An empty map skips the lookups below, so SetFavicons gets an empty list.
    page_urls_by_icon.clear();
  }

  favicon_base::FaviconUsageDataList usages;
  if (!page_urls_by_icon.empty() && !cancelled()) {
    sql::Statement lookup(db.GetUniqueStatement(kFaviconQuery));
    if (lookup.is_valid()) {
      for (const auto& [icon_id, page_urls] : page_urls_by_icon) {
        lookup.BindInt64(0, icon_id);
        // No row without an error means an icon without bitmaps, which is passed over. An error
        // instead discards the icons already collected and ends the loop.
        if (lookup.Step()) {
          GURL favicon_url(lookup.ColumnString(0));
          // Points into the statement's current row, so the image must be re-encoded before the
          // Reset below.
          std::span<const uint8_t> image = lookup.ColumnBlob(1);
          favicon_base::FaviconUsageData usage;
          if (!image.empty() && favicon_url.is_valid() &&
              importer::ReencodeFavicon(image.data(), image.size(),
                                        &usage.png_data)) {
            usage.favicon_url = favicon_url;
            usage.urls = page_urls;
            usages.push_back(std::move(usage));
          }
        } else if (!lookup.Succeeded()) {
          LOG(WARNING) << "Not importing favicons of " << source << ": "
                       << db.GetErrorMessage();
          usages.clear();
          break;
        }
        // SQLite takes a new value for the parameter only after the statement is reset.
        lookup.Reset(/*clear_bound_vars=*/true);
      }
    }
  }
  // Called even with an empty list once the database has opened; the early returns above make no
  // call.
  bridge_->SetFavicons(usages);
  db.Close();
}

// static
void ChromiumProfileImporter::ReadBookmarks(
    const base::Value::Dict& root,
    std::vector<ImportedBookmarkEntry>* entries) {
  const base::Value::Dict* roots = root.FindDict("roots");
  if (!roots) {
    return;
  }
  if (const base::Value::Dict* bar = roots->FindDict("bookmark_bar")) {
    // The root's own name is the first path element, so a bookmark directly in the bar has a path
    // of one element.
    ReadBookmarkFolder(*bar, {NameOf(*bar)}, /*is_in_toolbar=*/true, entries);
  }
  if (const base::Value::Dict* other = roots->FindDict("other")) {
    ReadBookmarkFolder(*other, {NameOf(*other)}, /*is_in_toolbar=*/false,
                       entries);
  }
}

// static
void ChromiumProfileImporter::ReadBookmarkFolder(
    const base::Value::Dict& folder,
    const std::vector<std::u16string>& path,
    bool is_in_toolbar,
    std::vector<ImportedBookmarkEntry>* entries) {
  const base::Value::List* children = folder.FindList("children");
  if (!children) {
    return;
  }
  for (const base::Value& child_value : *children) {
    // A malformed node is skipped alone; its siblings are still read.
    if (!child_value.is_dict()) {
      continue;
    }
    const base::Value::Dict& child = child_value.GetDict();
    const std::string* type = child.FindString("type");
    if (!type) {
      continue;
    }
    if (*type == "url") {
      const std::string* url_text = child.FindString("url");
      // A missing "url" becomes an empty string, which is not a valid URL, so the check below
      // drops it as well.
      GURL url(url_text ? *url_text : std::string());
      if (!url.is_valid()) {
        continue;
      }
      ImportedBookmarkEntry entry;
      entry.in_toolbar = is_in_toolbar;
      entry.is_folder = false;
      entry.url = std::move(url);
      entry.path = path;
      entry.title = NameOf(child);
      entry.creation_time = DateAdded(child);
      entries->push_back(std::move(entry));
    } else if (*type == "folder") {
      const base::Value::List* grandchildren = child.FindList("children");
      // Only an existing, empty list makes a folder entry. A folder with children is represented
      // by their paths, and one without a list adds nothing.
      if (grandchildren && grandchildren->empty()) {
        ImportedBookmarkEntry entry;
        entry.in_toolbar = is_in_toolbar;
        entry.is_folder = true;
        entry.path = path;
        entry.title = NameOf(child);
        entry.creation_time = DateAdded(child);
        entries->push_back(std::move(entry));
      }
      // Extends a copy, so later siblings keep the parent's path. Under {"Bookmarks bar"}, the
      // children of folder "B" get {"Bookmarks bar", "B"}.
      std::vector<std::u16string> child_path = path;
      child_path.push_back(NameOf(child));
      ReadBookmarkFolder(child, child_path, is_in_toolbar, entries);
    }
  }
}
