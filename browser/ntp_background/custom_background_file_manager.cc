/*
 * Takes a picked image through a chain of steps that hop between the calling sequence and a file
 * sequence: make the directory, read the source, decode it, then encode it as PNG and write it.
 * The caller's callback travels along the chain, and a step that fails runs it with an empty path
 * instead of going on. Replies are bound to weak pointers, so destroying the manager ends the
 * chain at the next reply. Moves and deletions use the same file sequence, which belongs to the
 * profile, so file work of one profile's managers never overlaps.
 */
#include "browser/ntp_background/custom_background_file_manager.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/logging.h"
#include "base/strings/string_number_conversions.h"
#include "base/supports_user_data.h"
#include "base/task/thread_pool.h"
#include "browser/ntp_background/custom_background_image_names.h"
#include "chrome/browser/profiles/profile.h"
#include "services/data_decoder/public/cpp/decode_image.h"
#include "third_party/skia/include/core/SkBitmap.h"
#include "ui/gfx/codec/png_codec.h"
#include "ui/gfx/geometry/size.h"

namespace {

bool MoveIntoDir(const base::FilePath& source, const base::FilePath& dir) {
  const base::FilePath target = dir.Append(source.BaseName());
  // For a source that ends in "..", BaseName() is ".." too and the target would lead out of `dir`.
  // Directories are refused because base::Move would take a whole tree.
  if (!base::PathExists(source) || base::DirectoryExists(source) ||
      source.ReferencesParent() || target.ReferencesParent()) {
    return false;
  }
  return base::Move(source, target);
}

// The whole file, or none when it cannot be read or is too large to take.
std::optional<std::vector<uint8_t>> ReadSourceFile(
    const base::FilePath& source) {
  constexpr int64_t kMax = CustomBackgroundFileManager::kMaxSourceFileSize;
  int64_t size = 0;
  if (!base::GetFileSize(source, &size)) {
    return std::nullopt;
  }
  std::string contents;
  // The size is checked again as it is read: the file may grow meanwhile.
  if (size > kMax || !base::ReadFileToStringWithMaxSize(
                         source, &contents, static_cast<size_t>(kMax))) {
    // When a file outgrows the limit, the capped read fails but leaves the first kMax bytes in
    // `contents`. A full buffer here therefore tells a file that grew from a plain read error,
    // which logs nothing. A file of exactly 67,108,864 bytes is still taken.
    if (size > kMax || contents.size() == static_cast<size_t>(kMax)) {
      LOG(ERROR) << "The custom background image is too large";
    }
    return std::nullopt;
  }
  return std::vector<uint8_t>(contents.begin(), contents.end());
}

// `target`, or the first free name after it; empty when none is free.
base::FilePath FreePath(const base::FilePath& target) {
  if (!base::PathExists(target)) {
    return target;
  }
  for (int i = 1; i < CustomBackgroundFileManager::kMaxFileNameTries; ++i) {
    // "photo.jpg" with i = 2 gives "photo-2.jpg". The result is empty for a name that cannot take
    // a suffix, such as "..".
    base::FilePath path =
        target.InsertBeforeExtensionASCII("-" + base::NumberToString(i));
    if (!path.empty() && !base::PathExists(path)) {
      return path;
    }
  }
  LOG(ERROR) << "No free name for the custom background image";
  return base::FilePath();
}

base::FilePath EncodeAndWrite(const base::FilePath& target,
                              const SkBitmap& bitmap) {
  // Alpha is kept, so a picture with transparent parts stays transparent.
  std::optional<std::vector<uint8_t>> png =
      gfx::PNGCodec::EncodeBGRASkBitmap(bitmap, /*discard_transparency=*/false);
  if (!png) {
    return base::FilePath();
  }
  // The free name is looked up and written within one task on the shared sequence, so another
  // manager's save cannot take it between the two calls. Splitting them into two tasks would let
  // two saves pick one name.
  base::FilePath path = FreePath(target);
  if (path.empty() || !base::WriteFile(path, *png)) {
    return base::FilePath();
  }
  return path;
}

// The sequence of a profile's images directory, kept with the profile (its
// off-the-record one shares the original's), so it lives no longer than the
// thread pool of the profile's process or test.
class ImagesFileSequence : public base::SupportsUserData::Data {
 public:
  // Finds the runner stored on the original profile, or makes it on the first call. The lookup and
  // the store are two separate steps without a lock, so calls belong on the profile's own
  // sequence.
  static scoped_refptr<base::SequencedTaskRunner> ForProfile(Profile* profile) {
    Profile* original = profile->GetOriginalProfile();
    auto* sequence = static_cast<ImagesFileSequence*>(
        original->GetUserData(kImagesFileSequenceKey));
    if (!sequence) {
      auto created = std::make_unique<ImagesFileSequence>();
      // The plain pointer is taken before the move; it stays valid because SetUserData takes over
      // the same object.
      sequence = created.get();
      original->SetUserData(kImagesFileSequenceKey, std::move(created));
    }
    return sequence->runner_;
  }

 private:
  static constexpr char kImagesFileSequenceKey[] =
      "pelva_custom_background_images_file_sequence";

  // Tasks run one at a time in the order posted, and MayBlock() lets them wait on the disk.
  const scoped_refptr<base::SequencedTaskRunner> runner_ =
      base::ThreadPool::CreateSequencedTaskRunner({base::MayBlock()});
};

}  // namespace

CustomBackgroundFileManager::CustomBackgroundFileManager(Profile* profile)
    : profile_(profile),
      file_task_runner_(ImagesFileSequence::ForProfile(profile)) {}

CustomBackgroundFileManager::~CustomBackgroundFileManager() = default;

