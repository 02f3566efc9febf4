/*
 * Forwards native theme updates to a profile's extensions as an event. The factory builds one
 * router along with a profile, the router observes the native theme from its constructor on, and
 * an update is broadcast through that profile's EventRouter.
 */
#include "browser/extensions/api/pelva_theme_event_router.h"

#include <memory>

#include "base/values.h"
#include "browser/themes/pelva_dark_mode_utils.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/profiles/profile.h"
#include "extensions/browser/event_router.h"
#include "extensions/browser/event_router_factory.h"

namespace extensions {

PelvaThemeEventRouter::PelvaThemeEventRouter(Profile* profile)
    : profile_(profile) {
  // The scoped observation ends by itself when the router is destroyed, so the destructor has
  // nothing to undo.
  observation_.Observe(ui::NativeTheme::GetInstanceForNativeUi());
}

PelvaThemeEventRouter::~PelvaThemeEventRouter() = default;

void PelvaThemeEventRouter::OnNativeThemeUpdated(
    ui::NativeTheme* observed_theme) {
  base::Value::List args;
  // Uses the active type, not the chosen one, so a "System" choice is reported as the appearance
  // in effect. Whatever is not kDark counts as "Light".
  args.Append(pelva_dark_mode::GetActivePelvaDarkModeType() ==
                      pelva_dark_mode::kDark
                  ? "Dark"
                  : "Light");
  EventRouter* router = EventRouter::Get(profile_);
  // Without an event router there is nobody to broadcast to, so the update is dropped.
  if (!router) {
    return;
  }
  router->BroadcastEvent(std::make_unique<Event>(
      events::PELVA_THEME_ON_PELVA_THEME_TYPE_CHANGED, kOnPelvaThemeTypeChanged,
      std::move(args), profile_));
}

// static
PelvaThemeEventRouterFactory* PelvaThemeEventRouterFactory::GetInstance() {
  // Created on the first call and never destroyed, so no destructor runs at exit.
  static base::NoDestructor<PelvaThemeEventRouterFactory> instance;
  return instance.get();
}

// static
PelvaThemeEventRouter* PelvaThemeEventRouterFactory::GetForBrowserContext(
    content::BrowserContext* context) {
  return static_cast<PelvaThemeEventRouter*>(
      GetInstance()->GetServiceForBrowserContext(context, /*create=*/true));
}

PelvaThemeEventRouterFactory::PelvaThemeEventRouterFactory()
    : ProfileKeyedServiceFactory("PelvaThemeEventRouter") {
  // Declares the dependency so that the profile's EventRouter is shut down after this service, not
  // before it.
  DependsOn(EventRouterFactory::GetInstance());
}

PelvaThemeEventRouterFactory::~PelvaThemeEventRouterFactory() = default;

// A theme change must reach a profile's extensions without anyone having
// asked for its router first.
bool PelvaThemeEventRouterFactory::ServiceIsCreatedWithContext() const {
  return true;
}

// The event tells the browser's choice, kept in local state: without it
// there is nothing to tell.
std::unique_ptr<KeyedService>
PelvaThemeEventRouterFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  // The browser process is tested first, as local_state() is called through it. A null result
  // leaves the profile without a router.
  if (!g_browser_process || !g_browser_process->local_state()) {
    return nullptr;
  }
  return std::make_unique<PelvaThemeEventRouter>(
      Profile::FromBrowserContext(context));
}

}  // namespace extensions
