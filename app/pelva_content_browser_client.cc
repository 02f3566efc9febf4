/*
 * Layers the system's own behaviour over ChromeContentBrowserClient at the points where the
 * content layer asks its embedder to decide or to add something. The overrides cover startup,
 * renderer launch, navigation, requests, WebSockets, preferences and new windows, and many also
 * run the base class's step, in an order that matters. Per-site answers come from the profile's
 * content settings map; without a map they leave the platform's behaviour alone. Several services
 * may be absent, and the step that needs them is then skipped. The client's own state is just the
 * Bluetooth delegate.
 */
#include "app/pelva_content_browser_client.h"

#include <utility>

#include "base/command_line.h"
#include "base/feature_list.h"
#include "base/functional/bind.h"
#include "base/strings/string_number_conversions.h"
#include "base/task/sequenced_task_runner.h"
#include "browser/debounce/debounce_service_factory.h"
#include "browser/net/pelva_proxying_url_loader_factory.h"
#include "browser/net/pelva_proxying_websocket.h"
#include "browser/new_tab/new_tab_shows_navigation_throttle.h"
#include "browser/pelva_browser_main_extra_parts.h"
#include "browser/ui/webui/pelva_page_controller_factory.h"
#include "browser/pelva_browser_main_parts_mac.h"
#include "browser/pelva_browser_process.h"
#include "browser/pelva_renderer_updater.h"
#include "browser/request_otr/request_otr_service_factory.h"
#include "browser/url_sanitizer/url_sanitizer_service_factory.h"
#include "browser/user_agent/pelva_user_agent.h"
#include "chrome/browser/bluetooth/chrome_bluetooth_delegate_impl_client.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/startup_data.h"
#include "components/body_sniffer/body_sniffer_throttle.h"
#include "components/de_amp/browser/de_amp_throttle.h"
#include "components/debounce/content/browser/debounce_navigation_throttle.h"
#include "components/constants/pref_names.h"
#include "components/embedder_support/user_agent_utils.h"
#include "components/ephemeral_storage/ephemeral_storage_service.h"
#include "components/ephemeral_storage/ephemeral_storage_service_factory.h"
#include "components/ephemeral_storage/ephemeral_storage_tab_helper.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/pelva_palisar/browser/domain_block_navigation_throttle.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_decisions.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "components/pelva_palisar/core/browser/vremming_session_tokens.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/pelva_palisar/core/common/pelva_palisar_rules.h"
#include "components/permissions/bluetooth_delegate_impl.h"
#include "components/permissions/google_sign_in_permission_throttle.h"
#include "components/permissions/google_sign_in_permission_util.h"
#include "components/prefs/pref_service.h"
#include "components/request_otr/browser/request_otr_component_installer.h"
#include "components/request_otr/browser/request_otr_controller_client.h"
#include "components/request_otr/browser/request_otr_navigation_throttle.h"
#include "components/request_otr/browser/request_otr_storage_tab_helper.h"
#include "components/url_sanitizer/browser/features.h"
#include "components/url_sanitizer/browser/url_sanitizer_service.h"
#include "components/version_info/version_info.h"
#include "content/public/browser/browser_url_handler.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/navigation_throttle_registry.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/web_contents.h"
#include "content/public/common/content_switches.h"
#include "extensions/browser/extension_registry.h"
#include "third_party/blink/public/common/web_preferences/web_preferences.h"
#include "url/gurl.h"
#include "url/origin.h"
#include "url/url_constants.h"

PelvaContentBrowserClient::PelvaContentBrowserClient() = default;
PelvaContentBrowserClient::~PelvaContentBrowserClient() = default;

