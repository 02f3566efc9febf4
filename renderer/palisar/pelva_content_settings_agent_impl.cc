/*
 * Answers a frame's questions about scripts, autoplay, fingerprinting, cosmetic filters and
 * ephemeral storage from the renderer's content setting rules and a set of script sources allowed
 * once. Script checks pair the page's top origin, or its URL when that origin is opaque, with the
 * script's URL, and the first matching rule decides. A refusal takes two calls: the check stores
 * the URL in blocked_script_url_, then DidNotAllowScript reports and clears it. Ephemeral storage
 * origins are cached until the next commit.
 */
#include "renderer/palisar/pelva_content_settings_agent_impl.h"

#include <utility>

#include "base/feature_list.h"
#include "base/functional/bind.h"
#include "base/strings/utf_string_conversions.h"
#include "components/cosmetic_filters/common/features.h"
#include "components/pelva_palisar/core/common/features.h"
#include "content/public/renderer/render_frame.h"
#include "mojo/public/cpp/bindings/pending_associated_receiver.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "third_party/blink/public/common/associated_interfaces/associated_interface_provider.h"
#include "third_party/blink/public/common/associated_interfaces/associated_interface_registry.h"
#include "url/url_constants.h"

namespace {

using blink::WebVremmingLevel;

// The first rule matching both URLs gives its value; none without a match.
// A value out of range reads as CONTENT_SETTING_DEFAULT.
std::optional<ContentSetting> LookUp(const ContentSettingsForOneType& rules,
                                     const GURL& primary_url,
                                     const GURL& secondary_url) {
  // The order of the rules is their priority. No match gives nullopt, which equals no setting, so
  // a caller's test for == BLOCK fails and its test for != BLOCK passes.
  for (const ContentSettingPatternSource& rule : rules) {
    if (rule.primary_pattern.Matches(primary_url) &&
        rule.secondary_pattern.Matches(secondary_url)) {
      return ValueToContentSetting(rule.setting_value);
    }
  }
  return std::nullopt;
}

// A URL whose own scheme says nothing of where its script came from.
bool IsLocalScheme(const GURL& url) {
  return url.SchemeIs(url::kAboutScheme) || url.SchemeIs(url::kBlobScheme) ||
         url.SchemeIs(url::kDataScheme) || url.SchemeIs(url::kFileSystemScheme);
}

GURL OriginUrl(const url::Origin& origin) {
  if (origin.scheme() == url::kFileScheme) {
    return GURL("file:///");
  }
  return origin.opaque() ? GURL() : origin.GetURL();
}

}  // namespace

PelvaContentSettingsAgentImpl::PelvaContentSettingsAgentImpl(
    content::RenderFrame* render_frame,
    std::unique_ptr<Delegate> delegate)
    : content_settings::ContentSettingsAgentImpl(render_frame,
                                                 std::move(delegate)),
      content::RenderFrameObserverTracker<PelvaContentSettingsAgentImpl>(
          render_frame) {
  // Bound through a weak pointer, so a request that arrives after the agent is gone does nothing.
  render_frame->GetAssociatedInterfaceRegistry()->AddInterface(
      pelva_palisar::mojom::PelvaPalisar::Name_,
      base::BindRepeating(&PelvaContentSettingsAgentImpl::BindPelvaPalisar,
                          weak_factory_.GetWeakPtr()));
}

PelvaContentSettingsAgentImpl::~PelvaContentSettingsAgentImpl() = default;

void PelvaContentSettingsAgentImpl::BindPelvaPalisar(
    mojo::ScopedInterfaceEndpointHandle handle) {
  // Each request adds a receiver and leaves the earlier ones connected.
  receivers_.push_back(
      std::make_unique<
          mojo::AssociatedReceiver<pelva_palisar::mojom::PelvaPalisar>>(
          this,
          mojo::PendingAssociatedReceiver<pelva_palisar::mojom::PelvaPalisar>(
              std::move(handle))));
}

