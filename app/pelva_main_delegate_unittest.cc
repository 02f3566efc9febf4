#include "app/pelva_main_delegate.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/chrome_main.h"
#include "app/pelva_endpoints.h"
#include "app/pelva_switches.h"
#include "base/apple/bundle_locations.h"
#include "base/at_exit.h"
#include "base/base_paths.h"
#include "base/command_line.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/path_service.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/scoped_path_override.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/common/chrome_result_codes.h"
#include "ui/base/resource/data_pack.h"
#include "ui/base/resource/resource_bundle.h"
#include "ui/base/resource/resource_scale_factor.h"

namespace {

using InvokedIn = content::ContentMainDelegate::InvokedIn;
const InvokedIn kBrowser = content::ContentMainDelegate::InvokedInBrowserProcess();
const InvokedIn kChild = content::ContentMainDelegate::InvokedInChildProcess();

class PelvaMainDelegateTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    app_data_override_.emplace(base::DIR_APP_DATA,
                               temp_dir_.GetPath().Append("app_data"));
    // A framework bundle whose Resources hold the three packs.
    const base::FilePath bundle = temp_dir_.GetPath().Append("bundle");
    ASSERT_TRUE(base::CreateDirectory(bundle.Append("Resources")));
    for (const char* pack : {"pelva_resources.pak", "pelva_100_percent.pak",
                             "pelva_200_percent.pak"}) {
      ASSERT_TRUE(ui::DataPack::WritePack(bundle.Append("Resources").Append(pack),
                                          {{1, pack}}));
    }
    base::apple::SetOverrideFrameworkBundlePath(bundle);
  }

  void TearDown() override {
    base::apple::SetOverrideFrameworkBundlePath(base::FilePath());
    if (ui::ResourceBundle::HasSharedInstance()) {
      ui::ResourceBundle::CleanupSharedInstance();
    }
    base::CommandLine::Reset();
  }

  // Starts the process command line from `args` (after the program name).
  void InitCommandLine(std::vector<std::string> args) {
    base::CommandLine::Reset();
    std::vector<const char*> argv = {"Tessal"};
    for (const std::string& arg : args) {
      argv.push_back(arg.c_str());
    }
    base::CommandLine::Init(static_cast<int>(argv.size()), argv.data());
  }

  base::CommandLine& command_line() {
    return *base::CommandLine::ForCurrentProcess();
  }

  std::vector<std::string> LoadedPackNames() {
    std::vector<std::string> names;
    for (const auto& pack :
         ui::ResourceBundle::GetSharedInstance().loaded_packs()) {
      names.push_back(pack.path.BaseName().value() + "@" +
                      std::to_string(pack.scale_factor));
    }
    return names;
  }

  base::AtExitManager exit_manager_;
  base::ScopedTempDir temp_dir_;
  std::optional<base::ScopedPathOverride> app_data_override_;
  PelvaMainDelegate delegate_{base::TimeTicks::Now()};
};

TEST_F(PelvaMainDelegateTest, BasicStartupAddsTheFixedSwitches) {
  InitCommandLine({});
  EXPECT_FALSE(delegate_.BasicStartupComplete().has_value());
  for (const char* name : {"disable-domain-reliability", "enable-dom-distiller",
                           "enable-distillability-service"}) {
    EXPECT_TRUE(command_line().HasSwitch(name)) << name;
    EXPECT_EQ(command_line().GetSwitchValueASCII(name), "") << name;
  }
  const std::string keys =
      command_line().GetSwitchValueASCII("origin-trial-public-key");
  EXPECT_EQ(keys.size(), 89u);
  EXPECT_EQ(keys[44], ',');
  EXPECT_EQ(command_line().GetSwitchValueASCII("sync-url"),
            pelva::kSyncEndpoint);
  EXPECT_TRUE(std::string(pelva::kSyncEndpoint).ends_with("/v2"));
  EXPECT_EQ(command_line().GetSwitchValueASCII("lso-url"),
            pelva::kUnreachableLsoUrl);
}

TEST_F(PelvaMainDelegateTest, BasicStartupKeepsGivenValuesButNeverTheLoginUrl) {
  InitCommandLine({"--sync-url=https://sync.example/v2",
                   "--origin-trial-public-key=abc",
                   "--lso-url=https://accounts.example/"});
  EXPECT_FALSE(delegate_.BasicStartupComplete().has_value());
  EXPECT_EQ(command_line().GetSwitchValueASCII("sync-url"),
            "https://sync.example/v2");
  EXPECT_EQ(command_line().GetSwitchValueASCII("origin-trial-public-key"),
            "abc");
  EXPECT_EQ(command_line().GetSwitchValueASCII("lso-url"),
            "https://no-thanks.invalid");
}

