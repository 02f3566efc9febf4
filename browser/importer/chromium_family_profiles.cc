/*
 * Turns a fixed table of browsers into a list of importable profiles. For each browser it reads
 * the profile names from the Local State file, maps each id to a folder, and keeps the folders in
 * which it finds something to import. The extension check merges two preferences files and filters
 * the result, and the same reader can be called again later for the ids themselves. Nothing is
 * cached, so each call sees the files as they are at that moment.
 */
#include "browser/importer/chromium_family_profiles.h"

#include <array>

#include "base/base_paths.h"
#include "browser/importer/import_json_file.h"
#include "base/files/file_util.h"
#include "base/logging.h"
#include "base/path_service.h"
#include "base/strings/utf_string_conversions.h"
#include "extensions/common/manifest.h"

namespace {

constexpr char kLocalStateFile[] = "Local State";
constexpr char kBookmarksFile[] = "Bookmarks";
constexpr char kHistoryFile[] = "History";
constexpr char kPreferencesFile[] = "Preferences";
constexpr char kSecurePreferencesFile[] = "Secure Preferences";
constexpr char kDefaultProfileName[] = "Default";

struct ChromiumFamilyBrowser {
  const char* user_data_folder;  // Under the Library folder; null for Whale.
  const char* brand;
  importer::ImporterType type;
};

// Profiles are appended in this order. The size is written out and must match the rows: one row
// too many does not compile, while one too few leaves a zeroed entry, whose null folder would be
// taken for Whale's and whose brand would be null.
constexpr std::array<ChromiumFamilyBrowser, 10> kChromiumFamilyBrowsers = {{
    {"Application Support/Google/Chrome", "Google Chrome", importer::TYPE_CHROME},
    {"Application Support/Google/Chrome Beta", "Google Chrome Beta",
     importer::TYPE_CHROME},
    {"Application Support/Google/Chrome Dev", "Google Chrome Dev",
     importer::TYPE_CHROME},
    {"Application Support/Google/Chrome Canary", "Google Chrome Canary",
     importer::TYPE_CHROME},
    {"Application Support/Chromium", "Chromium", importer::TYPE_CHROME},
    {"Application Support/Microsoft Edge", "Microsoft Edge",
     importer::TYPE_EDGE_CHROMIUM},
    {"Application Support/Vivaldi", "Vivaldi", importer::TYPE_VIVALDI},
    {"Application Support/com.operasoftware.Opera", "Opera",
     importer::TYPE_OPERA},
    {"Application Support/Yandex/YandexBrowser", "Yandex",
     importer::TYPE_YANDEX},
    {nullptr, "NAVER Whale", importer::TYPE_WHALE},
}};

// AppendChromiumFamilyProfiles() looks up these same two keys and skips an entry that lacks
// either, so change them together.
base::Value::Dict ProfileEntry(std::string id, std::string name) {
  base::Value::Dict entry;
  entry.Set("id", std::move(id));
  entry.Set("name", std::move(name));
  return entry;
}

// Whether `id` names one folder inside the user-data folder. The ids come
// from another program's file: a separator, "." or ".." would lead the
// import anywhere on the disk.
bool IsSafeProfileId(std::string_view id) {
  // The explicit length 2 keeps the NUL in the search set; without it the literal would end at the
  // slash. An empty id passes, and stands for the user-data folder itself.
  return id != "." && id != ".." &&
         id.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// Decides from one extension's settings entry. A missing key counts against the extension at each
// step, so an incomplete entry is left out.
bool IsImportableExtension(const base::Value::Dict& settings) {
  // Comparing with optional(false) refuses both true and absent; testing the bare value would let
  // an absent key through.
  if (settings.FindBool("was_installed_by_default") != std::optional(false)) {
    return false;
  }
  std::optional<int> state = settings.FindInt("state");
  // Zero means disabled. Other values pass, so a state of 1 is accepted.
  if (!state || *state == 0) {
    return false;
  }
  if (settings.FindBool("from_webstore") != std::optional(true)) {
    return false;
  }
  // Themes and apps are stored in the same dictionary, so the type has to be worked out from the
  // manifest.
  const base::Value::Dict* manifest = settings.FindDict("manifest");
  return manifest && extensions::Manifest::GetTypeFromManifestValue(
                         *manifest) == extensions::Manifest::TYPE_EXTENSION;
}

}  // namespace

// Relative to the Library folder, like the table's entries; DetectChromeProfiles() puts the two
// together.
base::FilePath WhaleUserDataFolder() {
  return base::FilePath("Application Support").Append("Naver").Append("Whale");
}

void DetectChromeProfiles(std::vector<importer::SourceProfile>* profiles) {
  base::FilePath library;
  if (!base::PathService::Get(base::DIR_USER_LIBRARY, &library)) {
    return;
  }
  // A browser that is not installed needs no test here. Its missing Local State yields the one
  // default entry, and GetImportableItems() then finds nothing in the absent folder, so no profile
  // is added.
  for (const ChromiumFamilyBrowser& browser : kChromiumFamilyBrowsers) {
    base::FilePath user_data =
        browser.user_data_folder ? library.Append(browser.user_data_folder)
                                 : library.Append(WhaleUserDataFolder());
    AppendChromiumFamilyProfiles(
        profiles, ReadLocalStateProfiles(user_data.Append(kLocalStateFile)),
        user_data, browser.brand, browser.type);
  }
}

base::Value::List ReadLocalStateProfiles(const base::FilePath& local_state) {
  base::Value::List profiles;
  // Missing and unreadable are treated differently: a missing file still gives the default entry,
  // while a failed read returns an empty list.
  if (!base::PathExists(local_state)) {
    profiles.Append(ProfileEntry("", kDefaultProfileName));
    return profiles;
  }
  std::optional<base::Value::Dict> root = ReadImportJsonFile(local_state);
  if (!root) {
    return profiles;
  }
  if (const base::Value::Dict* info_cache =
          root->FindDictByDottedPath("profile.info_cache")) {
    // The dictionary iterates in ascending bytewise key order.
    for (const auto [id, value] : *info_cache) {
      if (!value.is_dict()) {
        continue;
      }
      const std::string* name = value.GetDict().FindString("name");
      // A profile without a display name is still the user's: list it by
      // its folder name.
      profiles.Append(ProfileEntry(id, name ? *name : id));
    }
  }
  // Reached with an empty list when the info cache is absent, has no entries, or holds values that
  // are not dictionaries.
  if (profiles.empty()) {
    profiles.Append(ProfileEntry("", kDefaultProfileName));
  }
  return profiles;
}

void AppendChromiumFamilyProfiles(std::vector<importer::SourceProfile>* profiles,
                                  const base::Value::List& entries,
                                  const base::FilePath& user_data_folder,
                                  std::string_view brand,
                                  importer::ImporterType type) {
  for (const base::Value& value : entries) {
    if (!value.is_dict()) {
      continue;
    }
    const base::Value::Dict& entry = value.GetDict();
    const std::string* id = entry.FindString("id");
    const std::string* name = entry.FindString("name");
    if (!id || !name) {
      continue;
    }
    // This must come before the path is built, since the id becomes a path component below.
    if (!IsSafeProfileId(*id)) {
      LOG(WARNING) << "Skipping the profile \"" << *id << "\" of "
                   << user_data_folder.Append(kLocalStateFile)
                   << ": not a folder name";
      continue;
    }
    // Under a user-data folder U, the id "Profile 1" gives U/Profile 1, and an empty id gives U.
    base::FilePath profile_folder =
        id->empty() ? user_data_folder : user_data_folder.Append(*id);
    uint16_t services = 0;
    if (!GetImportableItems(profile_folder, &services)) {
      continue;
    }
    importer::SourceProfile profile;
    // The brand "Google Chrome" and the name "Work" become "Google Chrome Work", which tells apart
    // profiles of the same name in different browsers.
    profile.importer_name = base::UTF8ToUTF16(std::string(brand) + " " + *name);
    profile.importer_type = type;
    profile.source_path = profile_folder;
    profile.services_supported = services;
    profiles->push_back(std::move(profile));
  }
}

// Bookmarks and history are judged by whether their files exist; the contents are not opened. The
// mask is written on both outcomes and is NONE when the answer is false.
bool GetImportableItems(const base::FilePath& profile_folder,
                        uint16_t* services_supported) {
  uint16_t mask = importer::NONE;
  if (base::PathExists(profile_folder.Append(kBookmarksFile))) {
    mask |= importer::FAVORITES;
  }
  if (base::PathExists(profile_folder.Append(kHistoryFile))) {
    mask |= importer::HISTORY;
  }
  if (ReadImportableExtensionIds(profile_folder)) {
    *services_supported = mask | importer::EXTENSIONS;
    return true;
  }
  *services_supported = mask;
  return mask != importer::NONE;
}

std::optional<std::vector<std::string>> ReadImportableExtensionIds(
    const base::FilePath& profile_folder) {
  std::optional<base::Value::Dict> settings =
      ReadExtensionSettingsDict(profile_folder.Append(kSecurePreferencesFile));
  std::optional<base::Value::Dict> preferences =
      ReadExtensionSettingsDict(profile_folder.Append(kPreferencesFile));
  if (settings && preferences) {
    // Merge() goes into nested dictionaries, and the argument wins where both hold a plain value.
    // If Secure Preferences has state 1 for an id and Preferences has state 0, the result is 0 and
    // the extension is left out.
    settings->Merge(std::move(*preferences));
  } else if (preferences) {
    settings = std::move(preferences);
  } else if (!settings) {
    return std::nullopt;
  }
  std::vector<std::string> ids;
  // The dictionary iterates in key order, which is what puts the ids in ascending order without a
  // sort.
  for (const auto [id, value] : *settings) {
    if (value.is_dict() && IsImportableExtension(value.GetDict())) {
      ids.push_back(id);
    }
  }
  return ids;
}

std::optional<base::Value::Dict> ReadExtensionSettingsDict(
    const base::FilePath& preferences) {
  std::optional<base::Value::Dict> root = ReadImportJsonFile(preferences);
  if (!root) {
    return std::nullopt;
  }
  base::Value::Dict* settings = root->FindDictByDottedPath("extensions.settings");
  if (!settings) {
    return std::nullopt;
  }
  // `settings` points into `root`, which is destroyed on return, so the dictionary is moved out.
  // Moving also avoids a deep copy, which base::Value::Dict allows just through Clone().
  return std::move(*settings);
}
