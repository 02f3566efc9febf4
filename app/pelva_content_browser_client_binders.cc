// The interface binders of PelvaContentBrowserClient, by the platform's
// operation that asks for them.

#include "app/pelva_content_browser_client.h"

#include <memory>
#include <string>
#include <utility>

#include "base/feature_list.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "browser/geolocation/pelva_geolocation_permission_tab_helper.h"
#include "browser/pelva_browser_process.h"
#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"
#include "browser/ui/commands/commands.mojom.h"
#include "browser/ui/commands/features.h"
#include "browser/ui/webui/new_tab_page/pelva_new_tab_ui.h"
#include "browser/ui/webui/new_tab_page/pelva_private_new_tab_ui.h"
#include "browser/ui/webui/pelva_palisar_panel/palisar_panel_ui.h"
#include "browser/ui/webui/settings/pelva_settings_ui.h"
#include "browser/widevine/pelva_drm_tab_helper.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "components/cosmetic_filters/browser/cosmetic_filters_resources.h"
#include "components/cosmetic_filters/common/cosmetic_filters.mojom.h"
#include "components/omnibox/browser/searchbox.mojom.h"
#include "components/pelva_drm/common/pelva_drm.mojom.h"
#include "components/pelva_new_tab_ui/features.h"
#include "components/pelva_new_tab_ui/pelva_new_tab_page.mojom.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/pelva_palisar/core/common/pelva_palisar.mojom.h"
#include "components/pelva_private_new_tab_ui/common/pelva_private_new_tab.mojom.h"
#include "components/pelva_search/browser/pelva_search_default_host.h"
#include "components/pelva_search/browser/pelva_search_fallback_host.h"
#include "components/pelva_search/common/features.h"
#include "components/pelva_search/common/pelva_search_default.mojom.h"
#include "components/pelva_search/common/pelva_search_fallback.mojom.h"
#include "components/pelva_search/common/pelva_search_utils.h"
#include "components/permissions/common/pelva_geolocation_permission.mojom.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/service_worker_version_base_info.h"
#include "content/public/browser/storage_partition.h"
#include "content/public/browser/web_ui_browser_interface_broker_registry.h"
#include "content/public/browser/web_ui_controller_interface_binder.h"
#include "mojo/public/cpp/bindings/binder_map.h"
#include "mojo/public/cpp/bindings/pending_associated_receiver.h"
#include "mojo/public/cpp/bindings/self_owned_receiver.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"