// AddParts belongs to ChromeBrowserMainParts while the base call returns the wider
// BrowserMainParts, so the downcast relies on the base class building that type; static_cast does
// not check it. The extra parts are attached before the object is returned, so they are in place
// before the caller can run a startup stage.
std::unique_ptr<content::BrowserMainParts>
PelvaContentBrowserClient::CreateBrowserMainParts(bool is_integration_test) {
  std::unique_ptr<content::BrowserMainParts> parts =
      ChromeContentBrowserClient::CreateBrowserMainParts(is_integration_test);
  // The platform's client builds the browser layer's main parts.
  static_cast<ChromeBrowserMainParts*>(parts.get())
      ->AddParts(std::make_unique<PelvaBrowserMainExtraParts>());
  // Before any tab navigates: the system's pages come first.
  pelva::InstallPageControllerFactory();
  return parts;
}

std::unique_ptr<ChromeBrowserMainParts>
PelvaContentBrowserClient::CreateChromeBrowserMainParts(
    bool is_integration_test,
    std::unique_ptr<StartupData> startup_data) {
  return std::make_unique<PelvaBrowserMainPartsMac>(is_integration_test,
                                                    std::move(startup_data));
}

void PelvaContentBrowserClient::RenderProcessWillLaunch(
    content::RenderProcessHost* host) {
  Profile* profile = Profile::FromBrowserContext(host->GetBrowserContext());
  // A profile can have no updater; its renderer then starts without the system's configuration,
  // while the platform's step below still runs.
  if (PelvaRendererUpdater* updater =
          PelvaRendererUpdaterFactory::GetForProfile(profile)) {
    auto configuration = updater->GetRendererConfiguration(host);
    updater->InitializeRenderer(&configuration);
  }
  ChromeContentBrowserClient::RenderProcessWillLaunch(host);
}

namespace {

// Request-OTR asks about main frames of profiles whose visits are kept,
// unless the user chose never to be asked.
void MaybeAddRequestOTRThrottle(content::NavigationThrottleRegistry& registry,
                                content::BrowserContext* context,
                                const std::string& locale) {
  // The throttle is handed the ephemeral storage service, which ties it to that feature as well as
  // to its own. Off-the-record contexts leave here too, before any preference or service is
  // touched.
  if (!base::FeatureList::IsEnabled(
          request_otr::features::kPelvaRequestOTRTab) ||
      !base::FeatureList::IsEnabled(
          net::features::kPelvaFirstPartyEphemeralStorage) ||
      context->IsOffTheRecord()) {
    return;
  }
  PrefService* prefs = Profile::FromBrowserContext(context)->GetPrefs();
  // The preference holds the enum's number, so renumbering RequestOTRActionOption would change the
  // meaning of values already stored.
  if (prefs->GetInteger(kRequestOTRActionOption) ==
      static_cast<int>(request_otr::RequestOTRActionOption::kNever)) {
    return;
  }
  request_otr::RequestOTRService* service =
      request_otr::RequestOTRServiceFactory::GetForBrowserContext(context);
  ephemeral_storage::EphemeralStorageService* ephemeral_storage_service =
      EphemeralStorageServiceFactory::GetForContext(context);
  // The throttle gets both services as raw pointers, so the question is dropped unless both exist.
  if (!service || !ephemeral_storage_service) {
    return;
  }
  registry.AddThrottle(
      std::make_unique<request_otr::RequestOTRNavigationThrottle>(
          registry, service, ephemeral_storage_service, prefs, locale));
}

}  // namespace

