// The embedder's fingerprinting protection of one execution context, as the
// engine's changed functions reach it. The embedder installs a factory at
// start-up; a context's session is made on its first need and kept as the
// context's supplement until the context goes. Each family of changed
// functions has its own hooks, which take the session the factory made.
//
//   blink::SetVremmingSessionFactory(base::BindRepeating(&MakeSession));
//   if (!blink::AllowWebFeature(context,
//                               ContentSettingsType::PELVA_WEBCOMPAT_CANVAS))
//     return false;
//
// Without a factory every level reads off: the platform's own values.
// Threading: the context's thread; install the factory before pages run.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_EXECUTION_CONTEXT_VREMMING_SESSION_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_EXECUTION_CONTEXT_VREMMING_SESSION_H_

#include <memory>

#include "base/functional/callback.h"
#include "components/content_settings/core/common/content_settings_types.h"
#include "third_party/blink/public/platform/web_content_settings_client.h"
#include "third_party/blink/renderer/core/execution_context/execution_context.h"

namespace blink {

// The supplement's name.
inline constexpr char kVremmingSessionName[] = "PelvaSessionCache";

class VremmingSession : public ExecutionContext::Supplement {
 public:
  // The page's level for the web-compat `type`.
  virtual WebVremmingLevel GetLevel(ContentSettingsType type) const = 0;
};

using VremmingSessionFactory =
    base::RepeatingCallback<std::unique_ptr<VremmingSession>(
        ExecutionContext& context)>;
// A null factory uninstalls.
void SetVremmingSessionFactory(VremmingSessionFactory factory);

// The context's session, made on first call; null without a factory.
VremmingSession* GetVremmingSession(ExecutionContext& context);

// `fallback` for a null context; off without a factory.
WebVremmingLevel GetVremmingLevel(ExecutionContext* context,
                                  ContentSettingsType type,
                                  WebVremmingLevel fallback);
// False only at the maximum level; true for a null context.
bool AllowWebFeature(ExecutionContext* context, ContentSettingsType type);

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_EXECUTION_CONTEXT_VREMMING_SESSION_H_
