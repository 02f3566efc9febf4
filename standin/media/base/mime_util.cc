/*
 * Breaks a content type at its semicolons, then hands the value of the first codecs parameter to
 * the comma splitter, which callers can also use directly.
 */
#include "media/base/mime_util.h"

#include "base/strings/string_split.h"
#include "base/strings/string_util.h"

namespace media {

void SplitCodecStrings(std::string_view codecs,
                       std::vector<std::string>* codecs_out) {
  codecs_out->clear();
  for (std::string_view codec : base::SplitStringPiece(
           codecs, ",", base::TRIM_WHITESPACE, base::SPLIT_WANT_NONEMPTY)) {
    codecs_out->emplace_back(codec);
  }
}

void ParseContentType(std::string_view content_type,
                      std::string* mime_type,
                      std::vector<std::string>* codecs) {
  codecs->clear();
  // Empty parts are kept so that the first part is the MIME type's place: "; codecs=vp8" gives an
  // empty type instead of taking the parameter for the type.
  std::vector<std::string_view> parts = base::SplitStringPiece(
      content_type, ";", base::TRIM_WHITESPACE, base::SPLIT_WANT_ALL);
  *mime_type = parts.empty() ? std::string() : base::ToLowerASCII(parts[0]);
  for (size_t i = 1; i < parts.size(); ++i) {
    size_t eq = parts[i].find('=');
    if (eq == std::string_view::npos) {
      continue;
    }
    std::string name = base::ToLowerASCII(
        base::TrimWhitespaceASCII(parts[i].substr(0, eq), base::TRIM_ALL));
    if (name != "codecs") {
      continue;
    }
    std::string_view value =
        base::TrimWhitespaceASCII(parts[i].substr(eq + 1), base::TRIM_ALL);
    // The length test keeps a lone quote from counting as both the opening and the closing one,
    // where size() - 2 would wrap.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    SplitCodecStrings(value, codecs);
    return;
  }
}

}  // namespace media
