/*
 * Registers component extensions by parsing their manifests and keeping each in a list with its
 * root directory and id. The resource overload of Add fetches the manifest text and hands it to
 * the string_view overload, which validates it, derives the id from the root directory and appends
 * an entry unless that id is present. An empty string reports failure.
 */
#include "chrome/browser/extensions/component_loader.h"

#include <openssl/sha.h>

#include <utility>

#include "base/json/json_reader.h"
#include "base/logging.h"
#include "ui/base/resource/resource_bundle.h"

namespace extensions {

namespace {

constexpr char kWebStoreManifest[] =
    R"({"manifest_version": 3, "name": "Web Store", "version": "1.0"})";
constexpr char kSessionComponentManifest[] =
    R"({"manifest_version": 3, "name": "Session helper", "version": "1.0"})";

// The finders return null for a missing key and for a value of another type, so a
// "manifest_version" given as the string "3" fails.
bool IsValidManifest(const base::Value::Dict& manifest) {
  return manifest.FindString("name") && manifest.FindString("version") &&
         manifest.FindInt("manifest_version");
}

}  // namespace

ComponentLoader::ComponentLoader(content::BrowserContext* context)
    : context_(context) {}
ComponentLoader::~ComponentLoader() = default;

std::string ComponentLoader::Add(int manifest_resource_id,
                                 const base::FilePath& root_directory) {
  std::optional<std::string_view> contents;
  if (ui::ResourceBundle::HasSharedInstance()) {
    contents = ui::ResourceBundle::GetSharedInstance().GetRawDataResource(
        static_cast<uint16_t>(manifest_resource_id));
  }
  // Also taken when no shared bundle exists, as `contents` then stays unset.
  if (!contents) {
    LOG(ERROR) << "Missing manifest resource " << manifest_resource_id;
    return std::string();
  }
  return Add(*contents, root_directory);
}

std::string ComponentLoader::Add(std::string_view manifest_contents,
                                 const base::FilePath& root_directory) {
  std::optional<base::Value::Dict> manifest =
      base::JSONReader::ReadDict(manifest_contents);
  if (!manifest || !IsValidManifest(*manifest)) {
    LOG(ERROR) << "Failed to parse extension manifest.";
    return std::string();
  }
  std::string id = GenerateId(root_directory);
  // The id depends on the root directory alone, so a second manifest for the same root is dropped
  // and the first one stays, while the caller gets the same id.
  if (Exists(id)) {
    return id;
  }
  component_extensions_.push_back(
      {std::move(*manifest), root_directory, id});
  return id;
}

void ComponentLoader::AddDefaultComponentExtensions(
    bool skip_session_components) {
  Add(std::string_view(kWebStoreManifest), base::FilePath(kWebStoreRoot));
  if (!skip_session_components) {
    Add(std::string_view(kSessionComponentManifest),
        base::FilePath(kSessionComponentRoot));
  }
}

bool ComponentLoader::Exists(const std::string& id) const {
  for (const ComponentExtensionInfo& info : component_extensions_) {
    if (info.extension_id == id) {
      return true;
    }
  }
  return false;
}

// static
std::string ComponentLoader::GenerateId(const base::FilePath& root_directory) {
  // 32 letters a-p, one per nibble of the first half of the path's hash.
  unsigned char hash[SHA256_DIGEST_LENGTH];
  // The path is hashed as written, so two spellings of one directory give different ids.
  const std::string& path = root_directory.value();
  SHA256(reinterpret_cast<const unsigned char*>(path.data()), path.size(),
         hash);
  std::string id;
  for (int i = 0; i < 16; ++i) {
    // The high nibble comes first: a byte of 0x3F gives 3 and 15, hence "dp".
    id.push_back(static_cast<char>('a' + (hash[i] >> 4)));
    id.push_back(static_cast<char>('a' + (hash[i] & 0xF)));
  }
  return id;
}

}  // namespace extensions
