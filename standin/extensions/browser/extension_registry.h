// The extensions of one browser context, by state. An extension is in one
// set at a time; enabled hosted apps claim the web pages of their extents.
//
//   extensions::ExtensionRegistry* registry =
//       extensions::ExtensionRegistry::Get(profile);
//   if (!registry->GetInstalledExtension(id)) ...
//
// Threading: the UI thread.

#ifndef STANDIN_EXTENSIONS_BROWSER_EXTENSION_REGISTRY_H_
#define STANDIN_EXTENSIONS_BROWSER_EXTENSION_REGISTRY_H_

#include <map>
#include <string>

#include "base/memory/scoped_refptr.h"
#include "base/supports_user_data.h"
#include "extensions/common/extension.h"

class GURL;

namespace content {
class BrowserContext;
}

namespace extensions {

class ExtensionSet {
 public:
  ExtensionSet();
  ExtensionSet(const ExtensionSet&) = delete;
  ExtensionSet& operator=(const ExtensionSet&) = delete;
  ~ExtensionSet();

  // False when one of that id is there already.
  bool Insert(scoped_refptr<const Extension> extension);
  bool Remove(const std::string& id);
  const Extension* GetByID(const std::string& id) const;
  // The first hosted app, by id, whose web extent matches `url`.
  const Extension* GetHostedAppByURL(const GURL& url) const;

 private:
  std::map<std::string, scoped_refptr<const Extension>> extensions_;
};

class ExtensionRegistry : public base::SupportsUserData::Data {
 public:
  ExtensionRegistry();
  ExtensionRegistry(const ExtensionRegistry&) = delete;
  ExtensionRegistry& operator=(const ExtensionRegistry&) = delete;
  ~ExtensionRegistry() override;

  // The context's registry, made on first use; it dies with the context.
  static ExtensionRegistry* Get(content::BrowserContext* context);

  const ExtensionSet& enabled_extensions() const { return enabled_; }
  const ExtensionSet& disabled_extensions() const { return disabled_; }
  const ExtensionSet& terminated_extensions() const { return terminated_; }
  const ExtensionSet& blocklisted_extensions() const { return blocklisted_; }

  bool AddEnabled(scoped_refptr<const Extension> extension);
  bool AddDisabled(scoped_refptr<const Extension> extension);
  bool AddTerminated(scoped_refptr<const Extension> extension);
  bool AddBlocklisted(scoped_refptr<const Extension> extension);

  // The extension of `id` in any of the four sets, or null.
  const Extension* GetInstalledExtension(const std::string& id) const;

 private:
  ExtensionSet enabled_;
  ExtensionSet disabled_;
  ExtensionSet terminated_;
  ExtensionSet blocklisted_;
};

}  // namespace extensions

#endif  // STANDIN_EXTENSIONS_BROWSER_EXTENSION_REGISTRY_H_
