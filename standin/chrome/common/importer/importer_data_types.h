// What one source profile of another browser offers, and the items an import
// can bring in. Plain values, copied between threads.

#ifndef STANDIN_CHROME_COMMON_IMPORTER_IMPORTER_DATA_TYPES_H_
#define STANDIN_CHROME_COMMON_IMPORTER_IMPORTER_DATA_TYPES_H_

#include <stdint.h>

#include <string>

#include "base/files/file_path.h"
#include "chrome/common/importer/importer_type.h"

namespace importer {

// Bits of an import mask.
enum ImportItem : uint16_t {
  NONE = 0,
  HISTORY = 1 << 0,
  FAVORITES = 1 << 1,  // Bookmarks, with their favicons.
  COOKIES = 1 << 2,
  PASSWORDS = 1 << 3,
  SEARCH_ENGINES = 1 << 4,
  HOME_PAGE = 1 << 5,
  AUTOFILL_FORM_DATA = 1 << 6,
  EXTENSIONS = 1 << 7,  // The embedder's addition.
};

// Where imported visits come from, as the history database records them.
enum VisitSource {
  VISIT_SOURCE_BROWSED = 0,
  VISIT_SOURCE_FIREFOX_IMPORTED = 1,
  VISIT_SOURCE_IE_IMPORTED = 2,
  VISIT_SOURCE_SAFARI_IMPORTED = 3,
  VISIT_SOURCE_CHROMIUM_IMPORTED = 4,
};

struct SourceProfile {
  SourceProfile();
  SourceProfile(const SourceProfile&);
  SourceProfile& operator=(const SourceProfile&);
  ~SourceProfile();

  std::u16string importer_name;
  ImporterType importer_type = TYPE_UNKNOWN;
  base::FilePath source_path;
  base::FilePath app_path;
  uint16_t services_supported = 0;  // A mask of ImportItem.
  std::string locale;
  std::string profile;  // The source browser's own name of the profile.
};

}  // namespace importer

#endif  // STANDIN_CHROME_COMMON_IMPORTER_IMPORTER_DATA_TYPES_H_
