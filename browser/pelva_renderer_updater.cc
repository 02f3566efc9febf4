/*
 * Combines two preference values into one settings struct and delivers it to renderer processes
 * over their IPC channels. A change to either preference runs UpdateAllRenderers, which picks the
 * hosts belonging to the profile, gathers their bound remotes and sends through
 * InitializeRenderer, the same step that serves a single launching process. The settings are
 * computed anew for each send, so both values travel together and reflect the moment of sending.
 * The factory ties one updater to each regular or incognito profile, and they share the browser's
 * local state.
 */
#include "browser/pelva_renderer_updater.h"

#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/profiles/profile.h"
#include "components/constants/pref_names.h"
#include "components/de_amp/common/features.h"
#include "content/public/browser/render_process_host.h"
#include "ipc/ipc_channel_proxy.h"

PelvaRendererUpdater::PelvaRendererUpdater(Profile* profile,
                                           PrefService* local_state)
    : profile_(profile), local_state_(local_state) {
  PrefService* prefs = profile_->GetPrefs();
  // The member starts observing before the registrar adds its callback for the same preference.
  // Observers are told in order of registration, so the cached value is already new when
  // UpdateAllRenderers reads it. The Widevine pair below keeps the same order.
  de_amp_enabled_.Init(kDeAmpPrefEnabled, prefs);
  pref_change_registrar_.Init(prefs);
  pref_change_registrar_.Add(
      kDeAmpPrefEnabled,
      base::BindRepeating(&PelvaRendererUpdater::UpdateAllRenderers,
                          base::Unretained(this)));
  widevine_enabled_.Init(kWidevineOptedIn, local_state_);
  local_state_change_registrar_.Init(local_state_);
  local_state_change_registrar_.Add(
      kWidevineOptedIn,
      base::BindRepeating(&PelvaRendererUpdater::UpdateAllRenderers,
                          base::Unretained(this)));
}

PelvaRendererUpdater::~PelvaRendererUpdater() = default;

mojo::AssociatedRemote<pelva::mojom::PelvaRendererConfiguration>
PelvaRendererUpdater::GetRendererConfiguration(
    content::RenderProcessHost* host) {
  mojo::AssociatedRemote<pelva::mojom::PelvaRendererConfiguration> remote;
  // An associated interface shares the channel's pipe, so ApplySettings keeps its order relative
  // to other messages on that channel.
  if (IPC::ChannelProxy* channel = host->GetChannel()) {
    channel->GetRemoteAssociatedInterface(&remote);
  }
  return remote;
}

void PelvaRendererUpdater::InitializeRenderer(
    mojo::AssociatedRemote<pelva::mojom::PelvaRendererConfiguration>*
        configuration) {
  // Calling through an unbound remote would crash, so a host without a channel is skipped here.
  if (configuration->is_bound()) {
    (*configuration)->ApplySettings(CurrentSettings());
  }
}

void PelvaRendererUpdater::UpdateAllRenderers() {
  std::vector<
      mojo::AssociatedRemote<pelva::mojom::PelvaRendererConfiguration>>
      remotes;
  for (auto it = content::RenderProcessHost::AllHostsIterator(); !it.IsAtEnd();
       it.Advance()) {
    content::RenderProcessHost* host = it.GetCurrentValue();
    Profile* host_profile =
        Profile::FromBrowserContext(host->GetBrowserContext());
    // A regular profile is its own original profile, so the second test only adds its
    // off-the-record hosts. The relation is one-way: an off-the-record updater matches its own
    // hosts and not those of the parent.
    if (host_profile != profile_ &&
        host_profile->GetOriginalProfile() != profile_) {
      continue;
    }
    auto remote = GetRendererConfiguration(host);
    if (remote.is_bound()) {
      remotes.push_back(std::move(remote));
    }
  }
  for (auto& remote : remotes) {
    InitializeRenderer(&remote);
  }
}

pelva::mojom::RendererSettingsPtr PelvaRendererUpdater::CurrentSettings()
    const {
  auto settings = std::make_unique<pelva::mojom::RendererSettings>();
  // The preference is not read while the feature is off.
  settings->de_amp =
      base::FeatureList::IsEnabled(de_amp::features::kPelvaDeAMP) &&
      *de_amp_enabled_;
  settings->widevine = *widevine_enabled_;
  return settings;
}

// static
PelvaRendererUpdaterFactory* PelvaRendererUpdaterFactory::GetInstance() {
  static base::NoDestructor<PelvaRendererUpdaterFactory> instance;
  return instance.get();
}

// static
PelvaRendererUpdater* PelvaRendererUpdaterFactory::GetForProfile(
    Profile* profile) {
  // The cast holds because BuildServiceInstanceForBrowserContext creates nothing but
  // PelvaRendererUpdater objects.
  return static_cast<PelvaRendererUpdater*>(
      GetInstance()->GetServiceForBrowserContext(profile, /*create=*/true));
}

PelvaRendererUpdaterFactory::PelvaRendererUpdaterFactory()
    : ProfileKeyedServiceFactory(
          "PelvaRendererUpdater",
          ProfileSelections::BuildForRegularAndIncognito()) {}

PelvaRendererUpdaterFactory::~PelvaRendererUpdaterFactory() = default;

std::unique_ptr<KeyedService>
PelvaRendererUpdaterFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  return std::make_unique<PelvaRendererUpdater>(
      Profile::FromBrowserContext(context), g_browser_process->local_state());
}
