// Serves the user's stored background images to the new tab page as
// "chrome://custom-wallpaper/<escaped file name>": the bytes of that file in
// the profile's images directory, read on the thread pool. An address whose
// name is not one file directly in that directory, a missing file, and any
// request after the custom background service shut down get empty data.
//
//   content::URLDataSource::Add(
//       profile, std::make_unique<NTPCustomImagesSource>(service));
//
// Threading: the UI thread; the file is read on the thread pool. The service
// outlives the source.

#ifndef COMPONENTS_NTP_BACKGROUND_IMAGES_BROWSER_NTP_CUSTOM_IMAGES_SOURCE_H_
#define COMPONENTS_NTP_BACKGROUND_IMAGES_BROWSER_NTP_CUSTOM_IMAGES_SOURCE_H_

#include <string>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "base/memory/raw_ptr.h"
#include "base/memory/weak_ptr.h"
#include "content/public/browser/url_data_source.h"

namespace ntp_background_images {

class PelvaNTPCustomBackgroundService;

class NTPCustomImagesSource : public content::URLDataSource {
 public:
  // Reads a whole file; empty when it cannot. Runs on the thread pool.
  using ReadFileCallback =
      base::RepeatingCallback<std::string(const base::FilePath& path)>;

  explicit NTPCustomImagesSource(PelvaNTPCustomBackgroundService* service);
  NTPCustomImagesSource(const NTPCustomImagesSource&) = delete;
  NTPCustomImagesSource& operator=(const NTPCustomImagesSource&) = delete;
  ~NTPCustomImagesSource() override;

  // content::URLDataSource:
  std::string GetSource() override;
  void StartDataRequest(const GURL& url, GotDataCallback callback) override;
  // "image/jpeg" for every image, although they are stored as PNG.
  std::string GetMimeType(const GURL& url) override;

  void set_read_file_for_testing(ReadFileCallback read_file) {
    read_file_ = std::move(read_file);
  }

 private:
  void OnGotImageFile(GotDataCallback callback, std::string contents);

  const raw_ptr<PelvaNTPCustomBackgroundService> service_;
  ReadFileCallback read_file_;
  base::WeakPtrFactory<NTPCustomImagesSource> weak_factory_{this};
};

}  // namespace ntp_background_images

#endif  // COMPONENTS_NTP_BACKGROUND_IMAGES_BROWSER_NTP_CUSTOM_IMAGES_SOURCE_H_
