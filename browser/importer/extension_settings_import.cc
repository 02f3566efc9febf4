/*
 * Copies the local settings of chosen extensions between two profiles in two passes. The first
 * filters the ids and opens a temporary copy of each source store; the second reads those copies
 * and fills new stores in the target profile. An id that fails or is filtered out does not stop
 * the others, so a caller must go by the returned set. DeleteExtensionSettings() takes back the
 * copy of one id.
 */
#include "browser/importer/extension_settings_import.h"

#include <map>
#include <memory>
#include <optional>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/logging.h"
#include "base/values.h"
#include "components/value_store/value_store.h"

namespace {

constexpr size_t kExtensionIdLength = 32;

// An open copy of a source store; the copy goes with it.
struct SourceCopy {
  // Declared before store and so destroyed after it: the database closes before its files are
  // deleted.
  base::ScopedTempDir dir;
  std::unique_ptr<value_store::ValueStore> store;
};

std::unique_ptr<SourceCopy> OpenSourceCopy(const base::FilePath& source) {
  auto copy = std::make_unique<SourceCopy>();
  const base::FilePath target = copy->dir.CreateUniqueTempDir()
                                    ? copy->dir.GetPath().Append("store")
                                    : base::FilePath();
  if (target.empty() || !base::CopyDirectory(source, target, true)) {
    return nullptr;
  }
  // The other browser's lock file came along; the copy is ours alone.
  base::DeleteFile(target.Append("LOCK"));
  copy->store = value_store::ValueStore::Open(target, /*create=*/false);
  return copy->store ? std::move(copy) : nullptr;
}

}  // namespace

bool IsWellFormedExtensionId(std::string_view id) {
  if (id.size() != kExtensionIdLength) {
    return false;
  }
  for (char c : id) {
    // Dots and separators fail here along with digits, capitals and the letters q to z, so an
    // accepted id is a single path component.
    if (c < 'a' || c > 'p') {
      return false;
    }
  }
  return true;
}

std::set<std::string> CopyExtensionSettings(
    const base::FilePath& source_profile_folder,
    const base::FilePath& target_profile_folder,
    const std::vector<std::string>& extension_ids) {
  const value_store::ValueStoreFactoryImpl source_factory(
      source_profile_folder);
  value_store::ValueStoreFactoryImpl target_factory(target_profile_folder);

  std::map<std::string, std::unique_ptr<SourceCopy>> sources;
  for (const std::string& id : extension_ids) {
    if (!IsWellFormedExtensionId(id)) {
      continue;
    }
    const base::FilePath source = source_factory.GetLocalSettingsPath(id);
    // A repeated id is dropped here, so its store is copied once.
    if (!base::DirectoryExists(source) || sources.count(id)) {
      continue;
    }
    std::unique_ptr<SourceCopy> copy = OpenSourceCopy(source);
    if (!copy) {
      LOG(ERROR) << "Settings of extension " << id
                 << " could not be read; skipped";
      continue;
    }
    sources[id] = std::move(copy);
  }

  std::set<std::string> created;
  for (auto& [id, source] : sources) {
    const base::FilePath target = target_factory.GetLocalSettingsPath(id);
    if (base::PathExists(target)) {
      continue;  // The user's own settings are never overwritten.
    }
    std::optional<base::Value::Dict> settings = source->store->GetAll();
    if (!settings) {
      LOG(ERROR) << "Settings of extension " << id
                 << " could not be read; skipped";
      continue;
    }
    std::unique_ptr<value_store::ValueStore> store =
        value_store::ValueStore::Open(target, /*create=*/true);
    // A store that did not open counts as unwritten too, so whatever the attempt left behind is
    // also removed below.
    const bool written = store && store->SetAll(*settings);
    // Closes the store before the failure branch deletes its folder; an open database must not
    // lose its files underneath it.
    store.reset();
    if (!written) {
      // A half-made store would block every later import of the extension.
      LOG(ERROR) << "Settings of extension " << id << " could not be written";
      target_factory.DeleteLocalSettings(id);
      continue;
    }
    created.insert(id);
  }
  return created;
}

void DeleteExtensionSettings(const base::FilePath& profile_folder,
                             const std::string& extension_id) {
  if (!IsWellFormedExtensionId(extension_id)) {
    return;
  }
  value_store::ValueStoreFactoryImpl(profile_folder)
      .DeleteLocalSettings(extension_id);
}
