/*
 * Picks a request's cache partition from sources asked in a fixed order, where the first answer
 * wins. The embedder's hook is one pointer shared by all fetchers.
 */
#include "third_party/blink/renderer/platform/loader/fetch/resource_fetcher.h"

namespace blink {

namespace {

ResourceFetcher::EmbedderCacheIdentifier g_embedder_cache_identifier = nullptr;

}  // namespace

// static
void ResourceFetcher::SetEmbedderCacheIdentifier(EmbedderCacheIdentifier hook) {
  g_embedder_cache_identifier = hook;
}

std::string ResourceFetcher::GetCacheIdentifier(const GURL& url,
                                                bool skip_service_worker) {
  if (service_worker_identifier_ && !skip_service_worker) {
    return *service_worker_identifier_;
  }
  if (archive_identifier_) {
    return *archive_identifier_;
  }
  // Bundles are tried in the order added, so of two overlapping prefixes the earlier wins, even
  // when the later is longer.
  for (const auto& [prefix, id] : bundles_) {
    if (url.spec().starts_with(prefix)) {
      return id;
    }
  }
  if (g_embedder_cache_identifier) {
    if (std::optional<std::string> id = g_embedder_cache_identifier(*this)) {
      return *id;
    }
  }
  return std::string();
}

}  // namespace blink
