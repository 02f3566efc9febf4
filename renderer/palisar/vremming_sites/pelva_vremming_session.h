// The system's side of the engine's fingerprinting-protection hook: each
// execution context gets a PelvaSessionCache made from the context's top
// page and content-settings client, kept by the context as its session, and
// the engine's changed functions reach the cache through it.
//
//   pelva_palisar::InstallVremmingSessions(pelva_palisar::RendererSessionKey());
//   PelvaSessionCache& cache = pelva_palisar::PelvaSessionCacheFrom(*context);
//
// Threading: a session is made and used on its context's thread; install
// before any page runs.

#ifndef RENDERER_PALISAR_VREMMING_SITES_PELVA_VREMMING_SESSION_H_
#define RENDERER_PALISAR_VREMMING_SITES_PELVA_VREMMING_SESSION_H_

#include <stdint.h>

#include <optional>

#include "components/content_settings/core/common/content_settings_types.h"
#include "renderer/palisar/vremming/pelva_session_cache.h"
#include "third_party/blink/public/platform/web_content_settings_client.h"
#include "third_party/blink/renderer/core/execution_context/execution_context.h"
#include "third_party/blink/renderer/core/execution_context/vremming_session.h"
#include "url/origin.h"

namespace pelva_palisar {

// An engine content-settings client as the library asks it for levels.
class ClientLevelSource : public VremmingLevelSource {
 public:
  explicit ClientLevelSource(blink::WebContentSettingsClient* client)
      : client_(client) {}
  VremmingLevel GetPelvaVremmingLevel(ContentSettingsType type) override;

 private:
  blink::WebContentSettingsClient* const client_;
};

class PelvaVremmingSession : public blink::VremmingSession {
 public:
  explicit PelvaVremmingSession(const PelvaSessionCache::Inputs& inputs);
  ~PelvaVremmingSession() override;

  PelvaSessionCache& cache() { return cache_; }

  // blink::VremmingSession:
  blink::WebVremmingLevel GetLevel(ContentSettingsType type) const override;

 private:
  PelvaSessionCache cache_;
};

// Makes every context's session with `session_key` from now on.
void InstallVremmingSessions(uint64_t session_key);

// The context's cache, made on first call.
// REQUIRES: the sessions are installed.
PelvaSessionCache& PelvaSessionCacheFrom(blink::ExecutionContext& context);
// The same for a context that may be null.
PelvaSessionCache* PelvaSessionCacheFrom(blink::ExecutionContext* context);

// The top page's origin of a window (through the frame it was detached
// from, when gone), a worker's own origin; none for a window without any
// frame.
std::optional<url::Origin> TopLevelOriginOf(blink::ExecutionContext& context);

// The client that answers the levels of `context`: a window's nearest
// frame in this renderer (itself or a local ancestor) whose client has its
// rules (any client, without `require_rules`), a worker's own. None for a
// null context and on internal and extension pages, where protection never
// applies.
blink::WebContentSettingsClient* FindContentSettingsClient(
    blink::ExecutionContext* context,
    bool require_rules);

VremmingLevel ToVremmingLevel(blink::WebVremmingLevel level);
blink::WebVremmingLevel ToWebVremmingLevel(VremmingLevel level);

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_SITES_PELVA_VREMMING_SESSION_H_