namespace {

// Every call over the pipe is answered on the ad-block task runner, where
// the engines live. FROM_HERE names this function for task tracing.
void BindCosmeticFiltersResources(
    content::RenderFrameHost* render_frame_host,
    mojo::PendingReceiver<cosmetic_filters::mojom::CosmeticFiltersResources>
        receiver) {
  // A null service, here because there is no browser process, leads to the early return below: the
  // receiver is destroyed unbound, its pipe closes, and the page sees a disconnect rather than an
  // error report.
  pelva_palisar::AdBlockService* service =
      g_pelva_browser_process ? g_pelva_browser_process->ad_block_service()
                              : nullptr;
  if (!service) {
    return;
  }
  // Both the resources object and the binding are made on the ad-block runner, since a Mojo
  // receiver is served on the sequence that binds it; binding here would answer the calls on this
  // thread instead. Calls the page sends before the task runs wait in the pipe. The task holds
  // only a raw pointer to the service, so the service must outlast what is posted to its runner.
  service->GetTaskRunner()->PostTask(
      FROM_HERE,
      base::BindOnce(
          [](pelva_palisar::AdBlockService* service,
             mojo::PendingReceiver<
                 cosmetic_filters::mojom::CosmeticFiltersResources> receiver) {
            // The pipe owns the object, which is deleted when the page's end goes away, so no list
            // of live bindings is kept here.
            mojo::MakeSelfOwnedReceiver(
                std::make_unique<
                    cosmetic_filters::CosmeticFiltersResourcesImpl>(service),
                std::move(receiver));
          },
          base::Unretained(service), std::move(receiver)));
}

// Only the main frame of a search page in a regular profile may make its
// engine the default, and only under a user activation the browser saw:
// any other frame, and any other site, gets the host that always refuses.
void BindPelvaSearchDefault(
    content::RenderFrameHost* render_frame_host,
    mojo::PendingReceiver<pelva_search::mojom::PelvaSearchDefault> receiver) {
  Profile* profile =
      Profile::FromBrowserContext(render_frame_host->GetBrowserContext());
  // The choice is made once, when the pipe is bound, from the URL the frame has committed by then.
  // GetParent() is null for a main frame, so a search page embedded in another site fails the
  // second test. For an allowed host, an https page passes the third test while the same host over
  // http does not.
  if (!profile->IsRegularProfile() || render_frame_host->GetParent() ||
      !pelva_search::IsAllowedSearchHost(
          render_frame_host->GetLastCommittedURL())) {
    // Refusing with a live object instead of dropping the receiver keeps the pipe connected, so
    // the page's question is answered false and does not end in a disconnect.
    mojo::MakeSelfOwnedReceiver(
        std::make_unique<pelva_search::PelvaSearchDefaultNullHost>(),
        std::move(receiver));
    return;
  }
  // The object gets the host name as committed at this moment, and no pointer to the frame: it
  // learns about the frame only through the callback, which finds it by id.
  mojo::MakeSelfOwnedReceiver(
      std::make_unique<pelva_search::PelvaSearchDefaultHost>(
          render_frame_host->GetLastCommittedURL().host(),
          TemplateURLServiceFactory::GetForProfile(profile),
          profile->GetPrefs(),
          base::BindRepeating(
              [](content::GlobalRenderFrameHostId id) {
                // The id is resolved at each call because the object belongs to its pipe and may
                // still be there when the frame is not. A frame that is gone yields null, which
                // counts as no activation.
                content::RenderFrameHost* frame =
                    content::RenderFrameHost::FromID(id);
                // A transient activation expires, so it is read when the callback runs; a value
                // stored at bind time would go stale.
                return frame && frame->HasTransientUserActivation();
              },
              render_frame_host->GetGlobalId())),
      std::move(receiver));
}

// Only a service worker of a search page may have the browser fetch from
// the fallback endpoint: any other site's worker, and a process that is
// gone, get nothing (the receiver's pipe closes).
void BindPelvaSearchFallback(
    const content::ServiceWorkerVersionBaseInfo& service_worker_version_info,
    mojo::PendingReceiver<pelva_search::mojom::PelvaSearchFallback> receiver) {
  // The worker's scope is judged, as a worker has no frame to ask. Scheme and exact host count but
  // the port does not: for an allowed host, https on port 8443 passes, while http or a subdomain
  // fails.
  if (!pelva_search::IsAllowedSearchHost(service_worker_version_info.scope)) {
    return;
  }
  // The worker's info carries only a process id, and the process may exit between registration and
  // this request, so the lookup can return null.
  content::RenderProcessHost* host = content::RenderProcessHost::FromID(
      service_worker_version_info.process_id);
  if (!host) {
    return;
  }
  // The loader factory is that of the browser process, taken from the default storage partition of
  // the context the worker's process runs in, so the fetch uses that profile's network state.
  mojo::MakeSelfOwnedReceiver(
      std::make_unique<pelva_search::PelvaSearchFallbackHost>(
          host->GetBrowserContext()
              ->GetDefaultStoragePartition()
              ->GetURLLoaderFactoryForBrowserProcess()),
      std::move(receiver));
}

}  // namespace

// --- Interfaces of a frame.

void PelvaContentBrowserClient::RegisterBrowserInterfaceBindersForFrame(
    content::RenderFrameHost* render_frame_host,
    mojo::BinderMapWithContext<content::RenderFrameHost*>* map) {
  // The frame is only passed on here. The binders added below receive the asking frame as the
  // map's context, when a request arrives.
  ChromeContentBrowserClient::RegisterBrowserInterfaceBindersForFrame(
      render_frame_host, map);
  map->Add<cosmetic_filters::mojom::CosmeticFiltersResources>(
      base::BindRepeating(&BindCosmeticFiltersResources));
  // The feature is read while the map is built. With it off the name is absent and a request finds
  // no binder, unlike a refused frame, which still gets a host that answers.
  if (base::FeatureList::IsEnabled(
          pelva_search::features::kPelvaSearchDefaultAPIFeature)) {
    map->Add<pelva_search::mojom::PelvaSearchDefault>(
        base::BindRepeating(&BindPelvaSearchDefault));
  }
  // A binder of this kind looks at the WebUI controller of the asking frame and binds only if it
  // has the type given second. A request from a subframe or from a page with another controller
  // closes the pipe and is reported as a bad message against the frame's process.
  content::RegisterWebUIControllerInterfaceBinder<
      pelva_private_new_tab::mojom::PageHandler, PelvaPrivateNewTabUI>(map);
  content::RegisterWebUIControllerInterfaceBinder<
      pelva_palisar::mojom::PanelHandlerFactory, PalisarPanelUI>(map);
  if (base::FeatureList::IsEnabled(commands::features::kPelvaCommands)) {
    content::RegisterWebUIControllerInterfaceBinder<
        commands::mojom::CommandsService, PelvaSettingsUI>(map);
  }
}

