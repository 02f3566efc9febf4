// The platform's profile-import types of the module "chrome.mojom", as the
// interface compiler would emit them over mojo/public/cpp/bindings: the
// source-profile record, the import-item enumeration and the observer
// interface over which an import utility reports progress and data.
//
//   SourceProfile   header {56, 0}; 8 importer_name (string16 pointer);
//                   16 importer_type int32; 20 services_supported uint16;
//                   24 source_path, 32 app_path, 40 locale, 48 profile
//                   (string pointers). Every field is required.
//   ImportItem      uint32 on the wire; only 1 (history) and 2 (bookmarks)
//                   are known values, anything else fails validation.
//
// Observer ordinals are listed with the interface. A stub refuses an unknown
// ordinal and any block that does not validate, which closes the pipe.
//
// Threading: as the mojo bindings.

#ifndef STANDIN_CHROME_COMMON_IMPORTER_PROFILE_IMPORT_MOJOM_H_
#define STANDIN_CHROME_COMMON_IMPORTER_PROFILE_IMPORT_MOJOM_H_

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "chrome/common/importer/imported_bookmark_entry.h"
#include "chrome/common/importer/importer_data_types.h"
#include "chrome/common/importer/importer_url_row.h"
#include "components/favicon_base/favicon_usage_data.h"
#include "mojo/public/cpp/bindings/message.h"

namespace chrome::mojom {

// Whether `value` is one of the enumeration's items.
bool IsKnownImportItem(uint32_t value);

namespace internal {
inline constexpr uint32_t kSourceProfileSize = 56;
// Writes `profile` as a struct after what is built and points the pointer at
// `pointer_offset` to it.
void WriteSourceProfile(mojo::internal::MessageBuilder* builder,
                        size_t pointer_offset,
                        const importer::SourceProfile& profile);
// Required: a null pointer fails.
[[nodiscard]] bool ReadSourceProfile(mojo::internal::ValidationContext* context,
                                     size_t pointer_offset,
                                     importer::SourceProfile* out);
}  // namespace internal

class ProfileImportObserver {
 public:
  static constexpr char Name_[] = "chrome.mojom.ProfileImportObserver";
  static constexpr uint32_t kOnImportStartOrdinal = 0;
  static constexpr uint32_t kOnImportFinishedOrdinal = 1;
  static constexpr uint32_t kOnImportItemStartOrdinal = 2;
  static constexpr uint32_t kOnImportItemFinishedOrdinal = 3;
  static constexpr uint32_t kOnHistoryImportStartOrdinal = 4;
  static constexpr uint32_t kOnHistoryImportGroupOrdinal = 5;
  static constexpr uint32_t kOnBookmarksImportStartOrdinal = 6;
  static constexpr uint32_t kOnBookmarksImportGroupOrdinal = 7;
  static constexpr uint32_t kOnFaviconsImportStartOrdinal = 8;
  static constexpr uint32_t kOnFaviconsImportGroupOrdinal = 9;
  class Proxy_;
  class Stub_;

  virtual ~ProfileImportObserver() = default;
  virtual void OnImportStart() = 0;
  virtual void OnImportFinished(bool succeeded,
                                const std::string& error_msg) = 0;
  virtual void OnImportItemStart(importer::ImportItem item) = 0;
  virtual void OnImportItemFinished(importer::ImportItem item) = 0;
  virtual void OnHistoryImportStart(uint32_t total_history_rows_count) = 0;
  virtual void OnHistoryImportGroup(
      const std::vector<ImporterURLRow>& history_rows_group,
      int visit_source) = 0;
  virtual void OnBookmarksImportStart(const std::u16string& first_folder_name,
                                      uint32_t total_bookmarks_count) = 0;
  virtual void OnBookmarksImportGroup(
      const std::vector<ImportedBookmarkEntry>& bookmarks_group) = 0;
  virtual void OnFaviconsImportStart(uint32_t total_favicons_count) = 0;
  virtual void OnFaviconsImportGroup(
      const favicon_base::FaviconUsageDataList& favicons_group) = 0;
};

class ProfileImportObserver::Proxy_ : public ProfileImportObserver {
 public:
  // `sender` outlives the proxy.
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}
  void OnImportStart() override;
  void OnImportFinished(bool succeeded, const std::string& error_msg) override;
  void OnImportItemStart(importer::ImportItem item) override;
  void OnImportItemFinished(importer::ImportItem item) override;
  void OnHistoryImportStart(uint32_t total_history_rows_count) override;
  void OnHistoryImportGroup(const std::vector<ImporterURLRow>& history_rows_group,
                            int visit_source) override;
  void OnBookmarksImportStart(const std::u16string& first_folder_name,
                              uint32_t total_bookmarks_count) override;
  void OnBookmarksImportGroup(
      const std::vector<ImportedBookmarkEntry>& bookmarks_group) override;
  void OnFaviconsImportStart(uint32_t total_favicons_count) override;
  void OnFaviconsImportGroup(
      const favicon_base::FaviconUsageDataList& favicons_group) override;

 private:
  void Send(uint32_t ordinal, mojo::internal::MessageBuilder* builder);

  mojo::MessageReceiver* const sender_;
};

class ProfileImportObserver::Stub_ {
 public:
  // False for an unknown ordinal or a block that does not validate; the
  // implementation then sees nothing of the message.
  static bool Accept(ProfileImportObserver* impl, mojo::Message* message);
};

}  // namespace chrome::mojom

#endif  // STANDIN_CHROME_COMMON_IMPORTER_PROFILE_IMPORT_MOJOM_H_
