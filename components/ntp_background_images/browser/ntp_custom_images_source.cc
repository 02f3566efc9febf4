/*
 * Answers a page's image request in three steps: the service maps the address to a path, a
 * thread-pool task reads the file, and the reply hands the bytes to the callback back on the
 * calling sequence. An address without a path skips the read and gets empty data.
 */
#include "components/ntp_background_images/browser/ntp_custom_images_source.h"

#include <utility>

#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"
#include "base/task/thread_pool.h"
#include "components/ntp_background_images/browser/pelva_ntp_custom_background_service.h"
#include "url/gurl.h"

namespace ntp_background_images {

namespace {

constexpr char kCustomWallpaperHost[] = "custom-wallpaper";

std::string ReadWholeFile(const base::FilePath& path) {
  std::string contents;
  // A failed read can leave partial data in contents, so a fresh empty string is returned instead.
  if (!base::ReadFileToString(path, &contents)) {
    return std::string();
  }
  return contents;
}

}  // namespace

NTPCustomImagesSource::NTPCustomImagesSource(
    PelvaNTPCustomBackgroundService* service)
    : service_(service), read_file_(base::BindRepeating(&ReadWholeFile)) {}

NTPCustomImagesSource::~NTPCustomImagesSource() = default;

std::string NTPCustomImagesSource::GetSource() {
  return kCustomWallpaperHost;
}

void NTPCustomImagesSource::StartDataRequest(const GURL& url,
                                             GotDataCallback callback) {
  // After shutdown the service has no delegate and gives no path either.
  const base::FilePath path = service_->GetImageFilePath(url);
  if (path.empty()) {
    // Posted instead of run directly, so the callback runs after this method has returned, just as
    // it does after a file read.
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce(std::move(callback), std::string()));
    return;
  }
  // The task holds its own copies of the reader and the path, so it never touches this object off
  // the UI thread. The weak pointer drops the reply if the source is destroyed during the read;
  // the callback is then not run.
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, {base::MayBlock()}, base::BindOnce(read_file_, path),
      base::BindOnce(&NTPCustomImagesSource::OnGotImageFile,
                     weak_factory_.GetWeakPtr(), std::move(callback)));
}

std::string NTPCustomImagesSource::GetMimeType(const GURL& url) {
  return "image/jpeg";
}

void NTPCustomImagesSource::OnGotImageFile(GotDataCallback callback,
                                           std::string contents) {
  std::move(callback).Run(std::move(contents));
}

}  // namespace ntp_background_images