struct ComponentUpdaterCase {
  std::vector<std::string> args;
  std::string expected;
  friend void PrintTo(const ComponentUpdaterCase& c, std::ostream* os) {
    *os << testing::PrintToString(c.args);
  }
};

class ComponentUpdaterSwitchTest
    : public PelvaMainDelegateTest,
      public testing::WithParamInterface<ComponentUpdaterCase> {};

TEST_P(ComponentUpdaterSwitchTest, ComposesTheUpdateSource) {
  std::vector<std::string> args = GetParam().args;
  args.push_back("--user-data-dir=" + temp_dir_.GetPath().Append("p").value());
  InitCommandLine(args);
  delegate_.BasicStartupComplete();
  EXPECT_FALSE(delegate_.PostEarlyInitialization(kChild).has_value());
  std::string expected = GetParam().expected;
  const std::string endpoint = command_line().HasSwitch("use-dev-goupdater-url")
                                   ? pelva::kComponentDevEndpoint
                                   : pelva::kComponentEndpoint;
  expected.replace(expected.find("ENDPOINT"), 8, endpoint);
  EXPECT_EQ(command_line().GetSwitchValueASCII("component-updater"), expected);
}

INSTANTIATE_TEST_SUITE_P(
    All,
    ComponentUpdaterSwitchTest,
    testing::Values(
        ComponentUpdaterCase{{}, "url-source=ENDPOINT"},
        ComponentUpdaterCase{{"--component-updater="}, "url-source=ENDPOINT"},
        ComponentUpdaterCase{{"--component-updater=fast-update"},
                             "fast-update,url-source=ENDPOINT"},
        ComponentUpdaterCase{{"--component-updater=a=1,b"},
                             "a=1,b,url-source=ENDPOINT"},
        ComponentUpdaterCase{{"--use-dev-goupdater-url"},
                             "url-source=ENDPOINT"}));

TEST_F(PelvaMainDelegateTest, DevEndpointFollowsTheFeature) {
  base::test::ScopedFeatureList features;
  features.InitAndEnableFeature(pelva::features::kUseDevUpdaterUrl);
  InitCommandLine({});
  EXPECT_FALSE(delegate_.PostEarlyInitialization(kChild).has_value());
  EXPECT_EQ(command_line().GetSwitchValueASCII("component-updater"),
            std::string("url-source=") + pelva::kComponentDevEndpoint);
}

TEST_F(PelvaMainDelegateTest, PlatformExitCodePassesThroughUntouched) {
  const base::FilePath profile = temp_dir_.GetPath().Append("profile");
  InitCommandLine({"--user-data-dir=" + profile.value(),
                   "--component-updater=keep"});
  delegate_.BasicStartupComplete();
  // Another browser process holds the profile.
  PelvaMainDelegate first(base::TimeTicks::Now());
  ASSERT_FALSE(first.PostEarlyInitialization(kBrowser).has_value());
  ui::ResourceBundle::CleanupSharedInstance();
  command_line().AppendSwitchASCII("component-updater", "keep");

  EXPECT_EQ(delegate_.PostEarlyInitialization(kBrowser),
            chrome::RESULT_CODE_PROFILE_IN_USE);
  EXPECT_EQ(command_line().GetSwitchValueASCII("component-updater"), "keep");
}

TEST_F(PelvaMainDelegateTest, BrowserProcessLoadsPacksAfterTheLocale) {
  InitCommandLine({"--user-data-dir=" + temp_dir_.GetPath().Append("p").value()});
  delegate_.BasicStartupComplete();
  delegate_.PreSandboxStartup();
  EXPECT_FALSE(ui::ResourceBundle::HasSharedInstance());
  EXPECT_FALSE(delegate_.PostEarlyInitialization(kBrowser).has_value());
  EXPECT_FALSE(ui::ResourceBundle::GetSharedInstance().locale().empty());
  EXPECT_EQ(LoadedPackNames(),
            (std::vector<std::string>{"pelva_resources.pak@0",
                                      "pelva_100_percent.pak@1",
                                      "pelva_200_percent.pak@2"}));
}

