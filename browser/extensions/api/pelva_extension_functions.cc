/*
 * Connects the extension functions, the theme event router and the token web flow to the platform
 * in a single call.
 */
#include "browser/extensions/api/pelva_extension_functions.h"

#include "browser/extensions/api/identity/pelva_auth_token_web_flow.h"
#include "browser/extensions/api/pelva_palisar_api.h"
#include "browser/extensions/api/pelva_theme_api.h"
#include "browser/extensions/api/pelva_theme_event_router.h"
#include "chrome/browser/extensions/api/identity/identity_get_auth_token_function.h"
#include "extensions/browser/extension_function.h"

namespace extensions {

void RegisterPelvaExtensionFunctions() {
  ExtensionFunctionRegistry& registry = ExtensionFunctionRegistry::GetInstance();
  // The registry finds a function by the name in its DECLARE_EXTENSION_FUNCTION, such as
  // "pelvaPalisar.addSiteCosmeticFilter".
  registry.RegisterFunction<api::PelvaPalisarAddSiteCosmeticFilterFunction>();
  registry.RegisterFunction<api::PelvaPalisarOpenFilterManagementPageFunction>();
  registry.RegisterFunction<api::PelvaThemeSetPelvaThemeTypeFunction>();
  registry.RegisterFunction<api::PelvaThemeGetPelvaThemeListFunction>();
  registry.RegisterFunction<api::PelvaThemeGetPelvaThemeTypeFunction>();
  // The "pelvaTheme" events: each profile made from now on gets its router.
  PelvaThemeEventRouterFactory::GetInstance();
  // Lets identity.getAuthToken pass a request its cache cannot answer to the web flow; a cached
  // token is returned without opening a window.
  IdentityGetAuthTokenFunction::SetEmbedderMintStep(
      &PelvaAuthTokenWebFlow::StartForMintRequest);
}

}  // namespace extensions
