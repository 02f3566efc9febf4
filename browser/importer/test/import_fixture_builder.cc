/*
 * Turns small descriptions of profiles, extensions, bookmarks, visits and icons into files laid
 * out like a browser's user data. The JSON writers assemble a dictionary, create the target folder
 * and end in WriteJson. The two database writers let CreateDatabase replace the old file and run
 * the schema, then insert their rows inside one transaction. Bookmarks also carry an id counter
 * and a digest through a recursive walk, so node order decides both. For the other end of a test,
 * SnapshotTree reduces a folder to a map that can be compared with an earlier one.
 */
#include "browser/importer/test/import_fixture_builder.h"

#include <dirent.h>
#include <openssl/evp.h>
#include <sys/stat.h>

#include "base/check.h"
#include "base/files/file_util.h"
#include "base/json/json_writer.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/utf_string_conversions.h"
#include "base/uuid.h"
#include "sql/database.h"

namespace import_test {

namespace {

// The "History" database's schema, every table, column and index, at
// version 68.
constexpr char kHistorySchema[] = R"sql(
CREATE TABLE meta(key LONGVARCHAR NOT NULL UNIQUE PRIMARY KEY, value LONGVARCHAR);
CREATE TABLE urls(id INTEGER PRIMARY KEY AUTOINCREMENT,url LONGVARCHAR,title LONGVARCHAR,visit_count INTEGER DEFAULT 0 NOT NULL,typed_count INTEGER DEFAULT 0 NOT NULL,last_visit_time INTEGER NOT NULL,hidden INTEGER DEFAULT 0 NOT NULL);
CREATE TABLE visits(id INTEGER PRIMARY KEY AUTOINCREMENT,url INTEGER NOT NULL,visit_time INTEGER NOT NULL,from_visit INTEGER,external_referrer_url TEXT,transition INTEGER DEFAULT 0 NOT NULL,segment_id INTEGER,visit_duration INTEGER DEFAULT 0 NOT NULL,incremented_omnibox_typed_score BOOLEAN DEFAULT FALSE NOT NULL,opener_visit INTEGER,originator_cache_guid TEXT,originator_visit_id INTEGER,originator_from_visit INTEGER,originator_opener_visit INTEGER,is_known_to_sync BOOLEAN DEFAULT FALSE NOT NULL,consider_for_ntp_most_visited BOOLEAN DEFAULT FALSE NOT NULL,visited_link_id INTEGER DEFAULT 0 NOT NULL,app_id TEXT);
CREATE TABLE visit_source(id INTEGER PRIMARY KEY,source INTEGER NOT NULL);
CREATE TABLE keyword_search_terms (keyword_id INTEGER NOT NULL,url_id INTEGER NOT NULL,term LONGVARCHAR NOT NULL,normalized_term LONGVARCHAR NOT NULL);
CREATE TABLE downloads (id INTEGER PRIMARY KEY,guid VARCHAR NOT NULL,current_path LONGVARCHAR NOT NULL,target_path LONGVARCHAR NOT NULL,start_time INTEGER NOT NULL,received_bytes INTEGER NOT NULL,total_bytes INTEGER NOT NULL,state INTEGER NOT NULL,danger_type INTEGER NOT NULL,interrupt_reason INTEGER NOT NULL,hash BLOB NOT NULL,end_time INTEGER NOT NULL,opened INTEGER NOT NULL,last_access_time INTEGER NOT NULL,transient INTEGER NOT NULL,referrer VARCHAR NOT NULL,site_url VARCHAR NOT NULL,embedder_download_data VARCHAR NOT NULL,tab_url VARCHAR NOT NULL,tab_referrer_url VARCHAR NOT NULL,http_method VARCHAR NOT NULL,by_ext_id VARCHAR NOT NULL,by_ext_name VARCHAR NOT NULL,by_web_app_id VARCHAR NOT NULL,etag VARCHAR NOT NULL,last_modified VARCHAR NOT NULL,mime_type VARCHAR(255) NOT NULL,original_mime_type VARCHAR(255) NOT NULL);
CREATE TABLE downloads_url_chains (id INTEGER NOT NULL,chain_index INTEGER NOT NULL,url LONGVARCHAR NOT NULL, PRIMARY KEY (id, chain_index) );
CREATE TABLE downloads_slices (download_id INTEGER NOT NULL,offset INTEGER NOT NULL,received_bytes INTEGER NOT NULL,finished INTEGER NOT NULL DEFAULT 0,PRIMARY KEY (download_id, offset) );
CREATE TABLE segments (id INTEGER PRIMARY KEY,name VARCHAR,url_id INTEGER NON NULL);
CREATE TABLE segment_usage (id INTEGER PRIMARY KEY,segment_id INTEGER NOT NULL,time_slot INTEGER NOT NULL,visit_count INTEGER DEFAULT 0 NOT NULL);
CREATE TABLE content_annotations (visit_id INTEGER PRIMARY KEY,visibility_score NUMERIC,floc_protected_score NUMERIC,categories VARCHAR,page_topics_model_version INTEGER,annotation_flags INTEGER NOT NULL,entities VARCHAR,related_searches VARCHAR,search_normalized_url VARCHAR,search_terms LONGVARCHAR,alternative_title VARCHAR,page_language VARCHAR,password_state INTEGER DEFAULT 0 NOT NULL,has_url_keyed_image BOOLEAN NOT NULL);
CREATE TABLE context_annotations (visit_id INTEGER PRIMARY KEY,context_annotation_flags INTEGER NOT NULL,duration_since_last_visit INTEGER,page_end_reason INTEGER,total_foreground_duration INTEGER,browser_type INTEGER DEFAULT 0 NOT NULL,window_id INTEGER DEFAULT -1 NOT NULL,tab_id INTEGER DEFAULT -1 NOT NULL,task_id INTEGER DEFAULT -1 NOT NULL,root_task_id INTEGER DEFAULT -1 NOT NULL,parent_task_id INTEGER DEFAULT -1 NOT NULL,response_code INTEGER DEFAULT 0 NOT NULL);
CREATE TABLE clusters (cluster_id INTEGER PRIMARY KEY AUTOINCREMENT,should_show_on_prominent_ui_surfaces BOOLEAN NOT NULL,label VARCHAR NOT NULL,raw_label VARCHAR NOT NULL,triggerability_calculated BOOLEAN NOT NULL,originator_cache_guid TEXT NOT NULL,originator_cluster_id INTEGER NOT NULL);
CREATE TABLE clusters_and_visits (cluster_id INTEGER NOT NULL,visit_id INTEGER NOT NULL,score NUMERIC DEFAULT 0 NOT NULL,engagement_score NUMERIC DEFAULT 0 NOT NULL,url_for_deduping LONGVARCHAR NOT NULL,normalized_url LONGVARCHAR NOT NULL,url_for_display LONGVARCHAR NOT NULL,interaction_state INTEGER DEFAULT 0 NOT NULL,PRIMARY KEY(cluster_id,visit_id))WITHOUT ROWID;
CREATE TABLE cluster_keywords (cluster_id INTEGER NOT NULL,keyword VARCHAR NOT NULL,type INTEGER NOT NULL,score NUMERIC NOT NULL,collections VARCHAR NOT NULL);
CREATE TABLE cluster_visit_duplicates (visit_id INTEGER NOT NULL,duplicate_visit_id INTEGER NOT NULL,PRIMARY KEY(visit_id,duplicate_visit_id))WITHOUT ROWID;
CREATE TABLE visited_links (id INTEGER PRIMARY KEY AUTOINCREMENT,link_url_id INTEGER NOT NULL,top_level_url LONGVARCHAR NOT NULL,frame_url LONGVARCHAR NOT NULL,visit_count INTEGER DEFAULT 0 NOT NULL);
CREATE TABLE history_sync_metadata (storage_key INTEGER PRIMARY KEY NOT NULL,value BLOB);
CREATE INDEX urls_url_index ON urls (url);
CREATE INDEX visits_url_index ON visits (url);
CREATE INDEX visits_from_index ON visits (from_visit);
CREATE INDEX visits_time_index ON visits (visit_time);
CREATE INDEX visits_originator_id_index ON visits (originator_visit_id);
CREATE INDEX keyword_search_terms_index1 ON keyword_search_terms (keyword_id, normalized_term);
CREATE INDEX keyword_search_terms_index2 ON keyword_search_terms (url_id);
CREATE INDEX keyword_search_terms_index3 ON keyword_search_terms (term);
CREATE INDEX segments_name ON segments(name);
CREATE INDEX segments_url_id ON segments(url_id);
CREATE INDEX segment_usage_time_slot_segment_id ON segment_usage(time_slot, segment_id);
CREATE INDEX segments_usage_seg_id ON segment_usage(segment_id);
CREATE INDEX clusters_for_visit ON clusters_and_visits(visit_id);
CREATE INDEX cluster_keywords_cluster_id_index ON cluster_keywords(cluster_id);
CREATE INDEX visited_links_index ON visited_links (link_url_id, top_level_url, frame_url);
INSERT INTO meta VALUES('mmap_status','-1'),('version','68'),('last_compatible_version','16'),('early_expiration_threshold','13302000000000000');
)sql";

// The "Favicons" database's schema at version 8.
constexpr char kFaviconsSchema[] = R"sql(
CREATE TABLE meta(key LONGVARCHAR NOT NULL UNIQUE PRIMARY KEY, value LONGVARCHAR);
CREATE TABLE icon_mapping(id INTEGER PRIMARY KEY,page_url LONGVARCHAR NOT NULL,icon_id INTEGER);
CREATE TABLE favicons(id INTEGER PRIMARY KEY,url LONGVARCHAR NOT NULL,icon_type INTEGER DEFAULT 1);
CREATE TABLE favicon_bitmaps(id INTEGER PRIMARY KEY,icon_id INTEGER NOT NULL,last_updated INTEGER DEFAULT 0,image_data BLOB,width INTEGER DEFAULT 0,height INTEGER DEFAULT 0,last_requested INTEGER DEFAULT 0);
CREATE INDEX icon_mapping_page_url_idx ON icon_mapping(page_url);
CREATE INDEX icon_mapping_icon_id_idx ON icon_mapping(icon_id);
CREATE INDEX favicons_url ON favicons(url);
CREATE INDEX favicon_bitmaps_icon_id ON favicon_bitmaps(icon_id);
INSERT INTO meta VALUES('mmap_status','-1'),('version','8'),('last_compatible_version','8');
)sql";

