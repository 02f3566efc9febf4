/*
 * Appends imported data to in-memory lists that the profile carries as user data. Each Add method
 * gets the lists through ForProfile, so separate writers for one profile fill the same lists.
 * Nothing is merged: data imported twice is stored twice.
 */
#include "chrome/browser/importer/profile_writer.h"

#include <memory>

#include "chrome/browser/profiles/profile.h"

// static
ImportedData* ImportedData::ForProfile(Profile* profile) {
  // Only the address serves as the key, so the value does not matter.
  static const char kKey = 0;
  auto* data = static_cast<ImportedData*>(profile->GetUserData(&kKey));
  if (!data) {
    auto owned = std::make_unique<ImportedData>();
    // Taken before the move, which leaves `owned` null.
    data = owned.get();
    profile->SetUserData(&kKey, std::move(owned));
  }
  return data;
}

ProfileWriter::ProfileWriter(Profile* profile) : profile_(profile) {}

ProfileWriter::~ProfileWriter() = default;

void ProfileWriter::AddHistoryPage(const std::vector<ImporterURLRow>& rows,
                                   importer::VisitSource visit_source) {
  auto& history = ImportedData::ForProfile(profile_)->history;
  for (const ImporterURLRow& row : rows) {
    if (row.url.is_valid()) {
      history.push_back(row);
    }
  }
}

void ProfileWriter::AddBookmarks(
    const std::vector<ImportedBookmarkEntry>& bookmarks,
    const std::u16string& top_level_folder_name) {
  auto& stored = ImportedData::ForProfile(profile_)->bookmarks;
  for (const ImportedBookmarkEntry& entry : bookmarks) {
    // A folder needs no URL; any other entry without a valid one is skipped.
    if (entry.is_folder || entry.url.is_valid()) {
      stored.push_back(entry);
    }
  }
}

void ProfileWriter::AddFavicons(
    const favicon_base::FaviconUsageDataList& favicons) {
  auto& stored = ImportedData::ForProfile(profile_)->favicons;
  stored.insert(stored.end(), favicons.begin(), favicons.end());
}
