/*
 * Passes the cache partition question to a single hook shared by all frame fetch contexts; with no
 * hook set, the answer is nullopt.
 */
#include "third_party/blink/renderer/core/loader/frame_fetch_context.h"

namespace blink {

namespace {

FrameFetchContext::EmbedderCacheIdentifier g_embedder_cache_identifier =
    nullptr;

}  // namespace

// static
void FrameFetchContext::SetEmbedderCacheIdentifier(
    EmbedderCacheIdentifier hook) {
  g_embedder_cache_identifier = hook;
}

std::optional<std::string>
FrameFetchContext::GetCacheIdentifierIfCrossSiteSubframe() {
  // The hook gets the context itself, non-const, so it can read and update the partition state
  // kept there.
  return g_embedder_cache_identifier ? g_embedder_cache_identifier(*this)
                                     : std::nullopt;
}

}  // namespace blink
