// What the profile manager knows of every profile of the user-data
// directory, loaded or not: its path, name, avatar icon and whether it is
// left out of profile lists; observers hear of additions and removals.
//
//   for (ProfileAttributesEntry* entry :
//        storage.GetAllProfilesAttributesSortedForDisplay()) { ... }
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_PROFILES_PROFILE_ATTRIBUTES_STORAGE_H_
#define STANDIN_CHROME_BROWSER_PROFILES_PROFILE_ATTRIBUTES_STORAGE_H_

#include <stddef.h>

#include <memory>
#include <string>
#include <vector>

#include "base/feature_list.h"
#include "base/files/file_path.h"
#include "base/observer_list.h"
#include "base/observer_list_types.h"

// With it, profiles are listed in the order the user gave them (their
// order of creation until then); without it, by name.
BASE_DECLARE_FEATURE(kProfilesReordering);

struct ProfileAttributesInitParams {
  base::FilePath profile_path;
  std::u16string profile_name;
  size_t icon_index = 0;
  bool is_omitted = false;
};

class ProfileAttributesEntry {
 public:
  explicit ProfileAttributesEntry(ProfileAttributesInitParams params)
      : params_(std::move(params)) {}

  const base::FilePath& GetPath() const { return params_.profile_path; }
  const std::u16string& GetLocalProfileName() const {
    return params_.profile_name;
  }
  size_t GetAvatarIconIndex() const { return params_.icon_index; }
  bool IsOmitted() const { return params_.is_omitted; }

 private:
  ProfileAttributesInitParams params_;
};

class ProfileAttributesStorage {
 public:
  // Hears of profiles added and removed.
  class Observer : public base::CheckedObserver {
   public:
    virtual void OnProfileAdded(const base::FilePath& profile_path) {}
    virtual void OnProfileWasRemoved(const base::FilePath& profile_path,
                                     const std::u16string& profile_name) {}
  };

  ProfileAttributesStorage();
  ProfileAttributesStorage(const ProfileAttributesStorage&) = delete;
  ProfileAttributesStorage& operator=(const ProfileAttributesStorage&) = delete;
  ~ProfileAttributesStorage();

  // A second entry for one path is refused.
  void AddProfile(ProfileAttributesInitParams params);
  // Null when the path has no entry.
  ProfileAttributesEntry* GetProfileAttributesWithPath(
      const base::FilePath& path) const;
  size_t GetNumberOfProfiles() const { return entries_.size(); }
  // Every entry, in the listing order kProfilesReordering chooses.
  std::vector<ProfileAttributesEntry*> GetAllProfilesAttributesSortedForDisplay()
      const;

  // Nothing for an unknown path.
  void RemoveProfile(const base::FilePath& path);
  void AddObserver(Observer* observer) { observers_.AddObserver(observer); }
  void RemoveObserver(Observer* observer) {
    observers_.RemoveObserver(observer);
  }
  bool HasObserver(const Observer* observer) const {
    return observers_.HasObserver(observer);
  }

 private:
  using Entries = std::vector<std::unique_ptr<ProfileAttributesEntry>>;

  // The entry of `path`, or end().
  Entries::const_iterator FindByPath(const base::FilePath& path) const;

  base::ObserverList<Observer> observers_;
  // In order of addition.
  Entries entries_;
};

#endif  // STANDIN_CHROME_BROWSER_PROFILES_PROFILE_ATTRIBUTES_STORAGE_H_