// Throttles run in the order they are registered, so the order here decides which sees a
// navigation first: debounce, new tab shows, domain block, then Request-OTR. The first two are
// offered subframe navigations as well; the last two are for main frames and sit behind the check
// in the middle.
void PelvaContentBrowserClient::CreateThrottlesForNavigation(
    content::NavigationThrottleRegistry& registry) {
  content::WebContents* contents =
      registry.GetNavigationHandle().GetWebContents();
  if (!contents) {
    return;
  }
  debounce::DebounceNavigationThrottle::MaybeCreateThrottleFor(
      registry, debounce::DebounceServiceFactory::GetForBrowserContext(
                    contents->GetBrowserContext()));
  pelva::NewTabShowsNavigationThrottle::MaybeCreateThrottleFor(registry);

  if (!registry.GetNavigationHandle().IsInMainFrame()) {
    return;
  }
  content::BrowserContext* context = contents->GetBrowserContext();
  const std::string locale =
      g_browser_process ? g_browser_process->GetApplicationLocale() : "";
  // The browser process object can be null, so it is tested before it is asked for the service.
  // Without the service only domain blocking is left out; Request-OTR is still considered below.
  if (pelva_palisar::AdBlockService* ad_block_service =
          g_pelva_browser_process ? g_pelva_browser_process->ad_block_service()
                                  : nullptr) {
    pelva_palisar::DomainBlockNavigationThrottle::MaybeCreateAndAdd(
        registry, ad_block_service, ad_block_service->custom_filters_provider(),
        EphemeralStorageServiceFactory::GetForContext(context),
        HostContentSettingsMapFactory::GetForProfile(context), locale);
  }
  MaybeAddRequestOTRThrottle(registry, context, locale);
}

void PelvaContentBrowserClient::WillCreateURLLoaderFactory(
    content::BrowserContext* browser_context,
    int render_process_id,
    int frame_tree_node_id,
    URLLoaderFactoryType type,
    std::optional<int64_t> navigation_id,
    scoped_refptr<base::SequencedTaskRunner> navigation_response_task_runner,
    network::URLLoaderFactoryBuilder& factory_builder,
    mojo::PendingRemote<network::mojom::TrustedURLLoaderHeaderClient>*
        header_client) {
  // The task runner is passed by copy here because the base call below moves it away; with the two
  // calls swapped, this one would receive a null reference. Both calls work on the same
  // factory_builder and header_client, so the platform's step starts from whatever this one has
  // put there.
  pelva::PelvaProxyingURLLoaderFactory::MaybeProxyRequest(
      browser_context, render_process_id, frame_tree_node_id, factory_builder,
      type, navigation_response_task_runner, navigation_id, header_client);
  ChromeContentBrowserClient::WillCreateURLLoaderFactory(
      browser_context, render_process_id, frame_tree_node_id, type,
      navigation_id, std::move(navigation_response_task_runner),
      factory_builder, header_client);
}

std::vector<std::unique_ptr<blink::URLLoaderThrottle>>
PelvaContentBrowserClient::CreateURLLoaderThrottles(
    const network::ResourceRequest& request,
    content::BrowserContext* browser_context,
    const WebContentsGetter& wc_getter,
    content::NavigationUIData* navigation_ui_data,
    int frame_tree_node_id,
    std::optional<int64_t> navigation_id) {
  auto throttles = ChromeContentBrowserClient::CreateURLLoaderThrottles(
      request, browser_context, wc_getter, navigation_ui_data,
      frame_tree_node_id, navigation_id);
  // Running an empty callback crashes, hence the test of wc_getter first. A request with no tab
  // keeps the platform's throttles alone.
  content::WebContents* contents = wc_getter ? wc_getter.Run() : nullptr;
  if (!contents) {
    return throttles;
  }
  // The system's throttles, in order: the body sniffer (with its handlers),
  // then the sign-in permission check.
  auto sniffer = std::make_unique<body_sniffer::BodySnifferThrottle>(
      base::SequencedTaskRunner::GetCurrentDefault());
  // The platform's resource type of a main-frame request.
  constexpr int kMainFrameResourceType = 0;
  // A handler has to be attached before the sniffer is moved into the list, since the local
  // pointer is null afterwards. MaybeCreateThrottleFor may decline, and then even a main-frame
  // request gets a sniffer without a handler.
  if (request.resource_type == kMainFrameResourceType) {
    if (auto handler =
            de_amp::DeAmpThrottle::MaybeCreateThrottleFor(request, wc_getter)) {
      sniffer->AddHandler(std::move(handler));
    }
  }
  // Added with no handler too: the sniffer then passes responses through.
  throttles.push_back(std::move(sniffer));
  if (auto sign_in = google_sign_in_permission::GoogleSignInPermissionThrottle::
          MaybeCreateThrottleFor(request, wc_getter)) {
    throttles.push_back(std::move(sign_in));
  }
  return throttles;
}

