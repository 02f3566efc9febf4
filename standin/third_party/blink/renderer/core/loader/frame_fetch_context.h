// The fetch context of a frame's document. Its answer for the memory-cache
// partition is the embedder's, which may keep a one-entry cache in the
// context: the top-level origin it last used and the identifier computed
// for it, also the answer once the context is detached.
//
//   blink::FrameFetchContext context(&frame);
//   context.GetCacheIdentifierIfCrossSiteSubframe();
//
// Threading: the document's thread. The frame outlives the context until
// Detach().
#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_LOADER_FRAME_FETCH_CONTEXT_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_LOADER_FRAME_FETCH_CONTEXT_H_

#include <optional>
#include <string>

#include "base/memory/scoped_refptr.h"
#include "third_party/blink/renderer/core/frame/frame.h"
#include "third_party/blink/renderer/platform/loader/fetch/fetch_context.h"

namespace blink {

class FrameFetchContext : public FetchContext {
 public:
  // The embedder's memory-cache partition state of the context.
  struct CachePartitionState {
    scoped_refptr<const SecurityOrigin> top_level_origin;
    std::optional<std::string> identifier;
  };
  using EmbedderCacheIdentifier =
      std::optional<std::string> (*)(FrameFetchContext& context);
  static void SetEmbedderCacheIdentifier(EmbedderCacheIdentifier hook);

  // `frame` must outlive the context until Detach().
  explicit FrameFetchContext(Frame* frame) : frame_(frame) {}

  // The document went away.
  void Detach() { frame_ = nullptr; }
  bool IsDetached() const { return !frame_; }
  // REQUIRES: !IsDetached().
  Frame& GetFrame() const { return *frame_; }
  CachePartitionState& cache_partition_state() {
    return cache_partition_state_;
  }

  // FetchContext:
  std::optional<std::string> GetCacheIdentifierIfCrossSiteSubframe() override;

 private:
  Frame* frame_;
  CachePartitionState cache_partition_state_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_LOADER_FRAME_FETCH_CONTEXT_H_
