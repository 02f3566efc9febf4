/*
 * Connects the engine's session hook to the library's cache. Once InstallVremmingSessions has set
 * the factory, MakeSession builds a session from the context's top-level origin, the renderer's
 * session key and the levels of the nearest suitable content-settings client.
 * PelvaSessionCacheFrom then asks the engine for that session and hands out the cache inside it,
 * so installation has to come first. The level converters translate between the engine's enum and
 * the library's in both directions.
 */
#include "renderer/palisar/vremming_sites/pelva_vremming_session.h"

#include <memory>

#include "base/check.h"
#include "base/functional/bind.h"
#include "third_party/blink/public/web/web_local_frame.h"
#include "third_party/blink/renderer/core/frame/local_dom_window.h"
#include "third_party/blink/renderer/core/workers/worker_global_scope.h"
#include "third_party/blink/renderer/platform/weborigin/scheme_registry.h"
#include "url/url_constants.h"

namespace pelva_palisar {
namespace {

constexpr char kExtensionScheme[] = "chrome-extension";

blink::WebLocalFrame* FrameOf(const blink::LocalDOMWindow& window) {
  return window.GetFrame() ? window.GetFrame() : window.GetDisconnectedFrame();
}

std::unique_ptr<blink::VremmingSession> MakeSession(
    uint64_t session_key,
    blink::ExecutionContext& context) {
  blink::WebContentSettingsClient* client =
      FindContentSettingsClient(&context, /*require_rules=*/true);
  // The source lives on this stack frame, so the pointer passed below is valid only until the
  // function returns: the cache has to ask for its levels during construction and must not keep
  // the pointer.
  std::optional<ClientLevelSource> source;
  if (client) {
    source.emplace(client);
  }
  return std::make_unique<PelvaVremmingSession>(
      PelvaSessionCache::Inputs{.top_origin = TopLevelOriginOf(context),
                                .session_key = session_key,
                                .client = source ? &*source : nullptr});
}

}  // namespace

VremmingLevel ClientLevelSource::GetPelvaVremmingLevel(
    ContentSettingsType type) {
  return ToVremmingLevel(client_->GetPelvaVremmingLevel(type));
}

PelvaVremmingSession::PelvaVremmingSession(
    const PelvaSessionCache::Inputs& inputs)
    : cache_(inputs) {}

PelvaVremmingSession::~PelvaVremmingSession() = default;

blink::WebVremmingLevel PelvaVremmingSession::GetLevel(
    ContentSettingsType type) const {
  return ToWebVremmingLevel(cache_.GetLevel(type));
}

void InstallVremmingSessions(uint64_t session_key) {
  blink::SetVremmingSessionFactory(
      base::BindRepeating(&MakeSession, session_key));
}

PelvaSessionCache& PelvaSessionCacheFrom(blink::ExecutionContext& context) {
  blink::VremmingSession* session = blink::GetVremmingSession(context);
  // CHECK also stops release builds, so a null session never reaches the cast below.
  CHECK(session) << "vremming sessions are not installed";
  // Every session is made by MakeSession.
  return static_cast<PelvaVremmingSession*>(session)->cache();
}

PelvaSessionCache* PelvaSessionCacheFrom(blink::ExecutionContext* context) {
  return context ? &PelvaSessionCacheFrom(*context) : nullptr;
}

std::optional<url::Origin> TopLevelOriginOf(blink::ExecutionContext& context) {
  if (!context.IsWindow()) {
    return context.GetSecurityOrigin();
  }
  blink::WebLocalFrame* frame =
      FrameOf(static_cast<blink::LocalDOMWindow&>(context));
  if (!frame) {
    return std::nullopt;
  }
  // A b.com frame inside an a.com page yields a.com, so both share one key.
  return url::Origin(frame->Top()->GetSecurityOrigin());
}

blink::WebContentSettingsClient* FindContentSettingsClient(
    blink::ExecutionContext* context,
    bool require_rules) {
  if (!context) {
    return nullptr;
  }
  const std::string& scheme = context->GetSecurityOrigin().scheme();
  if (scheme == url::kAboutScheme || scheme == kExtensionScheme ||
      blink::SchemeRegistry::ShouldTreatURLSchemeAsDisplayIsolated(scheme)) {
    return nullptr;
  }
  if (context->IsWindow()) {
    for (blink::WebLocalFrame* frame =
             FrameOf(static_cast<blink::LocalDOMWindow&>(*context));
         frame; frame = frame->Parent()) {
      blink::WebContentSettingsClient* client =
          frame->GetContentSettingsClient();
      // Without require_rules the window's own frame settles the matter, even if its client is
      // null. With it, null clients and clients without rules are passed over and the walk goes on
      // to the parent.
      if (!require_rules || (client && client->HasRendererRules())) {
        return client;
      }
    }
    return nullptr;
  }
  if (context->IsWorkerOrWorkletGlobalScope()) {
    // require_rules has no effect here: a worker has no parent frame to fall back on.
    return static_cast<blink::WorkerGlobalScope*>(context)
        ->GetContentSettingsClient();
  }
  return nullptr;
}

VremmingLevel ToVremmingLevel(blink::WebVremmingLevel level) {
  switch (level) {
    case blink::WebVremmingLevel::kBalanced:
      return VremmingLevel::kBalanced;
    case blink::WebVremmingLevel::kOff:
      return VremmingLevel::kOff;
    case blink::WebVremmingLevel::kMaximum:
      return VremmingLevel::kMaximum;
  }
  // Reached only by a value outside the enumerators. Leaving out a default label lets the compiler
  // warn when a new enumerator isn't handled.
  return VremmingLevel::kOff;
}

blink::WebVremmingLevel ToWebVremmingLevel(VremmingLevel level) {
  switch (level) {
    case VremmingLevel::kBalanced:
      return blink::WebVremmingLevel::kBalanced;
    case VremmingLevel::kOff:
      return blink::WebVremmingLevel::kOff;
    case VremmingLevel::kMaximum:
      return blink::WebVremmingLevel::kMaximum;
  }
  return blink::WebVremmingLevel::kOff;
}

}  // namespace pelva_palisar
