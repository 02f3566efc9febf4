// Copying extensions' local settings from another browser's profile into
// the target profile, and removing them again after a failed install.
//
//   std::set<std::string> copied =
//       CopyExtensionSettings(source_folder, target_folder, ids);
//   DeleteExtensionSettings(target_folder, id);
//
// Extension ids come from the other browser's preferences and become path
// components, so only well-formed ids (32 letters a to p) are ever joined to
// a path. Source stores are never opened in place: LevelDB's lock and log
// would write into the other browser's profile and fail while it runs; a
// temporary copy is read instead.
// Threading: the extension file task runner (blocking file work).

#ifndef BROWSER_IMPORTER_EXTENSION_SETTINGS_IMPORT_H_
#define BROWSER_IMPORTER_EXTENSION_SETTINGS_IMPORT_H_

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"

// 32 characters, each of 'a' to 'p'.
bool IsWellFormedExtensionId(std::string_view id);

// Copies the settings of every well-formed id that has a store in the
// source profile and none in the target (an existing target store is never
// touched). Each extension's settings are one batch; a store this copy
// created and could not fill is removed again. A source store that cannot
// be copied or read is skipped and logged. Returns the ids whose target
// store this copy created.
std::set<std::string> CopyExtensionSettings(
    const base::FilePath& source_profile_folder,
    const base::FilePath& target_profile_folder,
    const std::vector<std::string>& extension_ids);

// Removes the local settings store of `extension_id` under
// `profile_folder`; a missing store (or a malformed id) leaves nothing to
// remove.
void DeleteExtensionSettings(const base::FilePath& profile_folder,
                             const std::string& extension_id);

#endif  // BROWSER_IMPORTER_EXTENSION_SETTINGS_IMPORT_H_
