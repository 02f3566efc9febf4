/*
 * Builds the name tables from a resource list and answers lookups from them. FromJson has the
 * reader hand each record to Add, which checks it, decodes its content and files it in two maps:
 * canonical names lead to resources, aliases lead to canonical names. The lookups go through
 * GetResource and then apply their own permission or kind rules. Adding must be finished before
 * the storage is shared, since no lock guards the maps.
 */
#include "components/adblock_engine/resources/resource_storage.h"

#include <utility>

#include "components/adblock_engine/internal/base64.h"
#include "components/adblock_engine/internal/unicode.h"
#include "components/adblock_engine/resources/internal/resource_list_reader.h"

namespace adblock {
namespace {

constexpr std::string_view kDataUrlScheme = "data:";
constexpr std::string_view kDataUrlBase64Marker = ";base64,";

}  // namespace

ResourceStorage::ResourceStorage() = default;
ResourceStorage::ResourceStorage(ResourceStorage&&) = default;
ResourceStorage& ResourceStorage::operator=(ResourceStorage&&) = default;
ResourceStorage::~ResourceStorage() = default;

// static
ResourceStorageResult ResourceStorage::FromJson(std::string_view text) {
  // Filled while the text is still being read, so on a refusal it already holds the earlier
  // records; as a local it is discarded with them.
  ResourceStorage storage;
  // A record that Add rejects is dropped without a report; the list stands.
  const std::optional<ResourceListError> error = internal::ReadResourceList(
      text,
      [&storage](Resource record) { (void)storage.Add(std::move(record)); });
  if (error)
    return *error;
  return storage;
}

// static
SharedResourceStorage ResourceStorage::NewEmpty() {
  return std::make_shared<const ResourceStorage>();
}

std::optional<AddResourceError> ResourceStorage::Add(Resource resource) {
  // Checked before any decoding, so it wins over a bad content.
  if (!resource.dependencies.empty() &&
      !resource.kind.supports_dependencies()) {
    return AddResourceError::kContentTypeDoesNotSupportDependencies;
  }
  std::optional<std::string> bytes =
      internal::DecodeBase64Strict(resource.content);
  if (!bytes)
    return AddResourceError::kInvalidBase64Content;
  ResourceContent content;
  if (resource.kind.has_text_content()) {
    // The result is set when the bytes are bad, so true means failure here.
    if (internal::ValidateUtf8(*bytes))
      return AddResourceError::kInvalidUtf8Content;
    content.type = ResourceContent::Type::kText;
  }
  content.bytes = *std::move(bytes);

  // The record's own names are not compared with one another: an alias equal
  // to its own name, or listed twice, is harmless.
  if (IsNameTaken(resource.name))
    return AddResourceError::kNameAlreadyAdded;
  // Every name is checked before the first one is filed, so a rejected record leaves both maps as
  // they were.
  for (const std::string& alias : resource.aliases) {
    if (IsNameTaken(alias))
      return AddResourceError::kNameAlreadyAdded;
  }

  // A repeated alias just overwrites its entry with the same target. The name is copied here and
  // into the stored record, and moved only at the end as the map key.
  for (std::string& alias : resource.aliases)
    aliases_.insert_or_assign(std::move(alias), resource.name);
  StoredResource stored{std::move(content), resource.name,
                        std::move(resource.dependencies), resource.kind,
                        resource.permission};
  resources_.emplace(std::move(resource.name), std::move(stored));
  return std::nullopt;
}

bool ResourceStorage::IsNameTaken(std::string_view name) const {
  return resources_.find(name) != resources_.end() ||
         aliases_.find(name) != aliases_.end();
}

const StoredResource* ResourceStorage::GetResource(
    std::string_view name) const {
  if (auto it = resources_.find(name); it != resources_.end())
    return &it->second;
  if (auto alias = aliases_.find(name); alias != aliases_.end()) {
    // Add files an alias only together with its canonical entry.
    if (auto it = resources_.find(alias->second); it != resources_.end())
      return &it->second;
  }
  return nullptr;
}

PermittedResource ResourceStorage::GetPermittedResource(
    std::string_view name,
    uint8_t allowed_mask) const {
  const StoredResource* resource = GetResource(name);
  if (!resource)
    return {nullptr, ResourceLookupError::kNotFound};
  // What remains after the mask are bits not granted: permission 3 with mask 1 leaves 2, so the
  // lookup is refused.
  if ((resource->permission & ~allowed_mask) != 0)
    return {nullptr, ResourceLookupError::kInsufficientPermission};
  // The error carries no meaning beside a found resource; callers test the pointer first.
  return {resource, ResourceLookupError::kNotFound};
}

std::optional<std::string> ResourceStorage::GetRedirectDataUrl(
    std::string_view name) const {
  const StoredResource* resource = GetResource(name);
  if (!resource || resource->permission != 0)
    return std::nullopt;
  const std::optional<MimeType> type = resource->kind.mime_type();
  if (!type || *type == MimeType::kFnJavascript)
    return std::nullopt;
  const std::string_view type_text = MimeTypeText(*type);
  const std::string& bytes = resource->content.bytes;
  std::string url;
  // Base64 writes 4 characters for each started group of 3 bytes: 4 bytes need (4 + 2) / 3 * 4 =
  // 8.
  url.reserve(kDataUrlScheme.size() + type_text.size() +
              kDataUrlBase64Marker.size() + (bytes.size() + 2) / 3 * 4);
  url.append(kDataUrlScheme).append(type_text).append(kDataUrlBase64Marker);
  internal::EncodeBase64(bytes, &url);
  return url;
}

}  // namespace adblock
