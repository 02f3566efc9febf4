/*
 * Tests the permission request on its own, the opt-in function over given services, and the two
 * joined through a tab's prompt. The preferences and the recording updater belong to the fixture,
 * so they start fresh for each test but carry over between the passes of a loop inside one. Some
 * tests answer the request directly; others go through the tab's prompt manager, which then owns
 * the request and finishes it.
 */
#include "browser/widevine/widevine_permission_request.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/test/scoped_path_override.h"
#include "base/test/task_environment.h"
#include "browser/widevine/recording_update_service.h"
#include "chrome/test/base/testing_browser_process.h"
#include "components/component_updater/component_updater_paths.h"
#include "components/component_updater/component_updater_service.h"
#include "components/component_updater/widevine_cdm_component_installer_policy.h"
#include "components/constants/pref_names.h"
#include "components/permissions/permission_request_manager.h"
#include "components/prefs/testing_pref_service.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/web_contents.h"
#include <gtest/gtest.h>

namespace {

// The least of a browser context that lets the tests create a WebContents.
class TestContext : public content::BrowserContext {
 public:
  base::FilePath GetPath() override { return base::FilePath(); }
  bool IsOffTheRecord() override { return false; }
};

// Members are destroyed in reverse order, so the task environment, declared first, outlasts
// everything that may use it. The preferences likewise outlive the requests, which point to them
// and are locals of a test or owned by its tabs.
class WidevinePermissionRequestTest : public testing::Test {
 public:
  WidevinePermissionRequestTest() {
    // A preference must be registered before it is read or set. The defaults are those of a new
    // user: not opted in, and willing to be asked.
    local_state_.registry()->RegisterBooleanPref(kWidevineOptedIn, false);
    prefs_.registry()->RegisterBooleanPref(kAskWidevineInstall, true);
  }

  // A tab whose prompt shows a Widevine request, as the DRM tab helper asks.
  std::unique_ptr<content::WebContents> OpenTabWithPrompt() {
    std::unique_ptr<content::WebContents> contents =
        content::WebContents::Create(
            content::WebContents::CreateParams(&context_));
    permissions::PermissionRequestManager::CreateForWebContents(
        contents.get());
    // The manager takes ownership of the request, so closing the returned tab ends the request
    // too.
    permissions::PermissionRequestManager::FromWebContents(contents.get())
        ->AddRequest(std::make_unique<WidevinePermissionRequest>(
            &prefs_, GURL("https://a.test/"), /*is_restart_required=*/false));
    return contents;
  }

