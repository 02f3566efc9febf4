/*
 * Converts MIME types and add errors to and from their texts, and answers what a resource kind
 * allows. One table, ordered by enumerator value, serves both directions of the MIME conversion.
 * The kind predicates build on mime_type(), which gives nothing for the template marker, and
 * ResourceStorage::Add uses them to decide how a record is checked and kept.
 */
#include "components/adblock_engine/resources/resource.h"

#include <array>

namespace adblock {
namespace {

// Indexed by MimeType value.
constexpr std::array<std::string_view, 12> kMimeTypeTexts = {
    "text/css",         "image/gif",
    "text/html",        "application/javascript",
    "application/json", "audio/mp3",
    "video/mp4",        "image/png",
    "text/plain",       "text/xml",
    "fn/javascript",    "application/octet-stream",
};

constexpr std::string_view kInvalidBase64ContentText = "invalid base64 content";
constexpr std::string_view kInvalidUtf8ContentText = "invalid utf-8 content";
constexpr std::string_view kNameAlreadyAddedText =
    "resource name already added";
constexpr std::string_view kContentTypeDoesNotSupportDependenciesText =
    "resource content type does not support dependencies";

}  // namespace

MimeType ParseMimeType(std::string_view text) {
  // The last entry is the fallback and is not matched as a text.
  for (size_t i = 0; i + 1 < kMimeTypeTexts.size(); ++i) {
    // The position is the value: "image/png" matches at index 7 and becomes kImagePng, so a
    // reordered table would change what lists are read as.
    if (kMimeTypeTexts[i] == text)
      return static_cast<MimeType>(i);
  }
  return MimeType::kApplicationOctetStream;
}

std::string_view MimeTypeText(MimeType type) {
  const auto index = static_cast<size_t>(type);
  // Only a cast can make a value outside the enumeration; it prints as the
  // fallback type, as the parser would have read it.
  return index < kMimeTypeTexts.size() ? kMimeTypeTexts[index]
                                       : kMimeTypeTexts.back();
}

std::optional<MimeType> ResourceKind::mime_type() const {
  if (is_template())
    return std::nullopt;
  // Past the template check the byte came from Mime(), so the cast gives back the enumerator it
  // was made from.
  return static_cast<MimeType>(byte_);
}

bool ResourceKind::has_text_content() const {
  if (is_template())
    return true;
  // mime_type() cannot be empty here, since templates have returned above. Without a default
  // label, a compiler that warns about unhandled enumerators points here when one is added.
  switch (*mime_type()) {
    case MimeType::kTextCss:
    case MimeType::kTextHtml:
    case MimeType::kApplicationJavascript:
    case MimeType::kApplicationJson:
    case MimeType::kTextPlain:
    case MimeType::kTextXml:
    case MimeType::kFnJavascript:
      return true;
    case MimeType::kImageGif:
    case MimeType::kAudioMp3:
    case MimeType::kVideoMp4:
    case MimeType::kImagePng:
    case MimeType::kApplicationOctetStream:
      return false;
  }
  return false;
}

bool ResourceKind::supports_dependencies() const {
  // An empty type means a template, which may have dependencies just as the two script types may.
  const std::optional<MimeType> type = mime_type();
  return !type || *type == MimeType::kApplicationJavascript ||
         *type == MimeType::kFnJavascript;
}

std::string_view AddResourceErrorText(AddResourceError error) {
  switch (error) {
    case AddResourceError::kInvalidBase64Content:
      return kInvalidBase64ContentText;
    case AddResourceError::kInvalidUtf8Content:
      return kInvalidUtf8ContentText;
    case AddResourceError::kNameAlreadyAdded:
      return kNameAlreadyAddedText;
    case AddResourceError::kContentTypeDoesNotSupportDependencies:
      return kContentTypeDoesNotSupportDependenciesText;
  }
  return {};
}

}  // namespace adblock