// Replaces the whole content of the file. The parent folder has to exist already, so the callers
// create it first. base::Value takes ownership of its dictionary and Dict has no implicit copy,
// which is why the const `root` is cloned.
void WriteJson(const base::FilePath& path, const base::Value::Dict& root) {
  std::string text;
  CHECK(base::JSONWriter::WriteWithOptions(
      base::Value(root.Clone()), base::JSONWriter::OPTIONS_PRETTY_PRINT, &text));
  CHECK(base::WriteFile(path, text)) << path;
}

// Two lowercase digits per byte, high half first: 0xaf splits into 10 and 15 and gives "af". A
// 16-byte MD5 digest becomes 32 characters, a 32-byte SHA-256 digest 64.
std::string Hex(const unsigned char* bytes, unsigned int size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  return out;
}

// Writes `node` in the browsers' form and feeds its id, title, type and URL
// to the file's checksum, depth first, as they do.
base::Value::Dict BookmarkToValue(const BookmarkNode& node,
                                  int* next_id,
                                  EVP_MD_CTX* checksum) {
  base::Value::Dict out;
  // The id is taken before the children are visited, so a folder's number is lower than those of
  // its descendants. The counter belongs to the caller and runs on from one root to the next.
  std::string id = base::NumberToString((*next_id)++);
  std::u16string title = base::UTF8ToUTF16(node.name);
  // The digest depends on the order and the exact bytes of these updates: the id as decimal text,
  // the title as UTF-16, the type, and the URL for a "url" node. The title's length is passed in
  // bytes, so "Bar" feeds 3 * 2 = 6. The guid stays out, which keeps the checksum equal from run
  // to run although each guid is random.
  EVP_DigestUpdate(checksum, id.data(), id.size());
  EVP_DigestUpdate(checksum, title.data(), title.size() * sizeof(char16_t));
  EVP_DigestUpdate(checksum, node.type.data(), node.type.size());
  // A node without a date gets no "date_added" member at all, rather than an empty one.
  if (node.date_added) {
    out.Set("date_added", *node.date_added);
  }
  out.Set("date_last_used", "0");
  out.Set("guid", base::Uuid::GenerateRandomV4().AsLowercaseString());
  out.Set("id", id);
  out.Set("name", node.name);
  out.Set("type", node.type);
  // Any type other than "url" is written as a folder and its `url` is ignored; in the same way the
  // children of a "url" node are ignored.
  if (node.type == "url") {
    EVP_DigestUpdate(checksum, node.url.data(), node.url.size());
    out.Set("meta_info", base::Value::Dict().Set("power_bookmark_meta", ""));
    out.Set("url", node.url);
  } else {
    base::Value::List children;
    for (const BookmarkNode& child : node.children) {
      // The child feeds the digest during this call, after its parent and before its next sibling,
      // so reordering different siblings changes the checksum.
      children.Append(BookmarkToValue(child, next_id, checksum));
    }
    out.Set("children", std::move(children));
    out.Set("date_modified", "0");
  }
  return out;
}