// The callback never runs inside this call: even a bad name is only refused in ReadSource, after
// the directory task has replied.
void CustomBackgroundFileManager::SaveImage(const base::FilePath& source,
                                            PathCallback callback) {
  MakeSureDirExists(base::BindOnce(&CustomBackgroundFileManager::ReadSource,
                                   weak_factory_.GetWeakPtr(), source,
                                   std::move(callback)));
}

// ImagesDir() is worked out here, on the calling sequence, so the task carries its own copy of the
// path and does not touch the profile.
void CustomBackgroundFileManager::MakeSureDirExists(BoolCallback callback) {
  file_task_runner_->PostTaskAndReplyWithResult(
      FROM_HERE,
      base::BindOnce(
          [](const base::FilePath& dir) { return base::CreateDirectory(dir); },
          ImagesDir()),
      base::BindOnce(&CustomBackgroundFileManager::Reply<BoolCallback, bool>,
                     weak_factory_.GetWeakPtr(), std::move(callback)));
}

void CustomBackgroundFileManager::MoveImage(const base::FilePath& source,
                                            BoolCallback callback) {
  MakeSureDirExists(base::BindOnce(&CustomBackgroundFileManager::MoveImageInDir,
                                   weak_factory_.GetWeakPtr(), source,
                                   std::move(callback)));
}

// `path` is deleted as given, not looked up in the images directory, so callers pass a full path
// such as the one SaveImage answered with.
void CustomBackgroundFileManager::RemoveImage(const base::FilePath& path,
                                              BoolCallback callback) {
  file_task_runner_->PostTaskAndReplyWithResult(
      FROM_HERE,
      base::BindOnce(
          [](const base::FilePath& path) { return base::DeleteFile(path); },
          path),
      base::BindOnce(&CustomBackgroundFileManager::Reply<BoolCallback, bool>,
                     weak_factory_.GetWeakPtr(), std::move(callback)));
}

// Second half of MoveImage, back on the calling sequence; the move is posted as a new task once
// the directory is known to exist.
void CustomBackgroundFileManager::MoveImageInDir(const base::FilePath& source,
                                                 BoolCallback callback,
                                                 bool dir_exists) {
  if (!dir_exists) {
    std::move(callback).Run(false);
    return;
  }
  file_task_runner_->PostTaskAndReplyWithResult(
      FROM_HERE, base::BindOnce(&MoveIntoDir, source, ImagesDir()),
      base::BindOnce(&CustomBackgroundFileManager::Reply<BoolCallback, bool>,
                     weak_factory_.GetWeakPtr(), std::move(callback)));
}

// Looks like a needless hop, but being a member lets it be bound to a weak pointer. A caller's
// callback posted directly as the reply would still run after the manager is gone.
template <typename Callback, typename Result>
void CustomBackgroundFileManager::Reply(Callback callback, Result result) {
  std::move(callback).Run(std::move(result));
}

void CustomBackgroundFileManager::ReadSource(const base::FilePath& source,
                                             PathCallback callback,
                                             bool dir_exists) {
  // A name no image address can carry back (a backslash or bad UTF-8 in
  // it) would store an image nobody sees.
  const base::FilePath name = source.BaseName();
  if (!dir_exists || !IsValidCustomImageFileName(name.value())) {
    std::move(callback).Run(base::FilePath());
    return;
  }
  // The path bound here is only the first choice of name; FreePath settles the final one when the
  // image is written, since other saves may finish during the decode.
  file_task_runner_->PostTaskAndReplyWithResult(
      FROM_HERE, base::BindOnce(&ReadSourceFile, source),
      base::BindOnce(&CustomBackgroundFileManager::OnSourceRead,
                     weak_factory_.GetWeakPtr(), ImagesDir().Append(name),
                     std::move(callback)));
}

void CustomBackgroundFileManager::OnSourceRead(
    const base::FilePath& target,
    PathCallback callback,
    std::optional<std::vector<uint8_t>> contents) {
  // An empty file reads successfully as zero bytes, so it needs its own test; it is answered here
  // without a decode.
  if (!contents || contents->empty()) {
    std::move(callback).Run(base::FilePath());
    return;
  }
  // At 4 bytes a pixel the limit allows 33,554,432 pixels, about 5,792 x 5,792; a larger image is
  // scaled down rather than refused.
  data_decoder::DecodeImageIsolated(
      std::move(*contents), data_decoder::mojom::ImageCodec::kDefault,
      /*shrink_to_fit=*/true, kMaxDecodedImageBytes, gfx::Size(),
      base::BindOnce(&CustomBackgroundFileManager::OnDecoded,
                     weak_factory_.GetWeakPtr(), target, std::move(callback)));
}

void CustomBackgroundFileManager::OnDecoded(const base::FilePath& target,
                                            PathCallback callback,
                                            const SkBitmap& bitmap) {
  // A failed decode arrives as a null bitmap, which has no pixels to draw; a bitmap with a zero
  // side is caught as well.
  if (bitmap.drawsNothing()) {
    std::move(callback).Run(base::FilePath());
    return;
  }
  // Binding copies the SkBitmap object but shares its pixel memory, so a large image is not
  // duplicated for the task.
  file_task_runner_->PostTaskAndReplyWithResult(
      FROM_HERE, base::BindOnce(&EncodeAndWrite, target, bitmap),
      base::BindOnce(
          &CustomBackgroundFileManager::Reply<PathCallback, base::FilePath>,
          weak_factory_.GetWeakPtr(), std::move(callback)));
}

// Reads the profile, so it is called on the calling sequence and only the resulting path goes to
// file tasks.
base::FilePath CustomBackgroundFileManager::ImagesDir() const {
  return profile_->GetPath().AppendASCII(kSanitizedImagesDirName);
}
