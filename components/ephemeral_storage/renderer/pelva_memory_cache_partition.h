// Blink's memory cache split by top-level site: a cross-site subframe's
// resources are cached under the top-level page's registrable domain (its
// host where it has none), so that a frame cannot learn from cache hits
// what the same frame loaded under another site. Same-site frames, main
// frames and workers keep the default partition.
//
//   InstallPelvaMemoryCachePartition();
//   fetcher.GetCacheIdentifier(url, false);  // "a.example" under a.example
//
// Threading: the document's thread; the cache lives in the fetch context.

#ifndef COMPONENTS_EPHEMERAL_STORAGE_RENDERER_PELVA_MEMORY_CACHE_PARTITION_H_
#define COMPONENTS_EPHEMERAL_STORAGE_RENDERER_PELVA_MEMORY_CACHE_PARTITION_H_

#include <optional>
#include <string>

namespace blink {
class FrameFetchContext;
}

namespace ephemeral_storage {

// Installs the partition into the renderer's loader. Installing again is a
// no-op.
void InstallPelvaMemoryCachePartition();

// The identifier of a frame's context: none for a same-site frame, else the
// top-level origin's site without scheme; the last answer once detached.
std::optional<std::string> GetCacheIdentifierIfCrossSiteSubframe(
    blink::FrameFetchContext& context);

}  // namespace ephemeral_storage

#endif  // COMPONENTS_EPHEMERAL_STORAGE_RENDERER_PELVA_MEMORY_CACHE_PARTITION_H_