void CreateDatabase(sql::Database* db, const base::FilePath& path,
                    const char* schema) {
  // The schema creates its tables without IF NOT EXISTS and would fail on a database left by an
  // earlier call, so the old file goes first, with all its rows. `db` is left open for the
  // caller's inserts.
  base::DeleteFile(path);
  CHECK(db->Open(path)) << path << ": " << db->GetErrorMessage();
  CHECK(db->Execute(schema)) << db->GetErrorMessage();
}

// Lists direct children only, hidden names included, in whatever order the file system returns
// them; SnapshotTree does the descending and its map the sorting.
std::vector<base::FilePath> ListDirectoryForSnapshot(const base::FilePath& dir) {
  std::vector<base::FilePath> out;
  DIR* d = opendir(dir.value().c_str());
  CHECK(d) << dir;
  while (dirent* entry = readdir(d)) {
    std::string_view name = entry->d_name;
    // These two entries stand for the folder itself and its parent. Passing them on would send
    // SnapshotTree round in circles and out of the tree it was given.
    if (name != "." && name != "..") {
      // Append copies the name, which matters because the next readdir may overwrite the entry
      // that `name` points into.
      out.push_back(dir.Append(name));
    }
  }
  closedir(d);
  return out;
}

}  // namespace

// Missing parents are created too, so `relative` may have several parts; a folder that exists is
// kept with its content.
base::FilePath UserDataFolder(const base::FilePath& library,
                              std::string_view relative) {
  base::FilePath folder = library.Append(relative);
  CHECK(base::CreateDirectory(folder)) << folder;
  return folder;
}

