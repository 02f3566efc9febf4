// ResourceStorage: the decoded resources of one resource list, found by
// canonical name or alias. Built once from the list's JSON text and never
// changed afterwards; the engine handle and the engine share it through
// `SharedResourceStorage`, whose count is atomic.
//
//   auto storage = ResourceStorage::FromJson(json_text);
//   if (!storage) return false;  // storage.error() says why
//   std::optional<std::string> url = storage->GetRedirectDataUrl("noop.js");
//
// Immutable once built: lookups need no lock and may run on any thread.
// Movable, not copyable (it owns every content, and copies are never needed).

#ifndef COMPONENTS_ADBLOCK_ENGINE_RESOURCES_RESOURCE_STORAGE_H_
#define COMPONENTS_ADBLOCK_ENGINE_RESOURCES_RESOURCE_STORAGE_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "components/adblock_engine/resources/resource.h"

namespace adblock {

class ResourceStorage;
class ResourceStorageResult;

// The engine's resource provider and the handle's reference: both point to the
// same immutable storage; the last one to let go frees it.
using SharedResourceStorage = std::shared_ptr<const ResourceStorage>;

// Why GetPermittedResource found nothing usable.
enum class ResourceLookupError : uint8_t {
  kNotFound,
  kInsufficientPermission,
};

// A found resource, or why there is none. `resource` points into the storage
// and lives as long as it.
struct PermittedResource {
  const StoredResource* resource = nullptr;
  ResourceLookupError error = ResourceLookupError::kNotFound;  // when null
};

class ResourceStorage {
 public:
  ResourceStorage();
  ResourceStorage(ResourceStorage&&);
  ResourceStorage& operator=(ResourceStorage&&);
  ResourceStorage(const ResourceStorage&) = delete;
  ResourceStorage& operator=(const ResourceStorage&) = delete;
  ~ResourceStorage();

  // Reads a resource list: a JSON array of records, each an object with the
  // keys "name", "aliases", "kind", "content", "dependencies", "permission",
  // or an array of those values in that order. A text that is not valid
  // UTF-8, not one JSON array, or has a record that breaks the key rules is
  // refused whole. Records are then added in order; one that `Add` rejects is
  // left out silently and the rest still count. O(size of the text).
  static ResourceStorageResult FromJson(std::string_view text);

  // A new empty storage, for an engine that has not been given resources.
  static SharedResourceStorage NewEmpty();

  // Decodes one record and files it under its name and aliases. On failure
  // the storage is unchanged. The first record to claim a name, as name or
  // alias, keeps it.
  [[nodiscard]] std::optional<AddResourceError> Add(Resource resource);

  // By canonical name, then by alias; exact byte comparison. The result
  // points into the storage (instead of being a copy) and lives as long as
  // it; its `name` is the canonical name. O(1) expected; allocates nothing.
  const StoredResource* GetResource(std::string_view name) const;

  // GetResource, then the permission rule: every bit of the resource's
  // permission must be in `allowed_mask` (the mask of the lists the asking
  // rules came from).
  PermittedResource GetPermittedResource(std::string_view name,
                                         uint8_t allowed_mask) const;

  // What a redirect to `name` serves: "data:", the MIME type's text,
  // ";base64," and the content in padded base64. Nothing unless the resource
  // exists, is a MIME type other than "fn/javascript" (templates and function
  // libraries are not files), and has permission 0: no list's mask opens a
  // permissioned resource to redirects. O(content size); allocates the URL.
  std::optional<std::string> GetRedirectDataUrl(std::string_view name) const;

  size_t size() const { return resources_.size(); }

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>()(text);
    }
  };
  template <typename V>
  using TextMap = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;

  bool IsNameTaken(std::string_view name) const;

  TextMap<StoredResource> resources_;  // canonical name -> resource
  TextMap<std::string> aliases_;       // alias -> canonical name
};

// A storage, or why the resource list was refused.
class [[nodiscard]] ResourceStorageResult {
 public:
  ResourceStorageResult(ResourceStorage storage)  // NOLINT: implicit
      : state_(std::move(storage)) {}
  ResourceStorageResult(ResourceListError error)  // NOLINT: implicit
      : state_(std::move(error)) {}

  bool has_value() const {
    return std::holds_alternative<ResourceStorage>(state_);
  }
  explicit operator bool() const { return has_value(); }
  // REQUIRES (these four): has_value().
  ResourceStorage& value() & { return std::get<ResourceStorage>(state_); }
  ResourceStorage&& value() && {
    return std::get<ResourceStorage>(std::move(state_));
  }
  ResourceStorage& operator*() & { return value(); }
  ResourceStorage* operator->() { return &value(); }
  // REQUIRES: !has_value().
  const ResourceListError& error() const {
    return std::get<ResourceListError>(state_);
  }

 private:
  std::variant<ResourceStorage, ResourceListError> state_;
};

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_RESOURCES_RESOURCE_STORAGE_H_
