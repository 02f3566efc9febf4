/*
 * Opens a LevelDB database and converts between its records and a dictionary: reading parses each
 * value from JSON, writing serialises each value into one batch. A single unreadable record or a
 * failed read gives up the whole result, so callers never get a partial dictionary. The factory
 * works only with paths and holds no open store.
 */
#include "components/value_store/value_store.h"

#include <leveldb/db.h>
#include <leveldb/write_batch.h>

#include <string>

#include "base/check.h"
#include "base/files/file_util.h"
#include "base/json/json_reader.h"
#include "base/json/json_writer.h"

namespace value_store {

// static
std::unique_ptr<ValueStore> ValueStore::Open(const base::FilePath& directory,
                                             bool create) {
  // LevelDB makes its own folder but not missing parents above it, so the parent has to exist
  // first.
  if (create && !base::CreateDirectory(directory.DirName())) {
    return nullptr;
  }
  leveldb::Options options;
  options.create_if_missing = create;
  options.paranoid_checks = true;
  leveldb::DB* db = nullptr;
  if (!leveldb::DB::Open(options, directory.value(), &db).ok()) {
    return nullptr;
  }
  // The constructor is private, so std::make_unique cannot reach it. The raw pointer that LevelDB
  // hands over gets its owner here.
  return std::unique_ptr<ValueStore>(new ValueStore(std::unique_ptr<leveldb::DB>(db)));
}

ValueStore::ValueStore(std::unique_ptr<leveldb::DB> db) : db_(std::move(db)) {}

ValueStore::~ValueStore() = default;

std::optional<base::Value::Dict> ValueStore::GetAll() {
  base::Value::Dict settings;
  leveldb::ReadOptions options;
  options.verify_checksums = true;
  std::unique_ptr<leveldb::Iterator> it(db_->NewIterator(options));
  for (it->SeekToFirst(); it->Valid(); it->Next()) {
    std::optional<base::Value> value =
        base::JSONReader::Read(it->value().ToString());
    if (!value) {
      return std::nullopt;
    }
    settings.Set(it->key().ToString(), std::move(*value));
  }
  // The iterator turns invalid at the end and on an error alike; without this check, a read cut
  // short would pass for a complete one.
  if (!it->status().ok()) {
    return std::nullopt;
  }
  return settings;
}

// Stored keys that `settings` lacks keep their values, since the batch holds puts and no deletes.
// A value that cannot be serialised returns before the write, leaving the store untouched.
bool ValueStore::SetAll(const base::Value::Dict& settings) {
  leveldb::WriteBatch batch;
  for (const auto [key, value] : settings) {
    std::string json;
    if (!base::JSONWriter::Write(value, &json)) {
      return false;
    }
    batch.Put(key, json);
  }
  return db_->Write(leveldb::WriteOptions(), &batch).ok();
}

base::FilePath ValueStoreFactoryImpl::GetLocalSettingsPath(
    const std::string& extension_id) const {
  DCHECK_EQ(std::string::npos, extension_id.find('/'));
  return profile_path_.Append(kLocalExtensionSettingsDirectoryName)
      .Append(extension_id);
}

void ValueStoreFactoryImpl::DeleteLocalSettings(
    const std::string& extension_id) {
  base::DeletePathRecursively(GetLocalSettingsPath(extension_id));
}

}  // namespace value_store
