// Finds the profiles of the Chromium-family browsers installed for the user
// (Chrome in four channels, Chromium, Edge, Vivaldi, Opera, Yandex, Whale)
// and what each offers to import: history, bookmarks, extensions.
//
//   std::vector<importer::SourceProfile> profiles;
//   DetectChromeProfiles(&profiles);  // appends, in the browsers' order
//
// The importer list runs the detection through the hook that
// InstallPelvaBrowserHooks() sets; the importer host reads the extension ids
// again when it imports them.
//
// Every file is only read, never written (see import_json_file.h for the
// size limit). A file that exists but is
// unreadable or malformed gives the reader's empty answer and one warning
// naming the file and the reason.
// Threading: a thread-pool task that may block; no state between calls.

#ifndef BROWSER_IMPORTER_CHROMIUM_FAMILY_PROFILES_H_
#define BROWSER_IMPORTER_CHROMIUM_FAMILY_PROFILES_H_

#include <stddef.h>
#include <stdint.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/values.h"
#include "chrome/common/importer/importer_data_types.h"

// Appends the importable profiles of every browser of the detection table.
void DetectChromeProfiles(std::vector<importer::SourceProfile>* profiles);

// The profiles listed in a "Local State" file: dictionaries with "id" and
// "name", in ascending id order. A missing file, or one without profiles,
// gives the one entry {"id": "", "name": "Default"}; an unreadable or
// unparsable one gives none.
base::Value::List ReadLocalStateProfiles(const base::FilePath& local_state);

// Appends one source profile per entry whose folder holds importable data.
// Entries whose "id" is not a single folder name are skipped.
void AppendChromiumFamilyProfiles(std::vector<importer::SourceProfile>* profiles,
                                  const base::Value::List& entries,
                                  const base::FilePath& user_data_folder,
                                  std::string_view brand,
                                  importer::ImporterType type);

// The import mask of a profile folder; false when nothing is importable.
bool GetImportableItems(const base::FilePath& profile_folder,
                        uint16_t* services_supported);

// The ids of the extensions the user installed from the store and kept
// enabled, in ascending order; nullopt when neither preferences file has an
// "extensions.settings" dictionary.
std::optional<std::vector<std::string>> ReadImportableExtensionIds(
    const base::FilePath& profile_folder);

// The "extensions.settings" dictionary of a preferences file, if any.
std::optional<base::Value::Dict> ReadExtensionSettingsDict(
    const base::FilePath& preferences);

// "Application Support/Naver/Whale".
base::FilePath WhaleUserDataFolder();

#endif  // BROWSER_IMPORTER_CHROMIUM_FAMILY_PROFILES_H_
