/*
 * Converts between an image's stored file name, its page address and its local path. Escaping and
 * decoding are exact inverses for a valid name, and a local path is built only for a name that
 * passes the one validity check. That check runs on the decoded name, because an escaped separator
 * such as "%2F" only turns into "/" once decoded.
 */
#include "browser/ntp_background/custom_background_image_names.h"

#include "base/strings/string_util.h"

namespace {

bool KeptUnescaped(unsigned char c) {
  return base::IsAsciiAlphaNumeric(c) || c == '!' || c == '(' || c == ')' ||
         c == '*' || c == '-' || c == '.' || c == '_' || c == '~';
}

// Every well-formed "%XX" becomes its byte, whatever the byte; the checks on
// the decoded name decide what is acceptable.
std::string PercentDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A "%" without two hex digits after it stays as it is. Decoding is a single pass, so "%252F"
    // yields the text "%2F" and not "/".
    if (text[i] == '%' && i + 2 < text.size() &&
        base::IsHexDigit(text[i + 1]) && base::IsHexDigit(text[i + 2])) {
      decoded.push_back(
          static_cast<char>(base::HexDigitToInt(text[i + 1]) * 16 +
                            base::HexDigitToInt(text[i + 2])));
      i += 2;
      continue;
    }
    decoded.push_back(text[i]);
  }
  return decoded;
}

}  // namespace

bool IsValidCustomImageFileName(std::string_view name) {
  // The explicit length 3 keeps the NUL in the searched set; a view made from the bare literal
  // would stop before it.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) ==
             std::string_view::npos &&
         base::IsStringUTF8(name);
}

GURL CustomImageURLFromFileName(std::string_view file_name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = kCustomWallpaperURL;
  // Unsigned, so that c >> 4 stays within 0 to 15 for bytes above 0x7F: 0xC3 indexes 12 and 3 and
  // gives "%C3".
  for (unsigned char c : file_name) {
    if (KeptUnescaped(c)) {
      url.push_back(static_cast<char>(c));
    } else {
      url.push_back('%');
      url.push_back(kHex[c >> 4]);
      url.push_back(kHex[c & 0xF]);
    }
  }
  return GURL(url);
}

std::string CustomImageFileNameFromURL(const GURL& url) {
  std::string_view path = url.path_piece();
  if (path.starts_with('/')) {
    path.remove_prefix(1);
  }
  std::string name = PercentDecode(path);
  return IsValidCustomImageFileName(name) ? name : std::string();
}

base::FilePath CustomImageLocalPath(const base::FilePath& profile_dir,
                                    std::string_view file_name) {
  if (!IsValidCustomImageFileName(file_name)) {
    return base::FilePath();
  }
  return profile_dir.AppendASCII(kSanitizedImagesDirName)
      .Append(std::string(file_name));
}

base::FilePath CustomImageLocalPathFromURL(const base::FilePath& profile_dir,
                                           const GURL& url) {
  const std::string name = CustomImageFileNameFromURL(url);
  return name.empty() ? base::FilePath()
                      : CustomImageLocalPath(profile_dir, name);
}
