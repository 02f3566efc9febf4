// Resources: named payloads that filter rules refer to by name. A redirect
// rule serves one in place of a blocked request; a scriptlet rule assembles
// script templates and function libraries into the page's injected script.
// This header holds the records: `Resource` as the resource list writes it,
// its `ResourceKind` and `MimeType`, and `StoredResource`, the decoded form
// the storage keeps.
//
//   MimeType type = ParseMimeType("image/gif");   // MimeType::kImageGif
//   MimeTypeText(type);                           // "image/gif"
//
// Plain values owning their texts; copyable. No threading concerns.

#ifndef COMPONENTS_ADBLOCK_ENGINE_RESOURCES_RESOURCE_H_
#define COMPONENTS_ADBLOCK_ENGINE_RESOURCES_RESOURCE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adblock {

// The values are the stored kind byte and must not change.
enum class MimeType : uint8_t {
  kTextCss = 0,
  kImageGif = 1,
  kTextHtml = 2,
  kApplicationJavascript = 3,
  kApplicationJson = 4,
  kAudioMp3 = 5,
  kVideoMp4 = 6,
  kImagePng = 7,
  kTextPlain = 8,
  kTextXml = 9,
  kFnJavascript = 10,
  kApplicationOctetStream = 11,
};

// Exact, case-sensitive comparison with the eleven known texts; every other
// text, "application/octet-stream" included, gives kApplicationOctetStream.
MimeType ParseMimeType(std::string_view text);

// The canonical text ("text/css", ...), which data URLs carry.
std::string_view MimeTypeText(MimeType type);

// A MIME type, or the template marker of scriptlet templates. Stored as one
// byte: the MimeType value, or kTemplateByte.
class ResourceKind {
 public:
  static constexpr uint8_t kTemplateByte = 255;

  static constexpr ResourceKind Mime(MimeType type) {
    return ResourceKind(static_cast<uint8_t>(type));
  }
  static constexpr ResourceKind Template() {
    return ResourceKind(kTemplateByte);
  }

  bool is_template() const { return byte_ == kTemplateByte; }
  // Nothing for a template.
  std::optional<MimeType> mime_type() const;
  uint8_t byte() const { return byte_; }

  // Text content must be UTF-8 and is kept as `ResourceContent::kText`; the
  // other kinds keep any bytes.
  bool has_text_content() const;
  // Only scripts (and templates) may name resources to inject with them.
  bool supports_dependencies() const;

  friend bool operator==(ResourceKind, ResourceKind) = default;

 private:
  constexpr explicit ResourceKind(uint8_t byte) : byte_(byte) {}

  uint8_t byte_;
};

// One record of the resource list, as read: `content` is still base64.
struct Resource {
  std::string name;
  std::vector<std::string> aliases;
  ResourceKind kind = ResourceKind::Mime(MimeType::kApplicationOctetStream);
  std::string content;
  std::vector<std::string> dependencies;
  uint8_t permission = 0;
};

struct ResourceContent {
  enum class Type : uint8_t { kText, kRaw };

  Type type = Type::kRaw;
  std::string bytes;  // valid UTF-8 when `type` is kText
};

// What the storage keeps under a canonical name. Aliases live only in the
// storage's alias table.
struct StoredResource {
  ResourceContent content;
  std::string name;                       // the canonical name
  std::vector<std::string> dependencies;  // in the record's order
  ResourceKind kind = ResourceKind::Mime(MimeType::kApplicationOctetStream);
  // The permission bits a list must hold for its rules to use this resource.
  uint8_t permission = 0;
};

// Why one record was not added; the list as a whole is still accepted.
enum class AddResourceError : uint8_t {
  kInvalidBase64Content,
  kInvalidUtf8Content,
  kNameAlreadyAdded,
  kContentTypeDoesNotSupportDependencies,
};

// "invalid base64 content", "invalid utf-8 content", "resource name already
// added", "resource content type does not support dependencies".
std::string_view AddResourceErrorText(AddResourceError error);

// Why a resource list text was refused as a whole.
struct ResourceListError {
  enum class Kind : uint8_t {
    kInvalidUtf8,
    kInvalidJson,    // not one JSON value with only whitespace around it
    kNotAnArray,     // the value is not an array
    kInvalidRecord,  // a record breaks the key, type or range rules
  };

  Kind kind = Kind::kInvalidJson;
  // For logs and tests, e.g. «record 2: "permission" is not an integer from
  // 0 to 255».
  std::string message;
};

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_RESOURCES_RESOURCE_H_