void WriteLocalState(
    const base::FilePath& user_data,
    const std::vector<std::pair<std::string, std::optional<std::string>>>&
        profiles) {
  // A dictionary sorts its members by key, so the caller's order of profiles survives only in
  // `order`. An id given twice ends up with one cache entry, the later one, but two places in the
  // list.
  base::Value::Dict info_cache;
  base::Value::List order;
  for (const auto& [id, name] : profiles) {
    base::Value::Dict entry;
    // kSampleTime as seconds since 1970: 13303000000 - 11644473600 = 1658526400.
    entry.Set("active_time", 1658526400.0);
    entry.Set("avatar_icon", "chrome://theme/IDR_PROFILE_AVATAR_26");
    entry.Set("background_apps", false);
    // This flag and the "name" member below both follow from the optional: a profile without a
    // name is marked as using the default one.
    entry.Set("is_using_default_name", name == std::nullopt);
    entry.Set("managed_user_id", "");
    if (name) {
      entry.Set("name", *name);
    }
    info_cache.Set(id, std::move(entry));
    order.Append(id);
  }
  base::Value::Dict profile;
  profile.Set("info_cache", std::move(info_cache));
  // The first profile given counts as the last used. The check for an empty list is needed because
  // front() on an empty vector is undefined.
  profile.Set("last_used", profiles.empty() ? "" : profiles.front().first);
  profile.Set("profiles_order", std::move(order));
  base::Value::Dict root;
  root.Set("browser", base::Value::Dict().Set("enabled_labs_experiments",
                                              base::Value::List()));
  root.Set("profile", std::move(profile));
  root.Set("user_experience_metrics",
           base::Value::Dict().Set("reporting_enabled", false));
  CHECK(base::CreateDirectory(user_data));
  WriteJson(user_data.Append("Local State"), root);
}

