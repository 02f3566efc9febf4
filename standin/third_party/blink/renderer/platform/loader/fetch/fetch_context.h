// What a resource fetcher asks of the document or worker it loads for.
//
// Threading: the owner's thread.
#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_PLATFORM_LOADER_FETCH_FETCH_CONTEXT_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_PLATFORM_LOADER_FETCH_FETCH_CONTEXT_H_

#include <optional>
#include <string>

namespace blink {

class FetchContext {
 public:
  FetchContext() = default;
  FetchContext(const FetchContext&) = delete;
  FetchContext& operator=(const FetchContext&) = delete;
  virtual ~FetchContext() = default;

  // The memory-cache partition of a cross-site subframe's resources; none
  // here and in workers, which share the default partition.
  virtual std::optional<std::string> GetCacheIdentifierIfCrossSiteSubframe() {
    return std::nullopt;
  }
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_PLATFORM_LOADER_FETCH_FETCH_CONTEXT_H_