url::Origin PelvaContentSettingsAgentImpl::FrameOrigin() const {
  return url::Origin(render_frame()->GetWebFrame()->GetSecurityOrigin());
}

url::Origin PelvaContentSettingsAgentImpl::TopFrameOrigin() const {
  return url::Origin(render_frame()->GetWebFrame()->Top()->GetSecurityOrigin());
}

GURL PelvaContentSettingsAgentImpl::FrameOriginUrl() const {
  return OriginUrl(FrameOrigin());
}

GURL PelvaContentSettingsAgentImpl::TopOriginOrUrl() const {
  const url::Origin top = TopFrameOrigin();
  // OriginUrl would return an empty URL here, and rules for the page's site could not match it, so
  // the document's URL is used instead.
  if (top.opaque() && top.scheme() != url::kFileScheme) {
    // Every frame of a page is local to this renderer here.
    return render_frame()->GetWebFrame()->Top()->GetDocument().Url();
  }
  return OriginUrl(top);
}

bool PelvaContentSettingsAgentImpl::IsPalisarDown(const GURL& url) const {
  const RendererContentSettingRules* rules = content_setting_rules();
  return rules && LookUp(rules->pelva_palisar_rules, TopOriginOrUrl(), url) ==
                      CONTENT_SETTING_BLOCK;
}

bool PelvaContentSettingsAgentImpl::IsScriptAllowedOnce(const GURL& url) const {
  if (allowed_once_.contains(url::Origin::Create(url).Serialize()) ||
      allowed_once_.contains(url.spec())) {
    return true;
  }
  content::RenderFrame* main_frame =
      content::RenderFrame::FromWebFrame(render_frame()->GetWebFrame()->Top());
  PelvaContentSettingsAgentImpl* main =
      main_frame ? content::RenderFrameObserverTracker<
                       PelvaContentSettingsAgentImpl>::Get(main_frame)
                 : nullptr;
  // A subframe also accepts what the main frame's agent allows. The test against this ends the
  // recursion in the main frame, and a main frame without an agent here adds nothing.
  return main && main != this && main->IsScriptAllowedOnce(url);
}

void PelvaContentSettingsAgentImpl::ReportScriptAllowedOnce(const GURL& url) {
  const std::string_view path = url.path_piece();
  // Reports the bare path "/", as an origin URL has, and paths ending in .js; "/a" or an empty
  // path is dropped.
  if (path.empty() || (path.size() != 1 && !path.ends_with(".js"))) {
    return;
  }
  GetPelvaPalisarHost()->OnJavaScriptAllowedOnce(base::UTF8ToUTF16(url.spec()));
}

pelva_palisar::mojom::PelvaPalisarHost*
PelvaContentSettingsAgentImpl::GetPelvaPalisarHost() {
  if (!host_.is_bound()) {
    render_frame()->GetRemoteAssociatedInterfaces()->GetInterface(&host_);
  }
  return host_.get();
}

bool PelvaContentSettingsAgentImpl::AllowScript(bool enabled_per_settings) {
  // Forgets the URL of an earlier refusal, so that DidNotAllowScript cannot report it for this
  // check.
  blocked_script_url_ = GURL();
  const GURL url = FrameOriginUrl();
  if (!content_setting_rules()) {
    return true;
  }
  const bool down = IsPalisarDown(url);
  const bool once = IsScriptAllowedOnce(url);
  // Reported even when the settings would have allowed the script anyway, but not while a rule
  // blocks pelva_palisar_rules for the page, since the entry then makes no difference.
  if (once && !down) {
    ReportScriptAllowedOnce(url);
  }
  if (enabled_per_settings || down || once) {
    return true;
  }
  blocked_script_url_ = url;
  return false;
}

