// The system's profile manager: the platform's, with the system's steps in
// a profile's set-up. Profiles may live in nested folders of the user-data
// directory; paths are compared after "..", "." and symbolic links are
// resolved, so none can reach outside it.
//
// Threading: the UI thread.

#ifndef BROWSER_PROFILES_PELVA_PROFILE_MANAGER_H_
#define BROWSER_PROFILES_PELVA_PROFILE_MANAGER_H_

#include "chrome/browser/profiles/profile_manager.h"

class PelvaProfileManager : public ProfileManager {
 public:
  explicit PelvaProfileManager(const base::FilePath& user_data_dir);
  ~PelvaProfileManager() override;

  // ProfileManager:
  void InitProfileUserPrefs(Profile* profile) override;
  bool IsAllowedProfilePath(const base::FilePath& path) const override;
  // After the platform's step, while its final-initialisation flag is set:
  // the stored push-messaging choice goes to the profile's driver.
  void DoFinalInitForServices(Profile* profile,
                              bool go_off_the_record) override;
  void SetNonPersonalProfilePrefs(Profile* profile) override;
};

#endif  // BROWSER_PROFILES_PELVA_PROFILE_MANAGER_H_
