// The platform's per-frame content-settings agent: it keeps the rules the
// browser sends with each commit, answers the engine's content-settings
// questions as the frame's client, asks the browser what only it knows
// (regular storage access) and tells it of blocked content, once per type
// and document. Embedders subclass it for their own decisions.
//
//   new ContentSettingsAgentImpl(render_frame, std::move(delegate));
//   ContentSettingsAgentImpl::Get(render_frame)->content_setting_rules();
//
// The agent owns itself and ends with its frame. Threading: the frame's main
// thread; synchronous questions block it until the browser answers.

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_RENDERER_CONTENT_SETTINGS_AGENT_IMPL_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_RENDERER_CONTENT_SETTINGS_AGENT_IMPL_H_

#include <memory>
#include <optional>
#include <set>

#include "base/unguessable_token.h"
#include "components/content_settings/common/content_settings_manager.mojom.h"
#include "components/content_settings/core/common/content_settings.h"
#include "components/content_settings/core/common/content_settings_types.h"
#include "content/public/renderer/render_frame_observer.h"
#include "content/public/renderer/render_frame_observer_tracker.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "third_party/blink/public/platform/web_content_settings_client.h"

namespace content_settings {

class ContentSettingsAgentImpl
    : public content::RenderFrameObserver,
      public content::RenderFrameObserverTracker<ContentSettingsAgentImpl>,
      public blink::WebContentSettingsClient {
 public:
  // The embedder's part of the platform's own decisions.
  class Delegate {
   public:
    virtual ~Delegate() = default;
  };

  // Becomes `render_frame`'s content-settings client and takes the rules of
  // its commits. REQUIRES: `render_frame` has no other agent.
  ContentSettingsAgentImpl(content::RenderFrame* render_frame,
                           std::unique_ptr<Delegate> delegate);
  ContentSettingsAgentImpl(const ContentSettingsAgentImpl&) = delete;
  ContentSettingsAgentImpl& operator=(const ContentSettingsAgentImpl&) = delete;
  ~ContentSettingsAgentImpl() override;

  // The rules of the frame's last commit; null until the first arrives.
  const RendererContentSettingRules* content_setting_rules() const {
    return rules_ ? &*rules_ : nullptr;
  }

  // Names the frame to the browser for as long as it lives.
  const base::UnguessableToken& frame_token() const { return frame_token_; }

  // blink::WebContentSettingsClient:
  bool HasRendererRules() override;
  // The browser's answer for the frame's origin; refused without one.
  bool AllowStorageAccessSync(StorageType storage_type) override;
  void DidNotAllowScript() override;

 protected:
  // Tells the browser once per type and document.
  void DidBlockContentType(ContentSettingsType type);

  // Bound through the frame's interface broker on first use.
  mojom::ContentSettingsManager& GetContentSettingsManager();

  // The document's site for cookies: its top frame's site.
  net::SiteForCookies GetSiteForCookies();

  // content::RenderFrameObserver:
  void DidCommitProvisionalLoad(ui::PageTransition transition) override;
  void OnDestruct() override;

 private:
  void OnContentSettingRules(const RendererContentSettingRules& rules);

  const std::unique_ptr<Delegate> delegate_;
  const base::UnguessableToken frame_token_;
  std::optional<RendererContentSettingRules> rules_;
  std::set<ContentSettingsType> content_blocked_;
  mojo::Remote<mojom::ContentSettingsManager> content_settings_manager_;
};

}  // namespace content_settings

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_RENDERER_CONTENT_SETTINGS_AGENT_IMPL_H_
