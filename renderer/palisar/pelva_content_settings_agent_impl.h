// The frame's content-settings agent with the Palisar decisions a page needs
// answered synchronously while it runs: whether a script may run (Palisar
// down and scripts allowed once override the JavaScript setting), which
// scripts were blocked or allowed once (told to the browser), whether media
// may autoplay, whether DOM storage of a third-party frame goes to an
// ephemeral partition, whether cosmetic filtering applies and covers
// first-party content, the frame's vremming level per web-compat type, and
// the reduce-language flag. It is the frame's content-settings client, so
// the renderer's other parts reach it through that interface.
//
//   new PelvaContentSettingsAgentImpl(render_frame, std::move(delegate));
//   // ...owned by the frame from then on, like the platform's agent.
//
// Every decision reads the rules the browser sends to the frame; until they
// arrive, scripts, autoplay and storage are allowed and the level is
// balanced.
//
// Threading: the renderer's main thread. The ephemeral-storage question
// blocks it until the browser answers, once per frame origin and
// navigation.

#ifndef RENDERER_PALISAR_PELVA_CONTENT_SETTINGS_AGENT_IMPL_H_
#define RENDERER_PALISAR_PELVA_CONTENT_SETTINGS_AGENT_IMPL_H_

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/memory/weak_ptr.h"
#include "components/content_settings/renderer/content_settings_agent_impl.h"
#include "components/pelva_palisar/core/common/pelva_palisar.mojom.h"
#include "components/pelva_palisar/core/common/pelva_palisar_rules.h"
#include "mojo/public/cpp/bindings/associated_receiver.h"
#include "mojo/public/cpp/bindings/associated_remote.h"
#include "mojo/public/cpp/bindings/scoped_interface_endpoint_handle.h"
#include "url/gurl.h"
#include "url/origin.h"

class PelvaContentSettingsAgentImpl
    : public content_settings::ContentSettingsAgentImpl,
      public content::RenderFrameObserverTracker<PelvaContentSettingsAgentImpl>,
      public pelva_palisar::mojom::PelvaPalisar {
 public:
  // REQUIRES: `render_frame` is alive; the agent ends with it.
  PelvaContentSettingsAgentImpl(content::RenderFrame* render_frame,
                                std::unique_ptr<Delegate> delegate);
  PelvaContentSettingsAgentImpl(const PelvaContentSettingsAgentImpl&) = delete;
  PelvaContentSettingsAgentImpl& operator=(
      const PelvaContentSettingsAgentImpl&) = delete;
  ~PelvaContentSettingsAgentImpl() override;

  // blink::WebContentSettingsClient:
  // The frame's level for the web feature of `webcompat_type` (132 to 149).
  blink::WebVremmingLevel GetPelvaVremmingLevel(
      ContentSettingsType webcompat_type) override;
  bool IsCosmeticFilteringOn() override;
  bool CosmeticFilteringCoversFirstParty() override;
  bool AllowScript(bool enabled_per_settings) override;
  bool AllowScriptFromSource(bool enabled_per_settings,
                             const GURL& script_url) override;
  std::optional<url::Origin> GetEphemeralStorageOriginSync() override;
  bool MayAutoplay(bool play_requested) override;
  bool ReduceLanguageEnabled() override;
  bool AllowStorageAccessSync(StorageType storage_type) override;
  void DidNotAllowScript() override;

  // pelva_palisar::mojom::PelvaPalisar: the allowed-once set becomes
  // exactly `origins`, sorted and without duplicates.
  void SetScriptsAllowedOnce(const std::vector<std::string>& origins) override;
  void SetReduceLanguage(bool enabled) override;

 private:
  // content::RenderFrameObserver:
  void DidCommitProvisionalLoad(ui::PageTransition transition) override;

  void BindPelvaPalisar(mojo::ScopedInterfaceEndpointHandle handle);

  url::Origin FrameOrigin() const;
  url::Origin TopFrameOrigin() const;
  // The frame's own origin as a URL: empty when opaque, "file:///"
  // for a file origin.
  GURL FrameOriginUrl() const;
  // The top frame's origin as a URL ("file:///" for files); for an opaque
  // top origin the top document's URL when the top frame is in this
  // renderer, else empty.
  GURL TopOriginOrUrl() const;
  // The rules arrived and the palisar rules block (TopOriginOrUrl, `url`).
  bool IsPalisarDown(const GURL& url) const;
  // `url`'s origin or full text is in the set of this frame, or of its main
  // frame when that lives in this process.
  bool IsScriptAllowedOnce(const GURL& url) const;
  // Tells the browser of an origin URL (path "/") or a ".js" script.
  void ReportScriptAllowedOnce(const GURL& url);
  pelva_palisar::mojom::PelvaPalisarHost* GetPelvaPalisarHost();

  // Serialized origins or full URLs; replaced as a whole.
  std::set<std::string> allowed_once_;
  // The URL of the script last refused, until DidNotAllowScript reports it.
  GURL blocked_script_url_;
  bool reduce_language_ = false;
  // Frame origin -> its ephemeral storage origin (none: regular storage);
  // emptied at each committed navigation.
  std::map<url::Origin, std::optional<url::Origin>> ephemeral_storage_origins_;

  mojo::AssociatedRemote<pelva_palisar::mojom::PelvaPalisarHost> host_;
  std::vector<std::unique_ptr<
      mojo::AssociatedReceiver<pelva_palisar::mojom::PelvaPalisar>>>
      receivers_;
  base::WeakPtrFactory<PelvaContentSettingsAgentImpl> weak_factory_{this};
};

#endif  // RENDERER_PALISAR_PELVA_CONTENT_SETTINGS_AGENT_IMPL_H_