// `extension_settings` is moved into the tree, so a caller that needs it afterwards has to pass a
// clone. The profile folder need not exist, as it is created from the path of `file`.
void WritePreferences(const base::FilePath& file,
                      base::Value::Dict extension_settings) {
  base::Value::Dict root;
  root.Set("browser", base::Value::Dict().Set("has_seen_welcome_page", true));
  root.Set("extensions",
           base::Value::Dict()
               .Set("alerts", base::Value::Dict())
               .Set("last_chrome_version", "120.0.6099.109")
               .Set("settings", std::move(extension_settings)));
  root.Set("profile", base::Value::Dict().Set("name", "Person 1"));
  CHECK(base::CreateDirectory(file.DirName()));
  WriteJson(file, root);
}

// The version agrees with the "1.2.3_0" folder in the path that MakeExtensionSettings writes;
// change the two together to keep the fixture consistent.
base::Value::Dict ExtensionManifest() {
  return base::Value::Dict()
      .Set("manifest_version", 3)
      .Set("name", "Reader")
      .Set("version", "1.2.3");
}

// `settings` is taken by value so that its manifest, which cannot be copied, can be moved out. For
// the other optionals nullopt leaves the member out, so a test can cover settings that lack it.
base::Value::Dict MakeExtensionSettings(ExtensionSettings settings) {
  base::Value::Dict out;
  out.Set("active_permissions", base::Value::Dict());
  out.Set("creation_flags", 9);
  out.Set("first_install_time", "13303000000000000");
  if (settings.from_webstore) {
    out.Set("from_webstore", *settings.from_webstore);
  }
  out.Set("location", 1);
  if (settings.manifest) {
    out.Set("manifest", std::move(*settings.manifest));
  } else {
    // A default ExtensionSettings ends up here, because its manifest starts as nullopt. A test
    // that wants a well-formed entry has to set one, for instance with ExtensionManifest().
    out.Set("manifest", "not an object");
  }
  // The path is the same for every extension, whatever id the caller stores the settings under.
  out.Set("path", "abcdefghijklmnopabcdefghijklmnop/1.2.3_0");
  if (settings.state) {
    out.Set("state", *settings.state);
  }
  if (settings.was_installed_by_default) {
    out.Set("was_installed_by_default", *settings.was_installed_by_default);
  }
  out.Set("was_installed_by_oem", false);
  return out;
}

BookmarkNode BookmarkNode::Url(std::string name,
                               std::string url,
                               std::optional<std::string> date_added) {
  // The values are positional and must follow the order in which BookmarkNode declares its fields:
  // type, name, url, date_added, children.
  return {"url", std::move(name), std::move(url), std::move(date_added), {}};
}

// Folders take no date argument and get kSampleTime as text; a test that needs another date can
// change `date_added` on the result.
BookmarkNode BookmarkNode::Folder(std::string name,
                                  std::vector<BookmarkNode> children) {
  return {"folder", std::move(name), "", "13303000000000000",
          std::move(children)};
}