struct ChildPackCase {
  const char* type;
  bool needs_packs;
  friend void PrintTo(const ChildPackCase& c, std::ostream* os) {
    *os << c.type;
  }
};

class ChildProcessPacksTest : public PelvaMainDelegateTest,
                              public testing::WithParamInterface<ChildPackCase> {};

TEST_P(ChildProcessPacksTest, LoadsPacksOnlyWhereNeeded) {
  InitCommandLine({std::string("--type=") + GetParam().type});
  EXPECT_EQ(SubprocessNeedsResourceBundle(), GetParam().needs_packs);
  delegate_.BasicStartupComplete();
  delegate_.PreSandboxStartup();
  ASSERT_TRUE(ui::ResourceBundle::HasSharedInstance());
  EXPECT_EQ(LoadedPackNames().size(), GetParam().needs_packs ? 3u : 0u);
}

INSTANTIATE_TEST_SUITE_P(All,
                         ChildProcessPacksTest,
                         testing::Values(ChildPackCase{"renderer", true},
                                         ChildPackCase{"utility", true},
                                         ChildPackCase{"gpu-process", true},
                                         ChildPackCase{"zygote", false},
                                         ChildPackCase{"Renderer", false},
                                         ChildPackCase{"crashpad-handler",
                                                       false}));

TEST_F(PelvaMainDelegateTest, BrowserProcessNeedsNoSubprocessPacks) {
  InitCommandLine({});
  EXPECT_FALSE(SubprocessNeedsResourceBundle());
}

TEST_F(PelvaMainDelegateTest, SkipsThe200PercentPackWithoutThatScale) {
  ui::test::ScopedSetSupportedResourceScaleFactors scales({ui::k100Percent});
  InitCommandLine({"--type=renderer"});
  delegate_.PreSandboxStartup();
  EXPECT_EQ(LoadedPackNames(),
            (std::vector<std::string>{"pelva_resources.pak@0",
                                      "pelva_100_percent.pak@1"}));
}

TEST_F(PelvaMainDelegateTest, MissingPackIsSkipped) {
  ASSERT_TRUE(base::DeleteFile(base::apple::PathForFrameworkBundleResource(
      "pelva_100_percent.pak")));
  InitCommandLine({"--type=utility"});
  delegate_.PreSandboxStartup();
  EXPECT_EQ(LoadedPackNames().size(), 2u);
}

TEST_F(PelvaMainDelegateTest, PointsNativeMessagingAtTheReferenceBrowsersDirs) {
  InitCommandLine({});
  delegate_.BasicStartupComplete();
  delegate_.PreSandboxStartup();
  base::FilePath user_dir;
  ASSERT_TRUE(
      base::PathService::Get(chrome::DIR_USER_NATIVE_MESSAGING, &user_dir));
  EXPECT_EQ(user_dir, temp_dir_.GetPath()
                          .Append("app_data")
                          .Append("Google/Chrome")
                          .Append("NativeMessagingHosts"));
  EXPECT_TRUE(base::DirectoryExists(user_dir));
}

TEST_F(PelvaMainDelegateTest, ContentClientsAreCreatedOnce) {
  content::ContentBrowserClient* browser = delegate_.CreateContentBrowserClient();
  EXPECT_NE(browser, nullptr);
  EXPECT_EQ(delegate_.CreateContentBrowserClient(), browser);

  std::vector<content::ContentRendererClient*> renderers(8);
  std::vector<std::thread> threads;
  for (auto& slot : renderers) {
    threads.emplace_back(
        [&slot, this] { slot = delegate_.CreateContentRendererClient(); });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  for (auto* renderer : renderers) {
    EXPECT_EQ(renderer, renderers[0]);
  }
  EXPECT_NE(renderers[0], nullptr);
  EXPECT_EQ(delegate_.CreateContentUtilityClient(),
            delegate_.CreateContentUtilityClient());
}

TEST(ChromeMainResultTest, NormalEarlyExitsBecomeZero) {
  const std::pair<int, int> cases[] = {{24, 0}, {35, 0}, {36, 0}, {38, 0},
                                       {0, 0},  {21, 21}, {13, 13}, {1, 1},
                                       {25, 25}};
  for (auto [result, expected] : cases) {
    EXPECT_EQ(MapContentMainResult(result), expected) << result;
  }
}

}  // namespace
