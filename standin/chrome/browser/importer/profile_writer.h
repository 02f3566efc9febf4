// Writes imported data into the target profile: history rows, bookmarks
// and favicons go to the profile's imported-data models, small in-memory
// ones here (ImportedData, one per profile).
//
//   auto writer = base::MakeRefCounted<ProfileWriter>(profile);
//   writer->AddHistoryPage(rows, importer::VISIT_SOURCE_CHROMIUM_IMPORTED);
//
// Threading: the UI thread; reference counted there.

#ifndef STANDIN_CHROME_BROWSER_IMPORTER_PROFILE_WRITER_H_
#define STANDIN_CHROME_BROWSER_IMPORTER_PROFILE_WRITER_H_

#include <string>
#include <vector>

#include "base/memory/ref_counted.h"
#include "base/supports_user_data.h"
#include "chrome/common/importer/imported_bookmark_entry.h"
#include "chrome/common/importer/importer_data_types.h"
#include "chrome/common/importer/importer_url_row.h"
#include "components/favicon_base/favicon_usage_data.h"

class Profile;

// A profile's bookmark, history and favicon models as far as imports fill
// them.
struct ImportedData : public base::SupportsUserData::Data {
  // The data of `profile`, made on first use and owned by it.
  static ImportedData* ForProfile(Profile* profile);

  std::vector<ImporterURLRow> history;
  std::vector<ImportedBookmarkEntry> bookmarks;
  favicon_base::FaviconUsageDataList favicons;
};

class ProfileWriter : public base::RefCounted<ProfileWriter> {
 public:
  // `profile` outlives the writer.
  explicit ProfileWriter(Profile* profile);
  ProfileWriter(const ProfileWriter&) = delete;
  ProfileWriter& operator=(const ProfileWriter&) = delete;

  // Rows without a valid URL are skipped.
  virtual void AddHistoryPage(const std::vector<ImporterURLRow>& rows,
                              importer::VisitSource visit_source);
  virtual void AddBookmarks(const std::vector<ImportedBookmarkEntry>& bookmarks,
                            const std::u16string& top_level_folder_name);
  virtual void AddFavicons(const favicon_base::FaviconUsageDataList& favicons);

  Profile* profile() const { return profile_; }

 protected:
  friend class base::RefCounted<ProfileWriter>;
  virtual ~ProfileWriter();

 private:
  Profile* const profile_;
};

#endif  // STANDIN_CHROME_BROWSER_IMPORTER_PROFILE_WRITER_H_