bool PelvaContentSettingsAgentImpl::AllowScriptFromSource(
    bool enabled_per_settings,
    const GURL& script_url) {
  // Such URLs carry no usable source, so the frame's origin answers for them.
  const GURL url = IsLocalScheme(script_url) ? FrameOriginUrl() : script_url;
  if (!content_setting_rules()) {
    return true;
  }
  const bool down = IsPalisarDown(url);
  const bool once = IsScriptAllowedOnce(url);
  if (!enabled_per_settings && !down && !once) {
    blocked_script_url_ = url;
    return false;
  }
  if (once && !down) {
    ReportScriptAllowedOnce(url);
  }
  return true;
}

void PelvaContentSettingsAgentImpl::DidNotAllowScript() {
  // No check has left a URL, so the frame's origin stands in. It can be empty too, for an opaque
  // origin, and then nothing is sent.
  if (blocked_script_url_.is_empty()) {
    blocked_script_url_ = FrameOriginUrl();
  }
  if (!blocked_script_url_.is_empty()) {
    GetPelvaPalisarHost()->OnJavaScriptBlocked(
        base::UTF8ToUTF16(blocked_script_url_.spec()));
    // Cleared so that the next refusal does not report this URL again.
    blocked_script_url_ = GURL();
  }
  content_settings::ContentSettingsAgentImpl::DidNotAllowScript();
}

bool PelvaContentSettingsAgentImpl::MayAutoplay(bool play_requested) {
  const RendererContentSettingRules* rules = content_setting_rules();
  if (FrameOrigin().scheme() == url::kFileScheme || !rules) {
    return true;
  }
  const GURL url = FrameOriginUrl();
  const ContentSettingsForOneType& autoplay = rules->autoplay_rules;
  ContentSetting setting = CONTENT_SETTING_DEFAULT;
  // A single rule is taken as the default and applies without matching its patterns. With several,
  // the first whose secondary pattern matches the frame decides.
  if (autoplay.size() == 1) {
    setting = ValueToContentSetting(autoplay[0].setting_value);
  } else {
    for (const ContentSettingPatternSource& rule : autoplay) {
      if (rule.secondary_pattern.Matches(url)) {
        setting = ValueToContentSetting(rule.setting_value);
        break;
      }
    }
  }
  // Only an explicit block refuses; no match or a default setting allows. The block is reported
  // just when playback was really requested, not for a mere query.
  const bool allow = setting != CONTENT_SETTING_BLOCK;
  if (play_requested && !allow) {
    DidBlockContentType(ContentSettingsType::AUTOPLAY);
  }
  return allow;
}

WebVremmingLevel PelvaContentSettingsAgentImpl::GetPelvaVremmingLevel(
    ContentSettingsType webcompat_type) {
  const RendererContentSettingRules* rules = content_setting_rules();
  if (!rules) {
    return WebVremmingLevel::kBalanced;
  }
  // The order sets the precedence: this test and the two exceptions below give kOff before a
  // fingerprinting block can give kMaximum.
  if (IsPalisarDown(FrameOriginUrl())) {
    return WebVremmingLevel::kOff;
  }
  const GURL top = TopOriginOrUrl();
  const ContentSetting fingerprinting =
      pelva_palisar::GetFingerprintingSettingFromRules(
          rules->fingerprinting_rules, top);
  if (fingerprinting == CONTENT_SETTING_ALLOW) {
    return WebVremmingLevel::kOff;
  }
  // The page has excepted this one web feature.
  if (pelva_palisar::FindWebcompatSettingInRules(rules->webcompat_rules, top,
                                                 webcompat_type) ==
      CONTENT_SETTING_ALLOW) {
    return WebVremmingLevel::kOff;
  }
  return fingerprinting == CONTENT_SETTING_BLOCK ? WebVremmingLevel::kMaximum
                                                 : WebVremmingLevel::kBalanced;
}

bool PelvaContentSettingsAgentImpl::ReduceLanguageEnabled() {
  return reduce_language_;
}

