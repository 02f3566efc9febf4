// What the browser process's early start-up prepares for the browser-process
// object: the user-data directory and local state, read from "<user-data
// dir>/Local State" with every registered key and migrated.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_STARTUP_DATA_H_
#define STANDIN_CHROME_BROWSER_STARTUP_DATA_H_

#include <memory>

#include "base/files/file_path.h"

class PrefService;

class StartupData {
 public:
  explicit StartupData(const base::FilePath& user_data_dir);
  StartupData(const StartupData&) = delete;
  StartupData& operator=(const StartupData&) = delete;
  ~StartupData();

  const base::FilePath& user_data_dir() const { return user_data_dir_; }

  // Reads and migrates local state. REQUIRES: not done yet.
  void CreateLocalState();
  // Null before CreateLocalState() and after it was taken.
  std::unique_ptr<PrefService> TakeLocalState();

 private:
  const base::FilePath user_data_dir_;
  std::unique_ptr<PrefService> local_state_;
};

#endif  // STANDIN_CHROME_BROWSER_STARTUP_DATA_H_
