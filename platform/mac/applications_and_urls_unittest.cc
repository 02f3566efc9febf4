// Launching applications, opening URLs and settings panes, default
// handlers, applications by bundle identifier, desktop shortcuts and native
// apps for links, on the systems on either side of each bound, over the
// workspace, Launch Services and universal-link fakes.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/test/scoped_log_capture.h"
#include "mac/app_kit/ns_workspace.h"
#include "mac/foundation/ns_bundle.h"
#include "mac/os_version.h"
#include "mac/safari_services/sf_universal_link.h"
#include "mac/test/scoped_os_version.h"
#include "platform/mac/base/mac/launch_application.h"
#include "platform/mac/base/mac/mac_util.h"
#include "platform/mac/chrome/browser/apps/link_capturing/web_apps_intent_picker_delegate.h"
#include "platform/mac/chrome/browser/platform_util_mac.h"
#include "platform/mac/chrome/browser/shell_integration_mac.h"
#include "platform/mac/chrome/browser/shortcuts/shortcut_creator_mac.h"
#include "platform/mac/chrome/browser/web_applications/os_integration/mac/web_app_shortcut_mac.h"

namespace {

// The same path and identifier are spelled out again inside the expected call texts below, so a
// change here has to be made there too.
constexpr char kApp[] = "/Applications/Tessal.app";
constexpr char kBundleId[] = "org.tessal.Tessal";

// Runs each test as if from the bundle kApp with the identifier kBundleId, which is where the
// default-handler tests get the path and identifier they expect in the recorded calls. TearDown
// takes the bundle away again and resets the workspace fake, so that results set by one test do
// not reach the next.
class ApplicationsTest : public testing::Test {
 protected:
  void SetUp() override { mac::SetMainBundleForTesting(kApp, kBundleId); }
  void TearDown() override {
    mac::SetMainBundleForTesting(std::nullopt, std::nullopt);
    mac::ResetWorkspaceForTesting();
  }
};

// Each option is tried alone, so a wrong bit shows up against the base value 0x10000. Not
// activating adds 0x200, a new instance 0x80000 and prompting 0x40. Hiding in the background adds
// two bits at once, 0x100000 and 0x100, and one row joins it with not activating to show that the
// bits add up.
TEST_F(ApplicationsTest, LegacyLaunchBits) {
  using Options = base::mac::LaunchApplicationOptions;
  const struct {
    Options options;
    uint64_t bits;
  } kCases[] = {
      {{}, 0x10000},
      {{.activate = false}, 0x10200},
      {{.hidden_in_background = true}, 0x110100},
      {{.activate = false, .hidden_in_background = true}, 0x110100 + 0x200},
      {{.create_new_instance = true}, 0x90000},
      {{.prompt_user_if_needed = true}, 0x10040},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(base::mac::internal::LegacyLaunchOptions(c.options), c.bits)
        << std::hex << c.bits;
  }
}

// Four rows cross the two systems with a launch without URLs and one with them, since each pair
// takes a different workspace call. The URL rows are also the failing ones, so both outcomes are
// seen on both systems. The legacy value 0x110300 is 0x10000 for the base, 0x100100 for hiding in
// the background and 0x200 for not activating.
TEST_F(ApplicationsTest, LaunchApplicationOnEitherSideOf1015) {
  const struct {
    const char* version;
    std::vector<std::string> urls;
    bool succeeds;
    std::string call;
  } kCases[] = {
      {"10.14.6", {}, true,
       "launchApplicationAtURL:options:configuration:error:(/Applications/"
       "Tessal.app,0x110300,args=[--a])"},
      {"10.14.6", {"https://a.test/"}, false,
       "openURLs:withApplicationAtURL:options:configuration:error:(https://"
       "a.test/,/Applications/Tessal.app,0x110300,args=[--a])"},
      {"10.15.0", {}, true,
       "openApplicationAtURL:configuration:completionHandler:(/Applications/"
       "Tessal.app,activates=0 new_instance=0 prompts=0 recents=0 hides=1 "
       "args=[--a] LSBackgroundLaunch=1)"},
      {"10.15.0", {"https://a.test/"}, false,
       "openURLs:withApplicationAtURL:configuration:completionHandler:(https:/"
       "/a.test/,/Applications/Tessal.app,activates=0 new_instance=0 "
       "prompts=0 recents=0 hides=1 args=[--a] LSBackgroundLaunch=1)"},
  };
  for (const auto& c : kCases) {
    mac::test::ScopedOSVersion os(c.version);
    mac::SetWorkspaceResultsForTesting({.launch_succeeds = c.succeeds});
    // Read straight after the launch, with no message loop run in between, so the callback has to
    // have run before LaunchApplication returns. Below 10.15 the function sees to that itself;
    // from 10.15 it rests on the fake workspace calling the handler at once.
    bool called = false;
    base::mac::LaunchApplication(
        base::FilePath(kApp), {"--a"}, c.urls,
        {.activate = false, .hidden_in_background = true},
        base::BindOnce(
            [](bool* called, bool succeeds, NSRunningApplicationPtr app,
               std::optional<NSError> error) {
              *called = true;
              // The callback gets an application or an error, never both and never neither.
              EXPECT_EQ(app != nullptr, succeeds);
              EXPECT_EQ(error.has_value(), !succeeds);
            },
            &called, c.succeeds));
    EXPECT_TRUE(called) << c.version;
    // Compares the whole list and not just a member of it, so a second call, such as a fallback to
    // the other interface, would fail the case.
    EXPECT_EQ(mac::RecordedCalls(), std::vector<std::string>{c.call})
        << c.version;
  }
}

// A URL that fails to open is logged as a warning on both systems. The empty URL on 10.14.6 is the
// exception: it fails too, but without a warning.
TEST_F(ApplicationsTest, OpenExternalWarnsOnFailure) {
  const struct {
    const char* version;
    std::string url;
    bool succeeds;
    bool warned;
  } kCases[] = {
      {"10.14.6", "mailto:a@b.test", false, true},
      {"10.14.6", "", false, false},
      {"10.14.6", "mailto:a@b.test", true, false},
      {"10.15.0", "mailto:a@b.test", false, true},
      {"10.15.0", "mailto:a@b.test", true, false},
  };
  for (const auto& c : kCases) {
    mac::test::ScopedOSVersion os(c.version);
    mac::SetWorkspaceResultsForTesting({.open_url_succeeds = c.succeeds});
    base::test::ScopedLogCapture log;
    platform_util::OpenExternal(c.url);
    // Compares with c.warned instead of only expecting true, so a warning after a successful open
    // fails as well. For the empty URL the text searched for is just the fixed part of the
    // message, which would match a warning about any URL.
    EXPECT_EQ(log.Contains("NSWorkspace failed to open URL " + c.url,
                           logging::LOGGING_WARNING),
              c.warned)
        << c.version << " " << c.url;
  }
}

// The URL, with the identifier added as "?id=", is the same on both systems; only the selector
// that receives it changes at 10.15.
TEST_F(ApplicationsTest, SettingsPaneUrls) {
  for (const char* version : {"10.14.6", "10.15.0"}) {
    mac::test::ScopedOSVersion os(version);
    base::mac::OpenSystemSettingsPane(
        base::mac::SystemSettingsPane::kNotifications, "org.tessal.Tessal");
    const std::string url =
        "(x-apple.systempreferences:com.apple.preference.notifications?id=org."
        "tessal.Tessal)";
    const std::string selector = std::string(version) == "10.14.6"
                                     ? "openURL:"
                                     : "openURL:configuration:completionHandler:";
    EXPECT_EQ(mac::RecordedCalls(), std::vector<std::string>{selector + url})
        << version;
  }
}

// Below 12.0 the default browser is set by three separate Launch Services calls, for http, https
// and HTML content. From 12.0 a single call for http is expected, followed by finding and
// activating the system's UI agent. The order of the calls is part of the expectation.
TEST_F(ApplicationsTest, DefaultBrowserAndHandlers) {
  const struct {
    const char* version;
    std::vector<std::string> browser_calls;
  } kCases[] = {
      {"11.3",
       {"LSSetDefaultHandlerForURLScheme(http,org.tessal.Tessal)",
        "LSSetDefaultHandlerForURLScheme(https,org.tessal.Tessal)",
        "LSSetDefaultRoleHandlerForContentType(public.html,2,org.tessal."
        "Tessal)"}},
      {"12.0",
       {"setDefaultApplicationAtURL:toOpenURLsWithScheme:completionHandler:(/"
        "Applications/Tessal.app,http)",
        "runningApplicationsWithBundleIdentifier:(com.apple.coreservices."
        "uiagent)",
        "activateWithOptions:(com.apple.coreservices.uiagent)"}},
  };
  for (const auto& c : kCases) {
    mac::test::ScopedOSVersion os(c.version);
    EXPECT_TRUE(shell_integration::SetAsDefaultBrowser());
    EXPECT_EQ(mac::RecordedCalls(), c.browser_calls) << c.version;
  }
  {
    mac::test::ScopedOSVersion os("10.14.6");
    EXPECT_TRUE(shell_integration::SetAsDefaultClientForScheme("mailto"));
    // An empty scheme is refused before anything reaches Launch Services: the list checked next
    // holds the mailto call alone.
    EXPECT_FALSE(shell_integration::SetAsDefaultClientForScheme(""));
    EXPECT_EQ(mac::RecordedCalls(),
              std::vector<std::string>{
                  "LSSetDefaultHandlerForURLScheme(mailto,org.tessal.Tessal)"});
  }
  // The PDF setting: nothing at all before 12.0.
  for (const char* version : {"10.14.6", "11.3"}) {
    mac::test::ScopedOSVersion os(version);
    EXPECT_FALSE(shell_integration::SetAsDefaultHandlerForUTType("com.adobe.pdf"));
    EXPECT_TRUE(mac::RecordedCalls().empty()) << version;
  }
  {
    // From 12.0 the result depends on the type: the PDF type is accepted, while a type the system
    // does not know gives false.
    mac::test::ScopedOSVersion os("12.0");
    EXPECT_TRUE(shell_integration::SetAsDefaultHandlerForUTType("com.adobe.pdf"));
    EXPECT_FALSE(shell_integration::SetAsDefaultHandlerForUTType("org.none.x"));
  }
  // Outside a bundle nothing is done on any system.
  mac::SetMainBundleForTesting(std::nullopt, std::nullopt);
  // One version from each side of 12.0, so that neither the older nor the newer path can skip the
  // bundle check. This also replaces the bundle set by SetUp, so blocks that need one must stay
  // above.
  for (const char* version : {"10.14.6", "12.0"}) {
    mac::test::ScopedOSVersion os(version);
    EXPECT_FALSE(shell_integration::SetAsDefaultBrowser());
    EXPECT_FALSE(shell_integration::SetAsDefaultClientForScheme("mailto"));
    EXPECT_TRUE(mac::RecordedCalls().empty()) << version;
  }
}

// The lookup changes its system interface at 12.0, but the callers must not notice: the same paths
// in the same order, and an empty list for an identifier nobody registered.
TEST_F(ApplicationsTest, ApplicationsForABundleIdentifier) {
  mac::SetApplicationURLsForTesting("org.tessal.app.x", {"/A/x.app", "/B/x.app"});
  for (const char* version : {"11.3", "12.0"}) {
    mac::test::ScopedOSVersion os(version);
    EXPECT_EQ(web_app::ApplicationURLsForBundleIdentifier("org.tessal.app.x"),
              (std::vector<std::string>{"/A/x.app", "/B/x.app"}));
    EXPECT_TRUE(web_app::ApplicationURLsForBundleIdentifier("org.none").empty());
  }
}

TEST_F(ApplicationsTest, DesktopShortcutOpener) {
  base::ScopedTempDir desktop;
  ASSERT_TRUE(desktop.CreateUniqueTempDir());
  for (const char* version : {"11.3", "12.0"}) {
    mac::test::ScopedOSVersion os(version);
    base::FilePath written;
    // The path is read right after this call, so the callback must have stored it in `written` by
    // the time the call returns.
    shortcuts::CreateShortcutOnUserDesktop(
        desktop.GetPath(), "News", "https://a.test/", {"favicon", {16, 16}},
        base::BindOnce([](base::FilePath* out, base::FilePath path) {
          *out = path;
        }, &written));
    const bool monterey = std::string(version) == "12.0";
    // The second shortcut of the same page gets a unique name.
    EXPECT_EQ(written.BaseName().value(),
              monterey ? "News (2).crwebloc" : "News.crwebloc");
    // The icon is set once on either system, while the application that opens the file is chosen
    // only from 12.0.
    EXPECT_EQ(mac::CountRecordedCalls("setIcon:forFile:options:"), 1u);
    EXPECT_EQ(mac::CountRecordedCalls(
                  "setDefaultApplicationAtURL:toOpenFileAtURL:"
                  "completionHandler:"),
              monterey ? 1u : 0u);
  }
}

// The application is registered for the host a.test before any row runs. So the empty result on
// 10.14.6 shows the version guard at work, and the empty result for b.test on 10.15.0 shows that
// the host is matched.
TEST_F(ApplicationsTest, NativeAppForALink) {
  mac::SetUniversalLinkApplicationForTesting("a.test", "/Applications/A.app");
  const struct {
    const char* version;
    const char* url;
    std::vector<std::string> apps;
  } kCases[] = {
      {"10.14.6", "https://a.test/x", {}},
      {"10.15.0", "https://a.test/x", {"/Applications/A.app"}},
      {"10.15.0", "https://b.test/x", {}},
  };
  for (const auto& c : kCases) {
    mac::test::ScopedOSVersion os(c.version);
    EXPECT_EQ(apps::FindAllAppsForUrl(c.url), c.apps)
        << c.version << " " << c.url;
  }
  // Takes the registration out again, so that no later test in the process finds an application
  // for a.test.
  mac::SetUniversalLinkApplicationForTesting("a.test", std::nullopt);
}

}  // namespace
