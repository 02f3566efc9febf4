/*
 * Keeps one process-wide session factory and makes each context's session on demand. Level queries
 * go through GetVremmingSession, which looks for the stored supplement first, so a session already
 * made stays in use after the factory is changed or uninstalled.
 */
#include "third_party/blink/renderer/core/execution_context/vremming_session.h"

#include <utility>

#include "base/no_destructor.h"

namespace blink {
namespace {

VremmingSessionFactory& Factory() {
  static base::NoDestructor<VremmingSessionFactory> factory;
  return *factory;
}

}  // namespace

void SetVremmingSessionFactory(VremmingSessionFactory factory) {
  Factory() = std::move(factory);
}

VremmingSession* GetVremmingSession(ExecutionContext& context) {
  // The cast holds only while nothing but a VremmingSession is stored under this name.
  if (auto* session = static_cast<VremmingSession*>(
          context.GetSupplement(kVremmingSessionName))) {
    return session;
  }
  if (Factory().is_null()) {
    return nullptr;
  }
  // The raw pointer is taken before the move hands ownership to the context. A factory that
  // returns null fails the CHECK in ProvideSupplement.
  std::unique_ptr<VremmingSession> made = Factory().Run(context);
  VremmingSession* session = made.get();
  context.ProvideSupplement(kVremmingSessionName, std::move(made));
  return session;
}

WebVremmingLevel GetVremmingLevel(ExecutionContext* context,
                                  ContentSettingsType type,
                                  WebVremmingLevel fallback) {
  if (!context) {
    return fallback;
  }
  VremmingSession* session = GetVremmingSession(*context);
  return session ? session->GetLevel(type) : WebVremmingLevel::kOff;
}

bool AllowWebFeature(ExecutionContext* context, ContentSettingsType type) {
  return GetVremmingLevel(context, type, WebVremmingLevel::kOff) !=
         WebVremmingLevel::kMaximum;
}

}  // namespace blink