void WriteBookmarks(const base::FilePath& profile,
                    const BookmarkNode& bookmark_bar,
                    const BookmarkNode& other,
                    const BookmarkNode& synced) {
  EVP_MD_CTX* checksum = EVP_MD_CTX_new();
  CHECK(EVP_DigestInit_ex(checksum, EVP_md5(), nullptr));
  // Numbering starts at 1 and continues through the roots. With two URLs in the bar and the other
  // roots empty, the bar is 1, its URLs 2 and 3, "other" 4 and "synced" 5.
  int next_id = 1;
  base::Value::Dict roots;
  // Keep these three calls in this order, since each one advances the shared counter and digest.
  // The key order of `roots` has no influence on either.
  roots.Set("bookmark_bar", BookmarkToValue(bookmark_bar, &next_id, checksum));
  roots.Set("other", BookmarkToValue(other, &next_id, checksum));
  roots.Set("synced", BookmarkToValue(synced, &next_id, checksum));
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  // The digest can be finished only after the last root has been fed. `size` then tells how much
  // of the buffer is filled, 16 bytes for MD5, and Hex reads no further.
  CHECK(EVP_DigestFinal_ex(checksum, digest, &size));
  EVP_MD_CTX_free(checksum);
  base::Value::Dict root;
  root.Set("checksum", Hex(digest, size));
  root.Set("roots", std::move(roots));
  root.Set("version", 1);
  CHECK(base::CreateDirectory(profile));
  WriteJson(profile.Append("Bookmarks"), root);
}

void WriteHistory(const base::FilePath& profile,
                  const std::vector<HistoryUrl>& urls) {
  CHECK(base::CreateDirectory(profile));
  sql::Database db(sql::DatabaseOptions(), "History");
  CreateDatabase(&db, profile.Append("History"), kHistorySchema);
  // One transaction spans all the rows, so SQLite commits once instead of after each insert.
  CHECK(db.Execute("BEGIN"));
  for (const HistoryUrl& url : urls) {
    // The latest visit counts, whatever the order of the list: times 30, 50 and 40 give 50. A URL
    // without visits keeps 0.
    int64_t last_visit = 0;
    for (const HistoryVisit& visit : url.visits) {
      last_visit = std::max(last_visit, visit.visit_time);
    }
    sql::Statement insert_url(db.GetUniqueStatement(
        "INSERT INTO urls(url, title, visit_count, typed_count, "
        "last_visit_time, hidden) VALUES(?, ?, ?, ?, ?, ?)"));
    CHECK(insert_url.BindString(0, url.url));
    CHECK(insert_url.BindString(1, url.title));
    // Both counts are written as the test gave them and are not derived from `visits`. A URL with
    // an empty list and the default count therefore has visit_count 1 but no row in the visits
    // table.
    CHECK(insert_url.BindInt(2, url.visit_count));
    CHECK(insert_url.BindInt(3, url.typed_count));
    CHECK(insert_url.BindInt64(4, last_visit));
    CHECK(insert_url.BindInt(5, url.hidden ? 1 : 0));
    CHECK(insert_url.Run()) << db.GetErrorMessage();
    for (const HistoryVisit& visit : url.visits) {
      // max(id) is the URL inserted just above, because the table began empty, its AUTOINCREMENT
      // ids only grow and no other URL is inserted in between. That also holds when a URL is
      // listed twice: the column is not unique, so each entry has its own row and keeps its own
      // visits. The from_visit of 0 matches no row, as ids start at 1.
      sql::Statement insert_visit(db.GetUniqueStatement(
          "INSERT INTO visits(url, visit_time, from_visit, transition, "
          "segment_id, visit_duration) "
          "VALUES((SELECT max(id) FROM urls), ?, 0, ?, 0, 1000000)"));
      CHECK(insert_visit.BindInt64(0, visit.visit_time));
      // The kind of transition and the chain flags share one number: kTransitionTyped |
      // kChainStartAndEnd is 1 + 0x30000000 = 805306369.
      CHECK(insert_visit.BindInt64(1, visit.transition));
      CHECK(insert_visit.Run()) << db.GetErrorMessage();
    }
  }
  // Without the commit, the rows would be rolled back when `db` closes at the end of the function.
  CHECK(db.Execute("COMMIT")) << db.GetErrorMessage();
}