namespace {

// The profile's content settings map, or null without a context.
HostContentSettingsMap* SettingsMapOf(content::BrowserContext* context) {
  return context ? HostContentSettingsMapFactory::GetForProfile(context)
                 : nullptr;
}

}  // namespace

void PelvaContentBrowserClient::AdjustReferrerForRequest(
    content::BrowserContext* browser_context,
    const GURL& url,
    const GURL& document_url,
    content::Referrer* referrer) {
  // Both ends are checked: an extension page fetching from the web and a web page loading an
  // extension resource return here alike, before any setting is read.
  for (const GURL* page : {&document_url, &url}) {
    if (page->SchemeIs(url::kExtensionScheme) ||
        page->SchemeIs(url::kChromeUIScheme)) {
      return;
    }
  }
  HostContentSettingsMap* map = SettingsMapOf(browser_context);
  if (!map) {
    return;
  }
  content::Referrer capped(GURL(), network::mojom::ReferrerPolicy::kDefault);
  // The cap is written to a local and copied only on a true result, so otherwise the caller's
  // referrer keeps both its URL and its policy. The two settings are read for document_url, the
  // page that sends the request; url only serves as the request's target.
  if (pelva_palisar::ReferrerCapForRequest(
          pelva_palisar::AreReferrersAllowed(map, document_url),
          pelva_palisar::GetPelvaPalisarEnabled(map, document_url),
          referrer->url, url, &capped)) {
    *referrer = capped;
  }
}

// A missing settings map counts like Palisar being down, so the answer is true. With Palisar up,
// BLOCK is the single control type that gives false; the values between it and ALLOW still allow.
bool PelvaContentBrowserClient::IsWorkerFingerprintingAllowed(
    const GURL& script_url,
    content::BrowserContext* browser_context) {
  HostContentSettingsMap* map = SettingsMapOf(browser_context);
  if (!map || !pelva_palisar::GetPelvaPalisarEnabled(map, script_url)) {
    return true;
  }
  return pelva_palisar::GetFingerprintingControlType(map, script_url) !=
         pelva_palisar::ControlType::BLOCK;
}

// Keeps in step with IsWorkerFingerprintingAllowed: BLOCK, which makes that method answer false,
// yields kMaximum here. The level starts at kOff, so a missing map or a script with Palisar down
// skips the switch and returns that value.
uint8_t PelvaContentBrowserClient::WorkerVremmingLevel(
    const GURL& script_url,
    content::BrowserContext* browser_context) {
  using pelva_palisar::VremmingLevel;
  VremmingLevel level = VremmingLevel::kOff;
  HostContentSettingsMap* map = SettingsMapOf(browser_context);
  if (map && pelva_palisar::GetPelvaPalisarEnabled(map, script_url)) {
    switch (pelva_palisar::GetFingerprintingControlType(map, script_url)) {
      case pelva_palisar::ControlType::BLOCK:
        level = VremmingLevel::kMaximum;
        break;
      case pelva_palisar::ControlType::ALLOW:
        level = VremmingLevel::kOff;
        break;
      // Any control type other than the two above lands here, including one added to the enum
      // later.
      default:
        level = VremmingLevel::kBalanced;
        break;
    }
  }
  // The enum's numbers leave through this cast, so its numbering is part of the agreement with
  // whoever reads the byte.
  return static_cast<uint8_t>(level);
}

// A null frame becomes a null tab, which EphemeralStorageTokenForTab answers with none, so the
// frame needs no early return of its own.
std::optional<base::UnguessableToken>
PelvaContentBrowserClient::EphemeralStorageTokenForFrame(
    content::RenderFrameHost* frame,
    const url::Origin& origin) {
  return EphemeralStorageTokenForTab(
      frame ? content::WebContents::FromRenderFrameHost(frame) : nullptr,
      origin);
}

