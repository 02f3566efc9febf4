// The interface binders of PelvaContentBrowserClient, by the platform's
// operation that asks for them.

#include "app/pelva_content_browser_client.h"

#include <utility>

#include "base/functional/bind.h"
#include "browser/geolocation/pelva_geolocation_permission_tab_helper.h"
#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"
#include "browser/ui/webui/pelva_palisar_panel/palisar_panel_ui.h"
#include "browser/widevine/pelva_drm_tab_helper.h"
#include "components/pelva_drm/common/pelva_drm.mojom.h"
#include "components/pelva_palisar/core/common/pelva_palisar.mojom.h"
#include "components/permissions/common/pelva_geolocation_permission.mojom.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_ui_controller_interface_binder.h"
#include "mojo/public/cpp/bindings/binder_map.h"
#include "mojo/public/cpp/bindings/pending_associated_receiver.h"

// --- Interfaces of a frame.

void PelvaContentBrowserClient::RegisterBrowserInterfaceBindersForFrame(
    content::RenderFrameHost* render_frame_host,
    mojo::BinderMapWithContext<content::RenderFrameHost*>* map) {
  ChromeContentBrowserClient::RegisterBrowserInterfaceBindersForFrame(
      render_frame_host, map);
  // The cosmetic-resources and search-default binders come before the
  // panel's, the private new tab page's just before it, and the commands
  // page's after it, as their services land.
  content::RegisterWebUIControllerInterfaceBinder<
      pelva_palisar::mojom::PanelHandlerFactory, PalisarPanelUI>(map);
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
            pelva_palisar::PelvaPalisarWebContentsObserver::
                BindPelvaPalisarHost(std::move(receiver), render_frame_host);
          },
          &render_frame_host));
  ChromeContentBrowserClient::
      RegisterAssociatedInterfaceBindersForRenderFrameHost(render_frame_host,
                                                           associated_registry);
}