void WriteFavicons(const base::FilePath& profile,
                   const std::vector<FaviconEntry>& icons) {
  CHECK(base::CreateDirectory(profile));
  sql::Database db(sql::DatabaseOptions(), "Favicons");
  CreateDatabase(&db, profile.Append("Favicons"), kFaviconsSchema);
  CHECK(db.Execute("BEGIN"));
  for (const FaviconEntry& icon : icons) {
    // The icon's id comes from the test and is the primary key, so it must differ between entries.
    // Two entries left at the default 0 would make the second insert fail its CHECK.
    sql::Statement insert_icon(db.GetUniqueStatement(
        "INSERT INTO favicons(id, url, icon_type) VALUES(?, ?, 1)"));
    CHECK(insert_icon.BindInt64(0, icon.icon_id));
    CHECK(insert_icon.BindString(1, icon.icon_url));
    CHECK(insert_icon.Run()) << db.GetErrorMessage();
    for (const std::vector<uint8_t>& bitmap : icon.bitmaps) {
      // Width and height are recorded as 16 whatever the bytes hold, since the image is not
      // decoded here. The row's own id is assigned by SQLite.
      sql::Statement insert_bitmap(db.GetUniqueStatement(
          "INSERT INTO favicon_bitmaps(icon_id, last_updated, image_data, "
          "width, height, last_requested) VALUES(?, ?, ?, 16, 16, 0)"));
      CHECK(insert_bitmap.BindInt64(0, icon.icon_id));
      CHECK(insert_bitmap.BindInt64(1, kSampleTime));
      CHECK(insert_bitmap.BindBlob(2, bitmap));
      CHECK(insert_bitmap.Run()) << db.GetErrorMessage();
    }
    for (const std::string& page_url : icon.page_urls) {
      // Mappings do not depend on bitmaps, so an icon without any can still be tied to pages.
      // Neither column is unique: pages may share an icon, and one page may appear under several
      // icons.
      sql::Statement insert_mapping(db.GetUniqueStatement(
          "INSERT INTO icon_mapping(page_url, icon_id) VALUES(?, ?)"));
      CHECK(insert_mapping.BindString(0, page_url));
      CHECK(insert_mapping.BindInt64(1, icon.icon_id));
      CHECK(insert_mapping.Run()) << db.GetErrorMessage();
    }
  }
  CHECK(db.Execute("COMMIT")) << db.GetErrorMessage();
}

// Walks the tree with a stack of paths instead of recursion. Folders are not recorded themselves,
// so a new empty folder does not show in the result. The keys start with `dir` as it was passed,
// so comparing two snapshots makes sense only for the same `dir`.
std::map<std::string, FileState> SnapshotTree(const base::FilePath& dir) {
  std::map<std::string, FileState> out;
  std::vector<base::FilePath> pending = {dir};
  while (!pending.empty()) {
    base::FilePath current = pending.back();
    pending.pop_back();
    struct stat st;
    // lstat describes a symbolic link itself, not its target, so a link to a folder is not
    // descended into and cannot cause a loop. An entry that vanishes after being listed fails this
    // CHECK, so nothing else may be removing files during the walk.
    CHECK_EQ(lstat(current.value().c_str(), &st), 0) << current;
    if (S_ISDIR(st.st_mode)) {
      for (const base::FilePath& child : ListDirectoryForSnapshot(current)) {
        pending.push_back(child);
      }
      continue;
    }
    std::optional<std::string> bytes = base::ReadFileToBytes(current);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // A file that cannot be read still gets an entry, with the hash of this marker, so losing
    // access to it between two snapshots shows as a difference.
    std::string content = bytes.value_or("<unreadable>");
    CHECK(EVP_Digest(content.data(), content.size(), digest, &size,
                     EVP_sha256(), nullptr));
    // The time is kept in nanoseconds, so a rewrite with identical content still shows if it moved
    // the time. The cast comes before the multiplication to do it in 64 bits: 1658526400 s and 5
    // ns give 1658526400000000005.
    out[current.value()] = {
        Hex(digest, size),
        static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 +
            st.st_mtim.tv_nsec};
  }
  return out;
}

}  // namespace import_test