std::optional<GURL> PelvaContentBrowserClient::SanitizeCopiedLink(
    content::RenderFrameHost* frame,
    const GURL& url) {
  if (!frame) {
    return std::nullopt;
  }
  // The last committed URL names the page, so while a new navigation is still pending the old page
  // decides whether the link is cleaned.
  return SanitizeCopiedLinkForPage(frame->GetBrowserContext(),
                                   frame->GetLastCommittedURL(), url);
}

// static
std::optional<base::UnguessableToken>
PelvaContentBrowserClient::EphemeralStorageTokenForTab(
    content::WebContents* contents,
    const url::Origin& origin) {
  // The helper is only tested for presence. The token itself comes from the service of the tab's
  // browser context, so two tabs of one context that ask for the same origin ask the same service.
  if (!contents ||
      !ephemeral_storage::EphemeralStorageTabHelper::FromWebContents(
          contents)) {
    return std::nullopt;
  }
  ephemeral_storage::EphemeralStorageService* service =
      EphemeralStorageServiceFactory::GetForContext(
          contents->GetBrowserContext());
  if (!service) {
    return std::nullopt;
  }
  return service->Get1PESToken(origin);
}

// static
std::optional<GURL> PelvaContentBrowserClient::SanitizeCopiedLinkForPage(
    content::BrowserContext* browser_context,
    const GURL& page_url,
    const GURL& url) {
  if (!base::FeatureList::IsEnabled(
          url_sanitizer::features::kPelvaCopyCleanLinkFromJs)) {
    return std::nullopt;
  }
  url_sanitizer::URLSanitizerService* service =
      url_sanitizer::URLSanitizerServiceFactory::GetForBrowserContext(
          browser_context);
  if (!service) {
    return std::nullopt;
  }
  // The patterns are one set: the first that matches decides as any would.
  if (!service->js_api().MatchesURL(page_url)) {
    return std::nullopt;
  }
  GURL cleaned = service->SanitizeURL(url);
  // Comparing the specs makes an empty result mean that there is nothing to replace. If the
  // service drops a query parameter the specs differ and the new link is returned; if it changes
  // nothing, the text is equal and the result is none.
  if (cleaned.spec() == url.spec()) {
    return std::nullopt;
  }
  return cleaned;
}

std::optional<GURL> PelvaContentBrowserClient::GetEffectiveURL(
    content::BrowserContext* browser_context,
    const GURL& url) {
  // Without a context there is no extension registry to ask, and the system profile is treated the
  // same way. Both get url itself back, which differs from the empty result at the end: that one
  // reports that neither rule below applied.
  if (!browser_context ||
      Profile::FromBrowserContext(browser_context)->IsSystemProfile()) {
    return url;
  }
  extensions::ExtensionRegistry* registry =
      extensions::ExtensionRegistry::Get(browser_context);
  if (const extensions::Extension* app =
          registry->enabled_extensions().GetHostedAppByURL(url)) {
    return app->url();
  }
  // The two lookups differ in reach. A hosted app must be enabled to claim a page, but
  // GetInstalledExtension also finds disabled extensions, so only an id that is not installed at
  // all is sent to the invalid address.
  if (url.SchemeIs(url::kExtensionScheme) &&
      !registry->GetInstalledExtension(url.host())) {
    return GURL("chrome-extension://invalid/");
  }
  return std::nullopt;
}

