// Parsing of a media content type as pages pass it to canPlayType and to
// the media-capabilities queries: the MIME type and its "codecs" parameter.
//
//   std::string mime; std::vector<std::string> codecs;
//   media::ParseContentType("video/webm; codecs=\"vp8, vp9\"", &mime, &codecs);
//   // mime "video/webm", codecs {"vp8", "vp9"}
//
// Takes any text; never fails, at worst it yields an empty MIME type.
// Threading: pure functions.

#ifndef MEDIA_BASE_MIME_UTIL_H_
#define MEDIA_BASE_MIME_UTIL_H_

#include <string>
#include <string_view>
#include <vector>

namespace media {

// The MIME type lower-cased and trimmed; the codecs of the first "codecs"
// parameter, split at commas, trimmed, quotes removed, empty ones dropped.
void ParseContentType(std::string_view content_type,
                      std::string* mime_type,
                      std::vector<std::string>* codecs);

// Splits a codecs list ("vp8, vp9") as ParseContentType does.
void SplitCodecStrings(std::string_view codecs,
                       std::vector<std::string>* codecs_out);

enum class SupportsType { kNotSupported, kSupported, kMaybe };

}  // namespace media

#endif  // MEDIA_BASE_MIME_UTIL_H_
