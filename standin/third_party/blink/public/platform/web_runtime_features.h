// The engine's runtime features, switched by the embedder before the engine
// starts. A name the table does not hold changes nothing.
//
//   blink::WebRuntimeFeatures::EnableFeatureFromString("WebNFC", false);
//
// Threading: the renderer's main thread, before any frame exists.

#ifndef THIRD_PARTY_BLINK_PUBLIC_PLATFORM_WEB_RUNTIME_FEATURES_H_
#define THIRD_PARTY_BLINK_PUBLIC_PLATFORM_WEB_RUNTIME_FEATURES_H_

#include <optional>
#include <string>
#include <string_view>

namespace blink {

class WebRuntimeFeatures {
 public:
  WebRuntimeFeatures() = delete;

  static void EnableFeatureFromString(std::string_view name, bool enable);

  // Null for a name the table does not hold.
  static std::optional<bool> IsFeatureEnabledForTesting(std::string_view name);
  // Every feature back to its default.
  static void ResetForTesting();
};

}  // namespace blink

#endif  // THIRD_PARTY_BLINK_PUBLIC_PLATFORM_WEB_RUNTIME_FEATURES_H_
