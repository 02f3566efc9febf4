// The extensions built into the browser: each is a manifest (a resource of
// the resource pack, or text) and a root directory relative to the
// browser's resources. The default set is added when a profile's extension
// system starts; an embedder's subclass adds its own after the platform's.
//
//   extensions::ComponentLoader loader(profile);
//   loader.AddDefaultComponentExtensions(/*skip_session_components=*/false);
//   loader.Exists(id);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_EXTENSIONS_COMPONENT_LOADER_H_
#define STANDIN_CHROME_BROWSER_EXTENSIONS_COMPONENT_LOADER_H_

#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/values.h"

namespace content {
class BrowserContext;
}

namespace extensions {

class ComponentLoader {
 public:
  struct ComponentExtensionInfo {
    base::Value::Dict manifest;
    base::FilePath root_directory;
    std::string extension_id;
  };

  // The platform's defaults' roots.
  static constexpr char kWebStoreRoot[] = "web_store";
  static constexpr char kSessionComponentRoot[] = "session_helper";

  // `context` (may be null) outlives the loader.
  explicit ComponentLoader(content::BrowserContext* context);
  ComponentLoader(const ComponentLoader&) = delete;
  ComponentLoader& operator=(const ComponentLoader&) = delete;
  virtual ~ComponentLoader();

  // The extension whose manifest is resource `manifest_resource_id` of the
  // shared resource bundle. Its id, or empty (logged) when the resource is
  // absent or is not a valid manifest.
  std::string Add(int manifest_resource_id,
                  const base::FilePath& root_directory);
  std::string Add(std::string_view manifest_contents,
                  const base::FilePath& root_directory);

  // The platform's built-in set; session components only unless skipped.
  virtual void AddDefaultComponentExtensions(bool skip_session_components);

  bool Exists(const std::string& id) const;
  const std::vector<ComponentExtensionInfo>& registered_extensions() const {
    return component_extensions_;
  }

  // The id the browser gives the extension rooted at `root_directory`.
  static std::string GenerateId(const base::FilePath& root_directory);

 protected:
  content::BrowserContext* context() const { return context_; }

 private:
  content::BrowserContext* const context_;
  std::vector<ComponentExtensionInfo> component_extensions_;
};

}  // namespace extensions

#endif  // STANDIN_CHROME_BROWSER_EXTENSIONS_COMPONENT_LOADER_H_
