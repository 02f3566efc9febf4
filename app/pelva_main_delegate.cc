#include "app/pelva_main_delegate.h"

#include <string>
#include <variant>

#include "app/pelva_content_browser_client.h"
#include "app/pelva_content_renderer_client.h"
#include "app/pelva_content_utility_client.h"
#include "app/pelva_endpoints.h"
#include "app/pelva_switches.h"
#include "base/apple/bundle_locations.h"
#include "base/at_exit.h"
#include "base/base_paths.h"
#include "base/command_line.h"
#include "base/feature_list.h"
#include "base/files/file_path.h"
#include "base/path_service.h"
#include "browser/pelva_browser_hooks.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/common/chrome_switches.h"
#include "components/component_updater/component_updater_switches.h"
#include "components/dom_distiller/core/dom_distiller_switches.h"
#include "components/embedder_support/switches.h"
#include "components/sync/base/command_line_switches.h"
#include "content/public/common/content_switches.h"
#include "google_apis/gaia/gaia_switches.h"
#include "renderer/pelva_url_completion.h"
#include "ui/base/resource/resource_bundle.h"
#include "ui/base/resource/resource_scale_factor.h"

namespace pelva::features {

BASE_FEATURE(kUseDevUpdaterUrl,
             "UseDevUpdaterUrl",
             base::FEATURE_DISABLED_BY_DEFAULT);

}  // namespace pelva::features

namespace {

constexpr char kPelvaResourcesPak[] = "pelva_resources.pak";
constexpr char kPelva100PercentPak[] = "pelva_100_percent.pak";
constexpr char kPelva200PercentPak[] = "pelva_200_percent.pak";
constexpr char kComponentUpdaterUrlSource[] = "url-source=";

// Native-messaging hosts that other programs install for the platform's
// reference browser are found here too.
constexpr char kNativeMessagingVendorDir[] = "Google/Chrome";
constexpr char kSystemNativeMessagingDir[] =
    "/Library/Google/Chrome/NativeMessagingHosts";

// A process-wide client created on first use and destroyed by the at-exit
// manager. Thread-safe: a second caller waits for the first to finish.
template <typename Client>
Client* GetLazyClient() {
  static Client* const client = [] {
    auto* created = new Client();
    base::AtExitManager::RegisterCallback(
        [](void* object) { delete static_cast<Client*>(object); }, created);
    return created;
  }();
  return client;
}

}  // namespace

PelvaMainDelegate::PelvaMainDelegate(base::TimeTicks exe_entry_point_ticks)
    : ChromeMainDelegate(exe_entry_point_ticks) {}

PelvaMainDelegate::~PelvaMainDelegate() = default;

std::optional<int> PelvaMainDelegate::BasicStartupComplete() {
  // Before the platform first registers a preference or content setting.
  InstallPelvaBrowserHooks();
  // Every process parses "pelva" URLs, before any thread does.
  pelva::RegisterPelvaScheme();
  base::CommandLine& command_line = *base::CommandLine::ForCurrentProcess();
  command_line.AppendSwitch(switches::kDisableDomainReliability);
  command_line.AppendSwitch(switches::kEnableDomDistiller);
  command_line.AppendSwitch(switches::kEnableDistillabilityService);
  if (!command_line.HasSwitch(embedder_support::kOriginTrialPublicKey)) {
    command_line.AppendSwitchASCII(embedder_support::kOriginTrialPublicKey,
                                   pelva::kOriginTrialPublicKeys);
  }
  // Always, even over a given value: the login service must stay unreachable.
  command_line.AppendSwitchASCII(switches::kLsoUrl, pelva::kUnreachableLsoUrl);
  if (!command_line.HasSwitch(syncer::kSyncServiceURL)) {
    command_line.AppendSwitchASCII(syncer::kSyncServiceURL,
                                   pelva::kSyncEndpoint);
  }
  return ChromeMainDelegate::BasicStartupComplete();
}