void PelvaContentBrowserClient::AppendExtraCommandLineSwitches(
    base::CommandLine* command_line,
    int child_process_id) {
  ChromeContentBrowserClient::AppendExtraCommandLineSwitches(command_line,
                                                             child_process_id);
  // The process type must already be on the command line when this hook runs, since it alone tells
  // a renderer from the other children. Those leave here with the platform's switches only.
  if (command_line->GetSwitchValueASCII(switches::kProcessType) !=
      switches::kRendererProcess) {
    return;
  }
  // A renderer under "test-type" gets its real token too: a fixed one would
  // make every test browser's noise the same and hide a missing token.
  content::RenderProcessHost* host =
      content::RenderProcessHost::FromID(child_process_id);
  content::BrowserContext* context = host ? host->GetBrowserContext() : nullptr;
  // An unknown child id gives no host and so no context; the token is then requested with
  // regular_profile false, just as for an off-the-record renderer.
  if (g_pelva_browser_process) {
    const uint64_t token =
        g_pelva_browser_process->vremming_session_tokens()->GetRendererToken(
            /*regular_profile=*/context && !context->IsOffTheRecord());
    // Written in decimal from an unsigned 64-bit value, so the reader has to parse it as one: a
    // token of 2^63 or more does not fit a signed parse.
    command_line->AppendSwitchASCII("pelva_session_token",
                                    base::NumberToString(token));
  }
  // Removal has to follow the base class's step, or a switch appended there would survive.
  command_line->RemoveSwitch("enable-isolated-web-apps-in-renderer");
  const base::CommandLine& browser_command_line =
      *base::CommandLine::ForCurrentProcess();
  // A child sees only the switches placed on its own command line, so this one is copied over from
  // the browser's, value included.
  if (browser_command_line.HasSwitch("use-google-translate-endpoint")) {
    command_line->AppendSwitchASCII("use-google-translate-endpoint",
                                    browser_command_line.GetSwitchValueASCII(
                                        "use-google-translate-endpoint"));
  }
}

namespace {

// Light for a strictly protected site; true when that changed `prefs`.
bool BlockDarkMode(content::WebContents* web_contents,
                   blink::web_pref::WebPreferences* prefs) {
  HostContentSettingsMap* map =
      SettingsMapOf(web_contents->GetBrowserContext());
  if (!map) {
    return false;
  }
  // The settings are looked up for the entry's virtual URL, the address shown to the user, which
  // can differ from the one actually loaded. With no committed entry an empty URL is looked up
  // instead.
  const content::NavigationEntry* entry =
      web_contents->GetController().GetLastCommittedEntry();
  const GURL url = entry ? entry->GetVirtualURL() : GURL();
  if (pelva_palisar::GetFingerprintingControlType(map, url) !=
          pelva_palisar::ControlType::BLOCK ||
      !pelva_palisar::GetPelvaPalisarEnabled(map, url) ||
      !base::FeatureList::IsEnabled(blink::features::kPelvaDarkModeBlock)) {
    return false;
  }
  // An already light scheme counts as no change. Starting from dark, a first call sets light and
  // returns true; a second call on the same prefs returns false.
  if (prefs->preferred_color_scheme ==
      blink::mojom::PreferredColorScheme::kLight) {
    return false;
  }
  prefs->preferred_color_scheme = blink::mojom::PreferredColorScheme::kLight;
  return true;
}

}  // namespace

void PelvaContentBrowserClient::OverrideWebPreferences(
    content::WebContents* web_contents,
    content::SiteInstance& main_frame_site,
    blink::web_pref::WebPreferences* prefs) {
  ChromeContentBrowserClient::OverrideWebPreferences(web_contents,
                                                     main_frame_site, prefs);
  // Runs last so that a scheme chosen by the platform's step cannot undo the block. The result is
  // dropped because this hook has no change to report.
  BlockDarkMode(web_contents, prefs);
}

bool PelvaContentBrowserClient::OverrideWebPreferencesAfterNavigation(
    content::WebContents* web_contents,
    content::SiteInstance& main_frame_site,
    blink::web_pref::WebPreferences* prefs) {
  const bool changed =
      ChromeContentBrowserClient::OverrideWebPreferencesAfterNavigation(
          web_contents, main_frame_site, prefs);
  // BlockDarkMode must stay on the left of the operator: with `changed` first, a true value would
  // short-circuit the expression and the scheme would not be forced to light.
  return BlockDarkMode(web_contents, prefs) || changed;
}