bool PelvaContentSettingsAgentImpl::IsCosmeticFilteringOn() {
  const RendererContentSettingRules* rules = content_setting_rules();
  if (!base::FeatureList::IsEnabled(
          cosmetic_filters::features::kPelvaAdblockCosmeticFiltering) ||
      !rules) {
    return false;
  }
  // An empty secondary URL matches only wildcard secondary patterns.
  const GURL top = TopOriginOrUrl();
  // For this type ALLOW means the page is left unfiltered, so it turns filtering off; BLOCK or no
  // match goes on to the next rule.
  if (LookUp(rules->cosmetic_filtering_rules, top, GURL()) ==
      CONTENT_SETTING_ALLOW) {
    return false;
  }
  return LookUp(rules->pelva_palisar_rules, top, GURL()) !=
         CONTENT_SETTING_BLOCK;
}

bool PelvaContentSettingsAgentImpl::CosmeticFilteringCoversFirstParty() {
  const RendererContentSettingRules* rules = content_setting_rules();
  // The marker URL takes the place of a secondary URL, so a rule can speak of first-party content;
  // without a matching rule the answer is false.
  return rules && LookUp(rules->cosmetic_filtering_rules, TopOriginOrUrl(),
                         GURL(pelva_palisar::kFirstPartyMarkerUrl)) ==
                      CONTENT_SETTING_BLOCK;
}

std::optional<url::Origin>
PelvaContentSettingsAgentImpl::GetEphemeralStorageOriginSync() {
  if (!base::FeatureList::IsEnabled(net::features::kPelvaEphemeralStorage)) {
    return std::nullopt;
  }
  const url::Origin origin = FrameOrigin();
  const url::Origin top = TopFrameOrigin();
  if (origin.opaque() || top.opaque()) {
    return std::nullopt;
  }
  // A stored nullopt counts as an answer too, so a refused origin does not cause another
  // synchronous request.
  auto cached = ephemeral_storage_origins_.find(origin);
  if (cached != ephemeral_storage_origins_.end()) {
    return cached->second;
  }
  if (!base::FeatureList::IsEnabled(
          net::features::kPelvaFirstPartyEphemeralStorage) &&
      net::registry_controlled_domains::SameDomainOrHost(
          origin, top,
          net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES)) {
    return std::nullopt;
  }
  std::optional<url::Origin> storage_origin;
  // A failed request leaves no partition.
  if (!GetContentSettingsManager().AllowEphemeralStorageAccess(
          frame_token(), origin, GetSiteForCookies(), top, &storage_origin)) {
    storage_origin = std::nullopt;
  }
  ephemeral_storage_origins_.emplace(origin, storage_origin);
  return storage_origin;
}

bool PelvaContentSettingsAgentImpl::AllowStorageAccessSync(
    StorageType storage_type) {
  if (content_settings::ContentSettingsAgentImpl::AllowStorageAccessSync(
          storage_type)) {
    return true;
  }
  // Refused regular storage still works in the frame's ephemeral partition.
  return (storage_type == StorageType::kLocalStorage ||
          storage_type == StorageType::kSessionStorage) &&
         GetEphemeralStorageOriginSync().has_value();
}

void PelvaContentSettingsAgentImpl::SetScriptsAllowedOnce(
    const std::vector<std::string>& origins) {
  // Replaces the whole set, so sources missing from the new list lose their permission; duplicates
  // merge.
  allowed_once_ = std::set<std::string>(origins.begin(), origins.end());
}

void PelvaContentSettingsAgentImpl::SetReduceLanguage(bool enabled) {
  reduce_language_ = enabled;
}

void PelvaContentSettingsAgentImpl::DidCommitProvisionalLoad(
    ui::PageTransition transition) {
  content_settings::ContentSettingsAgentImpl::DidCommitProvisionalLoad(
      transition);
  // The cache is keyed by the frame's origin alone, so entries must not outlast the document they
  // were asked for.
  ephemeral_storage_origins_.clear();
}