void PelvaMainDelegate::PreSandboxStartup() {
  ChromeMainDelegate::PreSandboxStartup();

  base::FilePath app_support;
  base::PathService::Get(base::DIR_APP_DATA, &app_support);
  const base::FilePath vendor_dir = app_support.Append(kNativeMessagingVendorDir);
  base::PathService::OverrideAndCreateIfNeeded(
      chrome::DIR_USER_NATIVE_MESSAGING,
      vendor_dir.Append("NativeMessagingHosts"), /*is_absolute=*/false,
      /*create=*/true);
  base::PathService::OverrideAndCreateIfNeeded(
      chrome::DIR_NATIVE_MESSAGING, base::FilePath(kSystemNativeMessagingDir),
      /*is_absolute=*/false, /*create=*/true);

  if (SubprocessNeedsResourceBundle()) {
    InitializeResourceBundle();
  }
}

std::optional<int> PelvaMainDelegate::PostEarlyInitialization(
    InvokedIn invoked_in) {
  if (std::optional<int> exit_code =
          ChromeMainDelegate::PostEarlyInitialization(invoked_in)) {
    return exit_code;
  }
  // The platform has just created the browser process's shared bundle.
  if (std::holds_alternative<InvokedInBrowserProcess>(invoked_in)) {
    InitializeResourceBundle();
  }
  base::CommandLine& command_line = *base::CommandLine::ForCurrentProcess();
  const bool use_dev_endpoint =
      command_line.HasSwitch(switches::kUseDevUpdaterUrl) ||
      base::FeatureList::IsEnabled(pelva::features::kUseDevUpdaterUrl);
  const std::string endpoint = use_dev_endpoint ? pelva::kComponentDevEndpoint
                                                : pelva::kComponentEndpoint;

  std::string value;
  if (command_line.HasSwitch(switches::kComponentUpdater)) {
    value = command_line.GetSwitchValueASCII(switches::kComponentUpdater);
    command_line.RemoveSwitch(switches::kComponentUpdater);
  }
  if (!value.empty()) {
    value += ",";
  }
  value += kComponentUpdaterUrlSource + endpoint;
  command_line.AppendSwitchASCII(switches::kComponentUpdater, value);
  return std::nullopt;
}

content::ContentBrowserClient* PelvaMainDelegate::CreateContentBrowserClient() {
  if (!chrome_content_browser_client_) {
    chrome_content_browser_client_ =
        std::make_unique<PelvaContentBrowserClient>();
  }
  return chrome_content_browser_client_.get();
}

content::ContentRendererClient*
PelvaMainDelegate::CreateContentRendererClient() {
  return GetLazyClient<PelvaContentRendererClient>();
}

content::ContentUtilityClient* PelvaMainDelegate::CreateContentUtilityClient() {
  return GetLazyClient<PelvaContentUtilityClient>();
}

void InitializeResourceBundle() {
  ui::ResourceBundle& bundle = ui::ResourceBundle::GetSharedInstance();
  bundle.AddDataPackFromPath(
      base::apple::PathForFrameworkBundleResource(kPelvaResourcesPak),
      ui::kScaleFactorNone);
  bundle.AddDataPackFromPath(
      base::apple::PathForFrameworkBundleResource(kPelva100PercentPak),
      ui::k100Percent);
  if (ui::IsScaleFactorSupported(ui::k200Percent)) {
    bundle.AddDataPackFromPath(
        base::apple::PathForFrameworkBundleResource(kPelva200PercentPak),
        ui::k200Percent);
  }
}

bool SubprocessNeedsResourceBundle() {
  const std::string process_type =
      base::CommandLine::ForCurrentProcess()->GetSwitchValueASCII(
          switches::kProcessType);
  return process_type == switches::kRendererProcess ||
         process_type == switches::kUtilityProcess ||
         process_type == switches::kGpuProcess;
}
