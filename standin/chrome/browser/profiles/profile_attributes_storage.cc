#include "chrome/browser/profiles/profile_attributes_storage.h"

ProfileAttributesStorage::ProfileAttributesStorage() = default;
ProfileAttributesStorage::~ProfileAttributesStorage() = default;

void ProfileAttributesStorage::AddProfile(const base::FilePath& path,
                                          const std::u16string& name) {
  if (!profiles_.emplace(path, name).second) {
    return;
  }
  for (Observer& observer : observers_) {
    observer.OnProfileAdded(path);
  }
}

void ProfileAttributesStorage::RemoveProfile(const base::FilePath& path) {
  auto it = profiles_.find(path);
  if (it == profiles_.end()) {
    return;
  }
  const std::u16string name = it->second;
  profiles_.erase(it);
  for (Observer& observer : observers_) {
    observer.OnProfileWasRemoved(path, name);
  }
}
