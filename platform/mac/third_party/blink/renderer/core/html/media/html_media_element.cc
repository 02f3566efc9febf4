/*
 * Splits a content type into its MIME type and codecs, asks the support table about them and turns
 * the three possible answers into the words a page expects.
 */
#include "platform/mac/third_party/blink/renderer/core/html/media/html_media_element.h"

#include <vector>

#include "base/no_destructor.h"
#include "media/base/mime_util.h"
#include "platform/mac/media/base/mime_util_internal.h"

namespace blink {

// static
std::string HTMLMediaElement::canPlayType(std::string_view content_type) {
  // Built once on the first call and shared by later ones; it is never destroyed, so no teardown
  // runs at exit.
  static const base::NoDestructor<media::internal::MimeUtil> mime_util;
  std::string mime_type;
  std::vector<std::string> codecs;
  media::ParseContentType(content_type, &mime_type, &codecs);
  switch (mime_util->IsSupportedMediaFormat(mime_type, codecs)) {
    case media::SupportsType::kSupported:
      return "probably";
    case media::SupportsType::kMaybe:
      return "maybe";
    case media::SupportsType::kNotSupported:
      return std::string();
  }
  // Reached only by a value outside the three cases, which then counts as unsupported.
  return std::string();
}

}  // namespace blink
