// The profiles the browser knows of (loaded or not), by path, and who
// hears that one was added or removed.
//
//   storage->AddProfile(path, u"Work");
//   storage->GetNumberOfProfiles();  // 1
//
// Owned by the profile manager. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_PROFILES_PROFILE_ATTRIBUTES_STORAGE_H_
#define STANDIN_CHROME_BROWSER_PROFILES_PROFILE_ATTRIBUTES_STORAGE_H_

#include <stddef.h>

#include <map>
#include <string>

#include "base/files/file_path.h"
#include "base/observer_list.h"
#include "base/observer_list_types.h"

class ProfileAttributesStorage {
 public:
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

  size_t GetNumberOfProfiles() const { return profiles_.size(); }
  // Nothing for a path already known.
  void AddProfile(const base::FilePath& path, const std::u16string& name);
  // Nothing for an unknown path.
  void RemoveProfile(const base::FilePath& path);

  void AddObserver(Observer* observer) { observers_.AddObserver(observer); }
  void RemoveObserver(Observer* observer) {
    observers_.RemoveObserver(observer);
  }

 private:
  std::map<base::FilePath, std::u16string> profiles_;
  base::ObserverList<Observer> observers_;
};

#endif  // STANDIN_CHROME_BROWSER_PROFILES_PROFILE_ATTRIBUTES_STORAGE_H_
