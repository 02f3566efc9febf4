#include "content/public/browser/web_ui_config_map.h"

#include <algorithm>
#include <utility>

#include "base/check.h"
#include "base/no_destructor.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace content {

namespace {

std::string Key(std::string_view scheme, std::string_view host) {
  return std::string(scheme) + "://" + std::string(host);
}

}  // namespace

// static
WebUIConfigMap& WebUIConfigMap::GetInstance() {
  static base::NoDestructor<WebUIConfigMap> instance;
  return *instance;
}

WebUIConfigMap::WebUIConfigMap() = default;
WebUIConfigMap::~WebUIConfigMap() = default;

void WebUIConfigMap::AddWebUIConfig(std::unique_ptr<WebUIConfig> config) {
  std::string key = Key(config->scheme(), config->host());
  // A second config for the same key is fatal instead of replacing the first; the searches below
  // rely on keys being unique.
  CHECK(std::none_of(configs_.begin(), configs_.end(),
                     [&](const auto& entry) { return entry.first == key; }))
      << "A WebUI config for " << key << " exists already";
  configs_.emplace_back(std::move(key), std::move(config));
}

std::unique_ptr<WebUIConfig> WebUIConfigMap::RemoveConfig(
    const url::Origin& origin) {
  const std::string key = Key(origin.scheme(), origin.host());
  auto it = std::find_if(configs_.begin(), configs_.end(),
                         [&](const auto& entry) { return entry.first == key; });
  if (it == configs_.end()) {
    return nullptr;
  }
  // Moved out before the erase, which would otherwise destroy the config.
  std::unique_ptr<WebUIConfig> config = std::move(it->second);
  configs_.erase(it);
  return config;
}

WebUIConfig* WebUIConfigMap::GetConfig(BrowserContext* browser_context,
                                       const GURL& url) {
  const std::string key = Key(url.scheme(), url.host());
  for (auto& [origin, config] : configs_) {
    if (origin == key) {
      // A disabled config ends the search with null, as no other entry can have this key.
      return config->IsWebUIEnabled(browser_context) ? config.get() : nullptr;
    }
  }
  return nullptr;
}

std::vector<std::string> WebUIConfigMap::GetOriginsForTesting() const {
  std::vector<std::string> origins;
  for (const auto& entry : configs_) {
    origins.push_back(entry.first);
  }
  return origins;
}

void WebUIConfigMap::ClearForTesting() {
  configs_.clear();
}

}  // namespace content
