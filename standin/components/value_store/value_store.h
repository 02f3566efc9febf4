// A key-value store of extension settings on LevelDB, in the format other
// browsers keep under "Local Extension Settings/<extension id>": keys are
// setting names, values their JSON.
//
//   auto store = value_store::ValueStore::Open(dir, /*create=*/false);
//   if (store) { std::optional<base::Value::Dict> all = store->GetAll(); }
//
// Threading: the extension file task runner (one sequence per store).

#ifndef STANDIN_COMPONENTS_VALUE_STORE_VALUE_STORE_H_
#define STANDIN_COMPONENTS_VALUE_STORE_VALUE_STORE_H_

#include <memory>
#include <optional>

#include "base/files/file_path.h"
#include "base/values.h"

namespace leveldb {
class DB;
}

namespace value_store {

class ValueStore {
 public:
  // Null when the store is missing (and `create` is false), locked by
  // another process or corrupt.
  static std::unique_ptr<ValueStore> Open(const base::FilePath& directory,
                                          bool create);
  ValueStore(const ValueStore&) = delete;
  ValueStore& operator=(const ValueStore&) = delete;
  ~ValueStore();

  // Every setting; nullopt when a read fails or a value is not JSON.
  std::optional<base::Value::Dict> GetAll();
  // Writes every setting of `settings` in one batch: all or none.
  [[nodiscard]] bool SetAll(const base::Value::Dict& settings);

 private:
  explicit ValueStore(std::unique_ptr<leveldb::DB> db);

  std::unique_ptr<leveldb::DB> db_;
};

// The stores of one profile folder.
class ValueStoreFactoryImpl {
 public:
  explicit ValueStoreFactoryImpl(const base::FilePath& profile_path)
      : profile_path_(profile_path) {}

  // "Local Extension Settings/<extension_id>" under the profile folder.
  // REQUIRES: `extension_id` is one path component.
  base::FilePath GetLocalSettingsPath(const std::string& extension_id) const;
  // Removes the store; a missing one leaves nothing to remove.
  void DeleteLocalSettings(const std::string& extension_id);

 private:
  const base::FilePath profile_path_;
};

inline constexpr char kLocalExtensionSettingsDirectoryName[] =
    "Local Extension Settings";

}  // namespace value_store

#endif  // STANDIN_COMPONENTS_VALUE_STORE_VALUE_STORE_H_
