// Pushes the renderer settings (de-AMP for the profile, the Widevine
// opt-in of local state) to the profile's renderer processes: once to each
// process as it launches, and again to every affected process when either
// preference changes. A regular profile's updater also reaches the renderers
// of its off-the-record profiles, which have updaters of their own.
//
//   updater->InitializeRenderer(updater->GetRendererConfiguration(host));
//
// Threading: the UI thread.

#ifndef BROWSER_PELVA_RENDERER_UPDATER_H_
#define BROWSER_PELVA_RENDERER_UPDATER_H_

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"
#include "components/keyed_service/core/keyed_service.h"
#include "components/pelva_renderer_configuration/common/pelva_renderer_configuration.mojom.h"
#include "components/prefs/pref_change_registrar.h"
#include "components/prefs/pref_member.h"
#include "mojo/public/cpp/bindings/associated_remote.h"

class PrefService;
class Profile;

namespace content {
class RenderProcessHost;
}

class PelvaRendererUpdater : public KeyedService {
 public:
  // `profile` and `local_state` outlive the updater.
  PelvaRendererUpdater(Profile* profile, PrefService* local_state);
  ~PelvaRendererUpdater() override;

  // Bound to the renderer's interface when the host has an IPC channel;
  // unbound otherwise.
  mojo::AssociatedRemote<pelva::mojom::PelvaRendererConfiguration>
  GetRendererConfiguration(content::RenderProcessHost* host);
  void InitializeRenderer(
      mojo::AssociatedRemote<pelva::mojom::PelvaRendererConfiguration>*
          configuration);
  void UpdateAllRenderers();

  // The settings as they stand now.
  pelva::mojom::RendererSettingsPtr CurrentSettings() const;

 private:
  Profile* const profile_;
  PrefService* const local_state_;
  PrefChangeRegistrar pref_change_registrar_;
  PrefChangeRegistrar local_state_change_registrar_;
  BooleanPrefMember de_amp_enabled_;
  BooleanPrefMember widevine_enabled_;
};

class PelvaRendererUpdaterFactory : public ProfileKeyedServiceFactory {
 public:
  static PelvaRendererUpdaterFactory* GetInstance();
  // Built on first use; null for the system profile.
  static PelvaRendererUpdater* GetForProfile(Profile* profile);

 private:
  friend class base::NoDestructor<PelvaRendererUpdaterFactory>;
  PelvaRendererUpdaterFactory();
  ~PelvaRendererUpdaterFactory() override;

  // BrowserContextKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

#endif  // BROWSER_PELVA_RENDERER_UPDATER_H_
