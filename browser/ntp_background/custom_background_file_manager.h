// The file work behind the user's background images: the profile's images
// directory, moving a file into it and deleting one. Blocking work runs on
// the thread pool; each answer comes back on the calling sequence, and is
// dropped once the manager is gone.
//
//   manager->MoveImage(old_path, base::BindOnce(&OnMoved));
//
// Threading: the sequence that made it. The profile outlives the manager.

#ifndef BROWSER_NTP_BACKGROUND_CUSTOM_BACKGROUND_FILE_MANAGER_H_
#define BROWSER_NTP_BACKGROUND_CUSTOM_BACKGROUND_FILE_MANAGER_H_

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "base/memory/raw_ptr.h"
#include "base/memory/weak_ptr.h"

class Profile;

class CustomBackgroundFileManager {
 public:
  using BoolCallback = base::OnceCallback<void(bool)>;

  explicit CustomBackgroundFileManager(Profile* profile);
  CustomBackgroundFileManager(const CustomBackgroundFileManager&) = delete;
  CustomBackgroundFileManager& operator=(const CustomBackgroundFileManager&) =
      delete;
  ~CustomBackgroundFileManager();

  // True when the images directory exists or was made.
  void MakeSureDirExists(BoolCallback callback);
  // True when `source` (an existing file, no ".." in it) was moved into the
  // images directory under its own name.
  void MoveImage(const base::FilePath& source, BoolCallback callback);
  // True when the file was deleted.
  void RemoveImage(const base::FilePath& path, BoolCallback callback);

 private:
  void MoveImageInDir(const base::FilePath& source,
                      BoolCallback callback,
                      bool dir_exists);
  void Reply(BoolCallback callback, bool result);

  base::FilePath ImagesDir() const;

  const raw_ptr<Profile> profile_;
  base::WeakPtrFactory<CustomBackgroundFileManager> weak_factory_{this};
};

#endif  // BROWSER_NTP_BACKGROUND_CUSTOM_BACKGROUND_FILE_MANAGER_H_
