// The file work behind the user's background images: the profile's images
// directory, saving a picked image into it, moving a file into it and
// deleting one. A picked image is never stored as given: it is decoded in
// the isolated image decoder and written back as a new PNG, so only pixels
// reach the profile. Blocking work runs on the thread pool; each answer comes
// back on the calling sequence, and is dropped once the manager is gone. All
// managers of one profile share one sequence for the directory's files.
//
//   manager->SaveImage(picked_path, base::BindOnce(&OnSaved));
//   manager->MoveImage(old_path, base::BindOnce(&OnMoved));
//
// Limits: a picked file over kMaxSourceFileSize is refused unread; a decoded
// image over kMaxDecodedImageBytes is scaled down to fit; after
// kMaxFileNameTries names in use the save fails.
//
// Threading: the sequence that made it. The profile outlives the manager.

#ifndef BROWSER_NTP_BACKGROUND_CUSTOM_BACKGROUND_FILE_MANAGER_H_
#define BROWSER_NTP_BACKGROUND_CUSTOM_BACKGROUND_FILE_MANAGER_H_

#include <stddef.h>
#include <stdint.h>

#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "base/memory/raw_ptr.h"
#include "base/memory/weak_ptr.h"
#include "base/task/sequenced_task_runner.h"

class Profile;
class SkBitmap;

class CustomBackgroundFileManager {
 public:
  using BoolCallback = base::OnceCallback<void(bool)>;
  using PathCallback = base::OnceCallback<void(const base::FilePath&)>;

  static constexpr int64_t kMaxSourceFileSize = 64 * 1024 * 1024;
  static constexpr int64_t kMaxDecodedImageBytes = 128 * 1024 * 1024;
  // The source's own name, then "-1" to "-999" before its extension.
  static constexpr int kMaxFileNameTries = 1000;

  explicit CustomBackgroundFileManager(Profile* profile);
  CustomBackgroundFileManager(const CustomBackgroundFileManager&) = delete;
  CustomBackgroundFileManager& operator=(const CustomBackgroundFileManager&) =
      delete;
  ~CustomBackgroundFileManager();

  // The path of the new PNG file in the images directory, named after
  // `source` ("photo.jpg", else "photo-1.jpg", "photo-2.jpg", ...; the
  // extension is kept although the content is PNG); an empty path on any
  // failure, and for a source name that no image address can carry.
  void SaveImage(const base::FilePath& source, PathCallback callback);
  // True when the images directory exists or was made.
  void MakeSureDirExists(BoolCallback callback);
  // True when `source` (an existing file, no ".." in it) was moved into the
  // images directory under its own name.
  void MoveImage(const base::FilePath& source, BoolCallback callback);
  // True when the file was deleted.
  void RemoveImage(const base::FilePath& path, BoolCallback callback);

  const scoped_refptr<base::SequencedTaskRunner>&
  file_task_runner_for_testing() const {
    return file_task_runner_;
  }

 private:
  void MoveImageInDir(const base::FilePath& source,
                      BoolCallback callback,
                      bool dir_exists);
  template <typename Callback, typename Result>
  void Reply(Callback callback, Result result);
  void ReadSource(const base::FilePath& source,
                  PathCallback callback,
                  bool dir_exists);
  void OnSourceRead(const base::FilePath& target,
                    PathCallback callback,
                    std::optional<std::vector<uint8_t>> contents);
  void OnDecoded(const base::FilePath& target,
                 PathCallback callback,
                 const SkBitmap& bitmap);

  base::FilePath ImagesDir() const;

  const raw_ptr<Profile> profile_;
  // The profile's one sequence for the directory's files, shared by all its
  // managers: two saves of one name, from two tabs even, cannot both find it
  // free and write over each other.
  const scoped_refptr<base::SequencedTaskRunner> file_task_runner_;
  base::WeakPtrFactory<CustomBackgroundFileManager> weak_factory_{this};
};

#endif  // BROWSER_NTP_BACKGROUND_CUSTOM_BACKGROUND_FILE_MANAGER_H_
