#include "browser/ntp_background/custom_background_file_manager.h"

#include <utility>

#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/thread_pool.h"
#include "browser/ntp_background/custom_background_image_names.h"
#include "chrome/browser/profiles/profile.h"

namespace {

bool MoveIntoDir(const base::FilePath& source, const base::FilePath& dir) {
  const base::FilePath target = dir.Append(source.BaseName());
  if (!base::PathExists(source) || base::DirectoryExists(source) ||
      source.ReferencesParent() || target.ReferencesParent()) {
    return false;
  }
  return base::Move(source, target);
}

}  // namespace

CustomBackgroundFileManager::CustomBackgroundFileManager(Profile* profile)
    : profile_(profile) {}

CustomBackgroundFileManager::~CustomBackgroundFileManager() = default;

void CustomBackgroundFileManager::MakeSureDirExists(BoolCallback callback) {
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, {base::MayBlock()},
      base::BindOnce(
          [](const base::FilePath& dir) { return base::CreateDirectory(dir); },
          ImagesDir()),
      base::BindOnce(&CustomBackgroundFileManager::Reply,
                     weak_factory_.GetWeakPtr(), std::move(callback)));
}

void CustomBackgroundFileManager::MoveImage(const base::FilePath& source,
                                            BoolCallback callback) {
  MakeSureDirExists(base::BindOnce(&CustomBackgroundFileManager::MoveImageInDir,
                                   weak_factory_.GetWeakPtr(), source,
                                   std::move(callback)));
}

void CustomBackgroundFileManager::RemoveImage(const base::FilePath& path,
                                              BoolCallback callback) {
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, {base::MayBlock()},
      base::BindOnce(
          [](const base::FilePath& path) { return base::DeleteFile(path); },
          path),
      base::BindOnce(&CustomBackgroundFileManager::Reply,
                     weak_factory_.GetWeakPtr(), std::move(callback)));
}

void CustomBackgroundFileManager::MoveImageInDir(const base::FilePath& source,
                                                 BoolCallback callback,
                                                 bool dir_exists) {
  if (!dir_exists) {
    std::move(callback).Run(false);
    return;
  }
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, {base::MayBlock()},
      base::BindOnce(&MoveIntoDir, source, ImagesDir()),
      base::BindOnce(&CustomBackgroundFileManager::Reply,
                     weak_factory_.GetWeakPtr(), std::move(callback)));
}

void CustomBackgroundFileManager::Reply(BoolCallback callback, bool result) {
  std::move(callback).Run(result);
}

base::FilePath CustomBackgroundFileManager::ImagesDir() const {
  return profile_->GetPath().AppendASCII(kSanitizedImagesDirName);
}
