// The three forms of one of the user's background images: its file name in
// the profile's "sanitized_background_images" directory, the address the new
// tab page loads it from ("chrome://custom-wallpaper/" and the escaped name),
// and its local path. A name read from an address is only ever one path
// component, so no address reaches a file outside that directory.
//
//   GURL url = CustomImageURLFromFileName("my photo.png");
//   base::FilePath path = CustomImageLocalPathFromURL(profile_dir, url);
//
// Threading: pure functions.

#ifndef BROWSER_NTP_BACKGROUND_CUSTOM_BACKGROUND_IMAGE_NAMES_H_
#define BROWSER_NTP_BACKGROUND_CUSTOM_BACKGROUND_IMAGE_NAMES_H_

#include <string>
#include <string_view>

#include "base/files/file_path.h"
#include "url/gurl.h"

inline constexpr char kSanitizedImagesDirName[] = "sanitized_background_images";
inline constexpr char kCustomWallpaperURL[] = "chrome://custom-wallpaper/";

// Whether `name` is one path component: not empty, not "." or "..", no "/",
// "\" or NUL, and valid UTF-8.
bool IsValidCustomImageFileName(std::string_view name);

// kCustomWallpaperURL and `file_name`, every byte but ASCII letters, digits
// and "!()*-._~" percent-escaped.
GURL CustomImageURLFromFileName(std::string_view file_name);

// The path of `url` without its leading "/", every "%XX" decoded; empty when
// the result is not a valid file name.
std::string CustomImageFileNameFromURL(const GURL& url);

// `profile_dir`/kSanitizedImagesDirName/`file_name`; an empty path when the
// name is not valid.
base::FilePath CustomImageLocalPath(const base::FilePath& profile_dir,
                                    std::string_view file_name);

// The local path of the image `url` names; an empty path when the name the
// address carries is not valid.
base::FilePath CustomImageLocalPathFromURL(const base::FilePath& profile_dir,
                                           const GURL& url);

#endif  // BROWSER_NTP_BACKGROUND_CUSTOM_BACKGROUND_IMAGE_NAMES_H_