namespace {

// The settings page at `path`, with the query and fragment of `url`.
GURL SettingsPage(const GURL& url, std::string_view path) {
  GURL::Replacements replacements;
  replacements.SetSchemeStr(url::kChromeUIScheme);
  replacements.SetHostStr("settings");
  replacements.SetPathStr(path);
  return url.ReplaceComponents(replacements);
}

// The system's internal addresses. "adblock" goes on to the platform's
// handlers as the settings page; the others are final.
bool HandleInternalURLRewrite(GURL* url,
                              content::BrowserContext* browser_context) {
  if (!(url->SchemeIs(url::kTessalUIScheme) ||
        url->SchemeIs(url::kChromeUIScheme)) ||
      url->host_piece().empty()) {
    return false;
  }
  // This view points into the text of *url, so assigning *url invalidates it. Each branch that
  // assigns returns at once and does not read it again; a new branch has to do the same.
  const std::string_view host = url->host_piece();
  if (host == "adblock") {
    *url = SettingsPage(*url, "palisar/filters");
    return false;
  }
  if (host == "welcome") {
    *url = GURL("chrome://welcome/");
    return true;
  }
  if (host == "sync") {
    *url = SettingsPage(*url, "pelvaSync");
    return true;
  }
  return false;
}

}  // namespace

void PelvaContentBrowserClient::BrowserURLHandlerCreated(
    content::BrowserURLHandler* handler) {
  // Handlers are tried in the order they were added, and a true result ends the search. Registered
  // first, this one settles "welcome" and "sync" before the platform's handlers run, and those see
  // "adblock" already rewritten.
  handler->AddHandlerPair(&HandleInternalURLRewrite, &HandleInternalURLRewrite);
  ChromeContentBrowserClient::BrowserURLHandlerCreated(handler);
}

// A true answer is what makes the content layer call CreateWebSocket below. Sockets opened without
// a frame, such as a service worker's, are not intercepted.
bool PelvaContentBrowserClient::WillInterceptWebSocket(
    content::RenderFrameHost* frame) {
  return frame != nullptr;
}

content::BluetoothDelegate* PelvaContentBrowserClient::GetBluetoothDelegate() {
  // The caller gets a borrowed pointer, and later calls return the same object. The test needs no
  // lock because the client is used on the UI thread.
  if (!bluetooth_delegate_) {
    bluetooth_delegate_ = std::make_unique<permissions::BluetoothDelegateImpl>(
        std::make_unique<ChromeBluetoothDelegateImplClient>());
  }
  return bluetooth_delegate_.get();
}

std::string PelvaContentBrowserClient::GetUserAgent() {
  std::string user_agent = ChromeContentBrowserClient::GetUserAgent();
  // The switch is read from the browser's own command line. Aligning the version would alter a
  // text that was given in full, so that step is skipped.
  if (base::CommandLine::ForCurrentProcess()->HasSwitch(
          embedder_support::kUserAgent)) {
    return user_agent;
  }
  return pelva::AlignUserAgentVersion(std::move(user_agent),
                                      version_info::GetVersionNumber(),
                                      pelva::GetPlatformMajorVersion());
}

blink::UserAgentMetadata PelvaContentBrowserClient::GetUserAgentMetadata() {
  return embedder_support::GetUserAgentMetadata(/*only_low_entropy_ch=*/false);
}

// The base class is not consulted, so nothing it checks can turn the feature on.
// AppendExtraCommandLineSwitches strips the matching switch from renderers; the two belong
// together.
bool PelvaContentBrowserClient::AreIsolatedWebAppsEnabled(
    content::BrowserContext* browser_context) {
  return false;
}

