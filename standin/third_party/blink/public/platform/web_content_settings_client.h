// A frame's answers to the content-settings questions the engine asks while
// a page runs: whether scripts, storage and autoplay are allowed, and the
// embedder's added queries (cosmetic filtering, the reduce-language flag,
// the frame's ephemeral storage origin). Each default is the engine's own
// answer without an embedder.
//
//   frame->SetContentSettingsClient(agent);
//   if (!client->AllowScript(enabled)) client->DidNotAllowScript();
//
// Threading: the frame's main thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_PUBLIC_PLATFORM_WEB_CONTENT_SETTINGS_CLIENT_H_
#define STANDIN_THIRD_PARTY_BLINK_PUBLIC_PLATFORM_WEB_CONTENT_SETTINGS_CLIENT_H_

#include <optional>

#include "components/content_settings/core/common/content_settings_types.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace blink {

// How strongly the embedder protects a web feature from fingerprinting, by
// the values the browser sends.
enum class WebVremmingLevel { kBalanced = 0, kOff = 1, kMaximum = 2 };

class WebContentSettingsClient {
 public:
  enum class StorageType { kLocalStorage, kSessionStorage, kIndexedDB };

  virtual ~WebContentSettingsClient() = default;

  // The embedder's queries.
  virtual bool MayAutoplay(bool play_requested) { return true; }
  virtual bool IsCosmeticFilteringOn() { return false; }
  virtual bool CosmeticFilteringCoversFirstParty() { return false; }
  virtual bool ReduceLanguageEnabled() { return false; }
  // Where the frame's DOM storage lives when it is ephemeral; none for
  // regular storage.
  virtual std::optional<url::Origin> GetEphemeralStorageOriginSync() {
    return std::nullopt;
  }
  // Whether the browser's rules for the frame have arrived.
  virtual bool HasRendererRules() { return false; }
  // The page's fingerprinting protection of the web-compat `type`; none
  // without an embedder.
  virtual WebVremmingLevel GetPelvaVremmingLevel(ContentSettingsType type) {
    return WebVremmingLevel::kOff;
  }

  // The engine's queries.
  virtual bool AllowScript(bool enabled_per_settings) {
    return enabled_per_settings;
  }
  virtual bool AllowScriptFromSource(bool enabled_per_settings,
                                     const GURL& script_url) {
    return enabled_per_settings;
  }
  virtual bool AllowStorageAccessSync(StorageType storage_type) {
    return true;
  }
  // A script the queries refused did not run.
  virtual void DidNotAllowScript() {}
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_PUBLIC_PLATFORM_WEB_CONTENT_SETTINGS_CLIENT_H_