// --- Brokers of internal pages.

void PelvaContentBrowserClient::RegisterWebUIInterfaceBrokers(
    content::WebUIBrowserInterfaceBrokerRegistry& registry) {
  ChromeContentBrowserClient::RegisterWebUIInterfaceBrokers(registry);
  // The names added to this broker are offered only to a page whose controller is a PelvaNewTabUI;
  // for another controller the registry's lookup fails, with no binder run.
  auto new_tab_page = registry.ForWebUI<PelvaNewTabUI>();
  new_tab_page.Add<pelva_new_tab_page::mojom::PageHandlerFactory>(
      &PelvaNewTabUI::BindInterface);
  if (base::FeatureList::IsEnabled(
          pelva_new_tab_ui::features::kPelvaNtpSearchWidget)) {
    // Both interfaces are bound through the same function name: the interface type given to Add
    // picks the overload that takes its receiver.
    new_tab_page.Add<searchbox::mojom::PageHandlerFactory>(
        &PelvaNewTabUI::BindInterface);
  }
}

// --- Interfaces of a service worker.

void PelvaContentBrowserClient::RegisterBrowserInterfaceBindersForServiceWorker(
    content::BrowserContext* browser_context,
    const content::ServiceWorkerVersionBaseInfo& service_worker_version_info,
    mojo::BinderMapWithContext<const content::ServiceWorkerVersionBaseInfo&>*
        map) {
  ChromeContentBrowserClient::RegisterBrowserInterfaceBindersForServiceWorker(
      browser_context, service_worker_version_info, map);
  // The name is registered for a worker of any site, since the scope and the process are judged in
  // BindPelvaSearchFallback when the request comes.
  map->Add<pelva_search::mojom::PelvaSearchFallback>(
      base::BindRepeating(&BindPelvaSearchFallback));
}

// --- Associated interfaces of a frame.

void PelvaContentBrowserClient::
    RegisterAssociatedInterfaceBindersForRenderFrameHost(
        content::RenderFrameHost& render_frame_host,
        blink::AssociatedInterfaceRegistry& associated_registry) {
  // The system's binders go before the platform's, so a name both register
  // is served by the system's.
  associated_registry.AddInterface<pelva_drm::mojom::PelvaDRM>(
      base::BindRepeating(
          [](content::RenderFrameHost* render_frame_host,
             mojo::PendingAssociatedReceiver<pelva_drm::mojom::PelvaDRM>
                 receiver) {
            // Each binder in this function holds a raw pointer to the frame, so the registry must
            // not be asked once the frame is gone.
            PelvaDrmTabHelper::BindPelvaDrm(std::move(receiver),
                                            render_frame_host);
          },
          &render_frame_host));
  associated_registry.AddInterface<
      geolocation::mojom::PelvaGeolocationPermission>(base::BindRepeating(
      [](content::RenderFrameHost* render_frame_host,
         mojo::PendingAssociatedReceiver<
             geolocation::mojom::PelvaGeolocationPermission> receiver) {
        PelvaGeolocationPermissionTabHelper::BindPelvaGeolocationPermission(
            std::move(receiver), render_frame_host);
      },
      &render_frame_host));
  associated_registry.AddInterface<pelva_palisar::mojom::PelvaPalisarHost>(
      base::BindRepeating(
          [](content::RenderFrameHost* render_frame_host,
             mojo::PendingAssociatedReceiver<
                 pelva_palisar::mojom::PelvaPalisarHost> receiver) {
            // The observer is looked up per request: in a tab that has none the receiver is
            // dropped and the pipe closes, although the registry knew the name.
            pelva_palisar::PelvaPalisarWebContentsObserver::
                BindPelvaPalisarHost(std::move(receiver), render_frame_host);
          },
          &render_frame_host));
  // Names that only the platform registers are still served from this call; for a shared name the
  // entry made earlier wins, so moving the call up would hand that name to the platform.
  ChromeContentBrowserClient::
      RegisterAssociatedInterfaceBindersForRenderFrameHost(render_frame_host,
                                                           associated_registry);
}