  base::test::TaskEnvironment task_environment_;
  // Points the component directory at a temporary one, so registering the module does not touch
  // the user's own.
  base::ScopedPathOverride component_dir_{component_updater::DIR_COMPONENT_USER};
  TestingPrefServiceSimple local_state_;
  TestingPrefServiceSimple prefs_;
  RecordingUpdateService cus_;
  TestContext context_;
};

TEST_F(WidevinePermissionRequestTest, AsksWithoutGestureFromTheMainFrame) {
  WidevinePermissionRequest request(&prefs_, GURL("https://a.test/"),
                                    /*is_restart_required=*/false);
  EXPECT_EQ(request.request_type(), permissions::RequestType::kWidevine);
  EXPECT_EQ(request.requesting_origin(), GURL("https://a.test/"));
  EXPECT_FALSE(request.has_gesture());
  // Only the requesting origin is given to the base class, so there is no embedding origin to
  // report.
  EXPECT_TRUE(request.embedding_origin().is_empty());
  EXPECT_TRUE(request.uses_automatic_embargo());
  EXPECT_FALSE(request.is_restart_required());
}

TEST_F(WidevinePermissionRequestTest, DenialKeepsAskingUnlessTicked) {
  for (bool dont_ask_again : {false, true}) {
    // Starts the setting at the opposite of the expected result, so a denial that wrote nothing
    // would fail. Unticked, it goes from false to true; ticked, from true to false.
    prefs_.SetBoolean(kAskWidevineInstall, dont_ask_again);
    WidevinePermissionRequest request(&prefs_, GURL("https://a.test/"),
                                      /*is_restart_required=*/false);
    request.set_dont_ask_again(dont_ask_again);
    request.PermissionDenied();
    EXPECT_EQ(prefs_.GetBoolean(kAskWidevineInstall), !dont_ask_again)
        << dont_ask_again;
  }
}

TEST_F(WidevinePermissionRequestTest, OtherAnswersChangeNothing) {
  WidevinePermissionRequest request(&prefs_, GURL("https://a.test/"),
                                    /*is_restart_required=*/false);
  // With the box ticked, a write like the denial's would turn the setting false, so finding it
  // still true shows that neither a cancel nor a one-time grant takes that path.
  request.set_dont_ask_again(true);
  request.Cancelled();
  request.PermissionGranted(/*is_one_time=*/true);
  EXPECT_TRUE(prefs_.GetBoolean(kAskWidevineInstall));
}

// Two tabs allowing register and update the module once.
TEST_F(WidevinePermissionRequestTest, EnablingTwiceInstallsOnce) {
  EnableWidevineCdm(&local_state_, &cus_);
  EnableWidevineCdm(&local_state_, &cus_);
  // The update is asked for by the registration's callback, so the loop runs before the records
  // are read.
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(local_state_.GetBoolean(kWidevineOptedIn));
  EXPECT_EQ(cus_.registered, std::vector<std::string>{
                                 component_updater::kWidevineCdmComponentId});
  EXPECT_EQ(cus_.updated, std::vector<std::string>{
                              component_updater::kWidevineCdmComponentId});
}

// Allowing the prompt in two tabs, through the browser process's updater:
// one foreground update of the module, asked by the first.
TEST_F(WidevinePermissionRequestTest, AllowingThePromptUpdatesTheModuleOnce) {
  // The prompt's allow path finds the test's local state and updater.
  TestingBrowserProcess browser_process;
  // Accept() leads to the EnableWidevineCdm() that takes no arguments and reads both services from
  // g_browser_process, so they must be in place before the first prompt is answered.
  browser_process.SetLocalState(&local_state_);
  browser_process.SetComponentUpdater(&cus_);
  // Each pass closes its tab at the end, but local state and the updater stay. The second pass
  // therefore finds the opt-in already set, and the list of updates must still hold a single id.
  for (int tab = 0; tab < 2; ++tab) {
    std::unique_ptr<content::WebContents> contents = OpenTabWithPrompt();
    auto* prompt =
        permissions::PermissionRequestManager::FromWebContents(contents.get());
    ASSERT_TRUE(prompt->IsRequestInProgress()) << tab;
    prompt->Accept();
    task_environment_.RunUntilIdle();
    EXPECT_FALSE(prompt->IsRequestInProgress()) << tab;
    EXPECT_TRUE(local_state_.GetBoolean(kWidevineOptedIn)) << tab;
    // The id is spelled out here rather than taken from the constant, so a changed constant would
    // show up.
    EXPECT_EQ(cus_.updated,
              std::vector<std::string>{"oimompecagnajdejgnnjijobebaeigek"})
        << tab;
  }
}

// As the DRM tab helper asks: the tab's prompt owns the request.
TEST_F(WidevinePermissionRequestTest, AnsweredThroughTheTabsPrompt) {
  for (bool close_tab : {false, true}) {
    // The first pass denies and leaves the setting false, so it is restored before the tab of the
    // second pass opens.
    prefs_.SetBoolean(kAskWidevineInstall, true);
    std::unique_ptr<content::WebContents> contents = OpenTabWithPrompt();
    auto* prompt =
        permissions::PermissionRequestManager::FromWebContents(contents.get());
    ASSERT_EQ(prompt->Requests().size(), 1u);
    // Ticked in both passes, so the only difference is whether an answer was given: the denial
    // writes false, while closing the tab must leave true.
    prompt->Requests().front()->set_dont_ask_again(true);
    if (close_tab) {
      // Cancelled: no answer is written.
      contents.reset();
      EXPECT_TRUE(prefs_.GetBoolean(kAskWidevineInstall));
    } else {
      prompt->Deny();
      EXPECT_FALSE(prefs_.GetBoolean(kAskWidevineInstall));
      EXPECT_FALSE(prompt->IsRequestInProgress());
    }
  }
}

}  // namespace
