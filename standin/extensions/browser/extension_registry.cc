/*
 * Keeps the extensions of a browser context in four id-keyed sets, one per state, and finds them
 * by id or, for hosted apps, by URL. The registry hangs off the context as user data, made by the
 * first Get() and reused by later calls. Each Add method fills its own set without looking into
 * the others, so a caller that changes an extension's state has to keep the sets disjoint.
 */
#include "extensions/browser/extension_registry.h"

#include <memory>
#include <utility>

#include "content/public/browser/browser_context.h"
#include "url/gurl.h"

namespace extensions {

namespace {

// User data is keyed by the address of this array, not by its characters, so the read and the
// write in Get() must both pass this object.
const char kRegistryKey[] = "extensions::ExtensionRegistry";

}  // namespace

ExtensionSet::ExtensionSet() = default;
ExtensionSet::~ExtensionSet() = default;

bool ExtensionSet::Insert(scoped_refptr<const Extension> extension) {
  // Copied before `extension` is moved from, so the key does not depend on when emplace() consumes
  // its arguments. If the id is taken, the entry already there stays.
  const std::string id = extension->id();
  return extensions_.emplace(id, std::move(extension)).second;
}

bool ExtensionSet::Remove(const std::string& id) {
  return extensions_.erase(id) > 0;
}

// The pointer is borrowed: it is good while the set, or the caller, holds a reference to the
// extension.
const Extension* ExtensionSet::GetByID(const std::string& id) const {
  auto it = extensions_.find(id);
  return it == extensions_.end() ? nullptr : it->second.get();
}

const Extension* ExtensionSet::GetHostedAppByURL(const GURL& url) const {
  for (const auto& [id, extension] : extensions_) {
    if (extension->is_hosted_app() && extension->web_extent().MatchesURL(url)) {
      return extension.get();
    }
  }
  return nullptr;
}

ExtensionRegistry::ExtensionRegistry() = default;
ExtensionRegistry::~ExtensionRegistry() = default;

// static
ExtensionRegistry* ExtensionRegistry::Get(content::BrowserContext* context) {
  auto* registry =
      static_cast<ExtensionRegistry*>(context->GetUserData(kRegistryKey));
  if (!registry) {
    auto owned = std::make_unique<ExtensionRegistry>();
    // Taken before the move below, which leaves `owned` null and makes the context the owner.
    registry = owned.get();
    context->SetUserData(kRegistryKey, std::move(owned));
  }
  return registry;
}

bool ExtensionRegistry::AddEnabled(scoped_refptr<const Extension> extension) {
  return enabled_.Insert(std::move(extension));
}

bool ExtensionRegistry::AddDisabled(scoped_refptr<const Extension> extension) {
  return disabled_.Insert(std::move(extension));
}

bool ExtensionRegistry::AddTerminated(
    scoped_refptr<const Extension> extension) {
  return terminated_.Insert(std::move(extension));
}

bool ExtensionRegistry::AddBlocklisted(
    scoped_refptr<const Extension> extension) {
  return blocklisted_.Insert(std::move(extension));
}

const Extension* ExtensionRegistry::GetInstalledExtension(
    const std::string& id) const {
  // The order decides if an id is in more than one set: the enabled entry is found first.
  for (const ExtensionSet* set :
       {&enabled_, &disabled_, &terminated_, &blocklisted_}) {
    if (const Extension* extension = set->GetByID(id)) {
      return extension;
    }
  }
  return nullptr;
}

}  // namespace extensions
