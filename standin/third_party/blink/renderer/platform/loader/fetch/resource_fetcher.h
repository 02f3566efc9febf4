// The loader of one document's or worker's resources, here only as far as
// it picks the memory-cache partition of a request: a controlling service
// worker's, an archive's or a matching bundle's identifier, else the
// embedder's answer, else the default partition (the empty string).
//
//   blink::ResourceFetcher fetcher(&context);
//   fetcher.GetCacheIdentifier(url, /*skip_service_worker=*/false);
//
// Threading: the owner's thread. The context outlives the fetcher until
// ClearContext().
#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_PLATFORM_LOADER_FETCH_RESOURCE_FETCHER_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_PLATFORM_LOADER_FETCH_RESOURCE_FETCHER_H_

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "url/gurl.h"

namespace blink {

class FetchContext;

class ResourceFetcher {
 public:
  // The embedder's partition for what no worker, archive or bundle claims;
  // none for the default.
  using EmbedderCacheIdentifier =
      std::optional<std::string> (*)(ResourceFetcher& fetcher);
  static void SetEmbedderCacheIdentifier(EmbedderCacheIdentifier hook);

  explicit ResourceFetcher(FetchContext* context) : context_(context) {}
  ResourceFetcher(const ResourceFetcher&) = delete;
  ResourceFetcher& operator=(const ResourceFetcher&) = delete;

  void set_service_worker_identifier(std::optional<std::string> id) {
    service_worker_identifier_ = std::move(id);
  }
  void set_archive_identifier(std::optional<std::string> id) {
    archive_identifier_ = std::move(id);
  }
  // Resources whose URL starts with `prefix` come from the bundle `id`.
  void AddSubresourceBundle(std::string prefix, std::string id) {
    bundles_.emplace_back(std::move(prefix), std::move(id));
  }
  // The document or worker went away: the fetcher is detached.
  void ClearContext() { context_ = nullptr; }
  bool IsDetached() const { return !context_; }
  // REQUIRES: !IsDetached().
  FetchContext& Context() const { return *context_; }

  std::string GetCacheIdentifier(const GURL& url, bool skip_service_worker);

 private:
  FetchContext* context_;
  std::optional<std::string> service_worker_identifier_;
  std::optional<std::string> archive_identifier_;
  std::vector<std::pair<std::string, std::string>> bundles_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_PLATFORM_LOADER_FETCH_RESOURCE_FETCHER_H_