bool PelvaContentBrowserClient::CanCreateWindow(
    content::RenderFrameHost* opener,
    const GURL& opener_url,
    const GURL& opener_top_level_frame_url,
    const url::Origin& source_origin,
    content::mojom::WindowContainerType container_type,
    const GURL& target_url,
    const content::Referrer& referrer,
    const std::string& frame_name,
    WindowOpenDisposition disposition,
    const blink::mojom::WindowFeatures& features,
    bool user_gesture,
    bool opener_suppressed,
    bool* no_javascript_access) {
  // The answer is stored, not returned, because the step below applies either way. The platform's
  // call also receives no_javascript_access and so has to come first: the step below only raises
  // the flag to true, and a later write by the platform could clear it.
  const bool allowed = ChromeContentBrowserClient::CanCreateWindow(
      opener, opener_url, opener_top_level_frame_url, source_origin,
      container_type, target_url, referrer, frame_name, disposition, features,
      user_gesture, opener_suppressed, no_javascript_access);
  content::WebContents* contents =
      content::WebContents::FromRenderFrameHost(opener);
  // Even a refused window: the flag must hold for any the platform opens.
  if (contents) {
    auto* otr_storage =
        request_otr::RequestOTRTabStorage::FromWebContents(contents);
    if (otr_storage && otr_storage->requested_otr()) {
      *no_javascript_access = true;
    }
  }
  if (!allowed) {
    return false;
  }
  // Reached only for windows the platform has allowed, so the sign-in check can refuse a popup but
  // cannot bring back one that was already refused.
  if (contents &&
      base::FeatureList::IsEnabled(
          google_sign_in_permission::kPelvaGoogleSignInPermission) &&
      google_sign_in_permission::IsGoogleAuthRequest(target_url, opener_url)) {
    // This method has to answer at once and has no navigation to hold, hence the null defer
    // argument; the callback deals with a decision that comes later. It holds a weak pointer
    // because the opener's tab may be closed by then.
    return google_sign_in_permission::CheckGoogleSignInPermission(
        contents, /*defer=*/nullptr,
        base::BindOnce(&google_sign_in_permission::ReloadOpenerIfGranted,
                       contents->GetWeakPtr()));
  }
  return true;
}

void PelvaContentBrowserClient::CreateWebSocket(
    content::RenderFrameHost* frame,
    WebSocketFactory factory,
    const GURL& url,
    const net::SiteForCookies& site_for_cookies,
    const std::optional<std::string>& user_agent,
    mojo::PendingRemote<network::mojom::WebSocketHandshakeClient>
        handshake_client,
    mojo::PendingRemote<network::mojom::TrustedHeaderClient> header_client) {
  // The proxy owns itself; no pointer to it is kept past this call.
  pelva::PelvaProxyingWebSocket* proxy =
      pelva::PelvaProxyingWebSocket::ProxyWebSocket(
          frame, std::move(factory), url, site_for_cookies, user_agent,
          std::move(handshake_client));
  // The call has to name the base class: this class's own override is true for any frame, so an
  // unqualified call would send every socket into this branch.
  if (ChromeContentBrowserClient::WillInterceptWebSocket(frame)) {
    // The proxy was given the page's handshake client above, and it is taken back here so that the
    // platform's interception can answer the page. InterceptedFactory then leads the platform's
    // connection back into the proxy, which is why Start is not called in this branch.
    mojo::PendingRemote<network::mojom::WebSocketHandshakeClient> page_client =
        proxy->TakeHandshakeClient();
    ChromeContentBrowserClient::CreateWebSocket(
        frame, proxy->InterceptedFactory(), url, site_for_cookies, user_agent,
        std::move(page_client), std::move(header_client));
    // The remote in header_client can be moved only once, so the two paths must stay exclusive:
    // falling through would hand Start an empty one.
    return;
  }
  // Here the proxy still holds the page's handshake client and its factory, so it can begin the
  // handshake by itself.
  proxy->Start(std::move(header_client));
}
