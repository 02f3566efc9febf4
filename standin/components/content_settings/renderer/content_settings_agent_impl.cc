/*
 * Connects one frame to the browser's content-settings manager. Rules pushed by the frame are
 * stored whole, while a storage question goes out as a blocking call carrying the frame token and
 * the origins involved. Blocked content is reported through a set that drops repeats until the
 * next commit empties it. Both kinds of message share one lazily bound pipe. Construction
 * registers the agent with the frame and destruction undoes this, so the frame is not left with a
 * pointer to a deleted agent.
 */
#include "components/content_settings/renderer/content_settings_agent_impl.h"

#include <utility>

#include "base/functional/bind.h"
#include "content/public/renderer/render_frame.h"
#include "third_party/blink/public/web/web_local_frame.h"
#include "url/origin.h"

namespace content_settings {
namespace {

mojom::ContentSettingsManager::StorageType ToManagerType(
    blink::WebContentSettingsClient::StorageType type) {
  using From = blink::WebContentSettingsClient::StorageType;
  using To = mojom::ContentSettingsManager::StorageType;
  // There is no default case, so a compiler can warn when the engine gains a storage type that is
  // not mapped here. The return after the switch only serves values outside the enumerators.
  switch (type) {
    case From::kLocalStorage:
      return To::kLocalStorage;
    case From::kSessionStorage:
      return To::kSessionStorage;
    case From::kIndexedDB:
      return To::kIndexedDB;
  }
  return To::kIndexedDB;
}

}  // namespace

ContentSettingsAgentImpl::ContentSettingsAgentImpl(
    content::RenderFrame* render_frame,
    std::unique_ptr<Delegate> delegate)
    : content::RenderFrameObserver(render_frame),
      content::RenderFrameObserverTracker<ContentSettingsAgentImpl>(
          render_frame),
      delegate_(std::move(delegate)),
      frame_token_(base::UnguessableToken::Create()) {
  render_frame->GetWebFrame()->SetContentSettingsClient(this);
  // The frame outlives its observers' use of the handler.
  render_frame->SetContentSettingRulesHandler(
      base::BindRepeating(&ContentSettingsAgentImpl::OnContentSettingRules,
                          base::Unretained(this)));
}

ContentSettingsAgentImpl::~ContentSettingsAgentImpl() {
  // The frame can already be gone here, and then there is nothing to unregister. Otherwise the
  // handler must be cleared, because it holds this object unretained.
  if (content::RenderFrame* frame = render_frame()) {
    frame->SetContentSettingRulesHandler({});
    frame->GetWebFrame()->SetContentSettingsClient(nullptr);
  }
}

void ContentSettingsAgentImpl::OnContentSettingRules(
    const RendererContentSettingRules& rules) {
  rules_ = rules;
}

bool ContentSettingsAgentImpl::HasRendererRules() {
  // Stays true once the first rules arrive: later rules replace the old ones, and a commit does
  // not reset them.
  return rules_.has_value();
}

bool ContentSettingsAgentImpl::AllowStorageAccessSync(
    StorageType storage_type) {
  blink::WebLocalFrame* frame = render_frame()->GetWebFrame();
  const url::Origin origin(frame->GetSecurityOrigin());
  const url::Origin top(frame->Top()->GetSecurityOrigin());
  bool allowed = false;
  // The call itself returns false when no reply comes, for instance on a broken pipe, which is
  // distinct from a reply that sets `allowed` to false. Both end as a refusal.
  if (!GetContentSettingsManager().AllowStorageAccess(
          frame_token_, ToManagerType(storage_type), origin,
          GetSiteForCookies(), top, &allowed)) {
    return false;
  }
  return allowed;
}

void ContentSettingsAgentImpl::DidNotAllowScript() {
  DidBlockContentType(ContentSettingsType::JAVASCRIPT);
}

void ContentSettingsAgentImpl::DidBlockContentType(ContentSettingsType type) {
  // insert() reports whether the type was new. Two JAVASCRIPT blocks in one document thus send one
  // message, and a block after the next commit sends another.
  if (content_blocked_.insert(type).second) {
    GetContentSettingsManager().OnContentBlocked(frame_token_, type);
  }
}

mojom::ContentSettingsManager&
ContentSettingsAgentImpl::GetContentSettingsManager() {
  if (!content_settings_manager_.is_bound()) {
    render_frame()->GetBrowserInterfaceBroker().GetInterface(
        content_settings_manager_.BindNewPipeAndPassReceiver());
  }
  return *content_settings_manager_.get();
}

net::SiteForCookies ContentSettingsAgentImpl::GetSiteForCookies() {
  return net::SiteForCookies::FromOrigin(
      url::Origin(render_frame()->GetWebFrame()->Top()->GetSecurityOrigin()));
}

void ContentSettingsAgentImpl::DidCommitProvisionalLoad(
    ui::PageTransition transition) {
  content_blocked_.clear();
}

void ContentSettingsAgentImpl::OnDestruct() {
  // The agent must be created with new and have no other owner, and nothing may touch it after
  // this call.
  delete this;
}

}  // namespace content_settings
