// The interface binders of the system's content browser client.

#include "app/pelva_content_browser_client.h"
#include "browser/ui/webui/pelva_palisar_panel/palisar_panel_ui.h"
#include "components/pelva_palisar/core/common/pelva_palisar.mojom.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_ui_controller_interface_binder.h"
#include "mojo/public/cpp/bindings/binder_map.h"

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
