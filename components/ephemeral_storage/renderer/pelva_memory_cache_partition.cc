/*
 * Computes the cache identifier that Blink's loader asks for through two installed function
 * pointers. The fetcher's hook checks the feature and detachment, then asks its context, and the
 * frame context's hook compares the frame with its top. The last answer is kept in the context's
 * partition state, which serves repeated calls and calls after detachment.
 */
#include "components/ephemeral_storage/renderer/pelva_memory_cache_partition.h"

#include "base/feature_list.h"
#include "components/pelva_palisar/core/common/features.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "net/base/schemeful_site.h"
#include "third_party/blink/renderer/core/frame/frame.h"
#include "third_party/blink/renderer/core/loader/frame_fetch_context.h"
#include "third_party/blink/renderer/platform/loader/fetch/fetch_context.h"
#include "third_party/blink/renderer/platform/loader/fetch/resource_fetcher.h"

namespace ephemeral_storage {

namespace {

std::optional<std::string> GetFetcherCacheIdentifier(
    blink::ResourceFetcher& fetcher) {
  if (!base::FeatureList::IsEnabled(
          blink::features::kPartitionBlinkMemoryCache) ||
      fetcher.IsDetached()) {
    return std::nullopt;
  }
  return fetcher.Context().GetCacheIdentifierIfCrossSiteSubframe();
}

}  // namespace

void InstallPelvaMemoryCachePartition() {
  blink::ResourceFetcher::SetEmbedderCacheIdentifier(
      &GetFetcherCacheIdentifier);
  blink::FrameFetchContext::SetEmbedderCacheIdentifier(
      &GetCacheIdentifierIfCrossSiteSubframe);
}

std::optional<std::string> GetCacheIdentifierIfCrossSiteSubframe(
    blink::FrameFetchContext& context) {
  blink::FrameFetchContext::CachePartitionState& state =
      context.cache_partition_state();
  // Must come first: the frame is not touched once the context is detached.
  if (context.IsDetached()) {
    return state.identifier;
  }
  blink::Frame& frame = context.GetFrame();
  blink::Frame* top = frame.Top();
  const blink::SecurityOrigin* top_origin = top->GetSecurityOrigin();
  const blink::SecurityOrigin* frame_origin = frame.GetSecurityOrigin();
  if (!top_origin ||
      (frame_origin && net::SchemefulSite(frame_origin->ToUrlOrigin()) ==
                           net::SchemefulSite(top_origin->ToUrlOrigin()))) {
    // Clearing both fields makes a later detach repeat the same-site answer, not an older
    // identifier.
    state.top_level_origin = nullptr;
    state.identifier = std::nullopt;
    return std::nullopt;
  }
  // Compares pointers, so a new origin object on the top frame forces a new computation.
  if (state.top_level_origin.get() == top_origin) {
    return state.identifier;
  }
  state.top_level_origin = top_origin;
  const url::Origin& origin = top_origin->ToUrlOrigin();
  std::string identifier =
      net::registry_controlled_domains::GetDomainAndRegistry(
          origin, net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES);
  if (identifier.empty() && !origin.opaque()) {
    identifier = origin.host();
  }
  state.identifier = identifier.empty()
                         ? std::nullopt
                         : std::optional<std::string>(identifier);
  return state.identifier;
}

}  // namespace ephemeral_storage
