/*
 * Keeps the list of known profiles and tells observers when it changes. Entries are owned by a
 * vector in order of addition, and lookups go through one linear search by exact path, so a path
 * has at most one entry. Observers are called after the vector has changed and thus see the new
 * state.
 */
#include "chrome/browser/profiles/profile_attributes_storage.h"

#include <algorithm>

#include "base/logging.h"

// Off by default, so the listing is sorted by name unless the feature is turned on.
BASE_FEATURE(kProfilesReordering,
             "ProfilesReordering",
             base::FEATURE_DISABLED_BY_DEFAULT);

ProfileAttributesStorage::ProfileAttributesStorage() = default;
ProfileAttributesStorage::~ProfileAttributesStorage() = default;

void ProfileAttributesStorage::AddProfile(ProfileAttributesInitParams params) {
  if (GetProfileAttributesWithPath(params.profile_path)) {
    LOG(ERROR) << "The profile is known already: " << params.profile_path;
    return;
  }
  // Copied first, because params is moved into the entry on the next line and the observers still
  // need the path.
  const base::FilePath path = params.profile_path;
  entries_.push_back(std::make_unique<ProfileAttributesEntry>(std::move(params)));
  for (Observer& observer : observers_) {
    observer.OnProfileAdded(path);
  }
}

void ProfileAttributesStorage::RemoveProfile(const base::FilePath& path) {
  auto it = FindByPath(path);
  if (it == entries_.end()) {
    return;
  }
  // The name is copied because the erase destroys the entry that holds it.
  const std::u16string name = (*it)->GetLocalProfileName();
  entries_.erase(it);
  for (Observer& observer : observers_) {
    observer.OnProfileWasRemoved(path, name);
  }
}

ProfileAttributesEntry* ProfileAttributesStorage::GetProfileAttributesWithPath(
    const base::FilePath& path) const {
  auto it = FindByPath(path);
  return it == entries_.end() ? nullptr : it->get();
}

ProfileAttributesStorage::Entries::const_iterator
ProfileAttributesStorage::FindByPath(const base::FilePath& path) const {
  return std::find_if(
      entries_.begin(), entries_.end(),
      [&path](const auto& entry) { return entry->GetPath() == path; });
}

std::vector<ProfileAttributesEntry*>
ProfileAttributesStorage::GetAllProfilesAttributesSortedForDisplay() const {
  std::vector<ProfileAttributesEntry*> entries;
  // Pointers are collected and sorted apart from entries_, which keeps its order of addition.
  // Omitted profiles are included, so a caller that wants to hide them checks IsOmitted().
  for (const auto& entry : entries_) {
    entries.push_back(entry.get());
  }
  if (!base::FeatureList::IsEnabled(kProfilesReordering)) {
    // A stable sort leaves profiles of equal name in order of addition. Names compare by code
    // unit, not by locale: "Zoe" comes before "adam".
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ProfileAttributesEntry* a,
                        const ProfileAttributesEntry* b) {
                       return a->GetLocalProfileName() <
                              b->GetLocalProfileName();
                     });
  }
  return entries;
}
