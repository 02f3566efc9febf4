/*
 * Drives the DRM tab helper in tabs of a test browser window and reads the outcome from its flags,
 * the tab's prompt manager and the reload count. A notice travels as it would from a renderer:
 * AskForWidevine() binds a remote to a frame's tab, sends the message and runs the task loop until
 * it has arrived. Update events and the navigations that must keep the flags are instead passed
 * straight to the helper. The opt-in sits in local state and the ask setting in the profile, so
 * both outlast a single tab, and table tests that vary them must set them on each pass.
 */
#include "browser/widevine/pelva_drm_tab_helper.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/callback_helpers.h"
#include "browser/ui/test/browser_process_window_test_base.h"
#include "components/component_updater/component_updater_service.h"
#include "components/component_updater/widevine_cdm_component_installer_policy.h"
#include "components/constants/pref_names.h"
#include "components/pelva_component_updater/browser/pelva_component_registration.h"
#include "components/permissions/permission_request.h"
#include "components/permissions/permission_request_manager.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/mock_navigation_handle.h"
#include "content/public/test/web_contents_tester.h"
#include "mojo/public/cpp/bindings/associated_remote.h"

namespace {

using Events = update_client::UpdateClient::Events;
using pelva_drm::mojom::PelvaDRM;

// Keeps one browser window that tests fill with tabs, and holds every remote it bound until
// TearDown(), so no pipe closes from the test's side while results are being checked.
class PelvaDrmTabHelperTest : public BrowserProcessWindowTestBase {
 protected:
  void SetUp() override {
    BrowserProcessWindowTestBase::SetUp();
    browser_ = AddWindow();
  }

  void TearDown() override {
    // The remotes close first and the loop then runs, so that their disconnects are handled before
    // the base class takes its part of the set-up down.
    remotes_.clear();
    task_environment_.RunUntilIdle();
    BrowserProcessWindowTestBase::TearDown();
  }

  // A tab made by the browser's per-tab set-up, with a prompt manager.
  content::WebContents* AddReadyTab(const std::string& url) {
    content::WebContents* contents = AddTab(browser_, url);
    // CreateForWebContents() leaves an existing manager in place, so this holds whether or not the
    // per-tab set-up has made one.
    permissions::PermissionRequestManager::CreateForWebContents(contents);
    task_environment_.RunUntilIdle();
    return contents;
  }

  // Null when the tab has no helper. The first test asserts that a tab from AddReadyTab() has one;
  // the others rely on it and dereference the result directly.
  static PelvaDrmTabHelper* Helper(content::WebContents* contents) {
    return PelvaDrmTabHelper::FromWebContents(contents);
  }
  static permissions::PermissionRequestManager* Prompts(
      content::WebContents* contents) {
    return permissions::PermissionRequestManager::FromWebContents(contents);
  }

  // The renderer's notice from `frame`, over an end bound as frames bind it.
  void AskForWidevine(content::RenderFrameHost* frame) {
    auto remote = std::make_unique<mojo::AssociatedRemote<PelvaDRM>>();
    PelvaDrmTabHelper::BindPelvaDrm(remote->BindNewEndpointAndPassReceiver(),
                                    frame);
    (*remote)->NotifyWidevineRequest();
    // The call above only queues the message. The remote is kept so that its end stays open, and
    // the loop run delivers the notice, so a caller can check flags and prompts as soon as this
    // returns.
    remotes_.push_back(std::move(remote));
    task_environment_.RunUntilIdle();
  }

  PrefService* prefs() { return profile_->GetPrefs(); }

  Browser* browser_ = nullptr;
  std::vector<std::unique_ptr<mojo::AssociatedRemote<PelvaDRM>>> remotes_;
};

TEST_F(PelvaDrmTabHelperTest, EveryTabGetsOneThatWatchesForTheComponent) {
  content::WebContents* tab = AddReadyTab("https://v.example/");
  ASSERT_TRUE(Helper(tab));
  EXPECT_TRUE(Helper(tab)->IsObservingComponentUpdatesForTesting());
  EXPECT_FALSE(Helper(tab)->is_widevine_requested());
  EXPECT_FALSE(Helper(tab)->is_permission_requested());

  // Once the component is registered, new tabs have nothing to wait for.
  local_state()->SetBoolean(kWidevineOptedIn, true);
  // The opt-in is set before registering, the same order EnableWidevineCdm() keeps.
  pelva_component_updater::RegisterWidevineComponent(
      process_->component_updater(), local_state(), base::DoNothing());
  // Registration has to settle before the next tab is made, because that tab's helper is expected
  // to find the component registered and not start observing.
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(Helper(AddReadyTab("https://w.example/"))
                   ->IsObservingComponentUpdatesForTesting());
}

TEST_F(PelvaDrmTabHelperTest, OnePromptPerPageAgainAfterANewDocument) {
  content::WebContents* tab = AddReadyTab("https://v.example/watch");
  content::RenderFrameHost* sub =
      content::WebContentsTester::For(tab)->AppendChild(
          tab->GetPrimaryMainFrame(), GURL("https://player.example/embed"));
  // Two frames of one page ask in turn, and the second notice must add nothing.
  AskForWidevine(tab->GetPrimaryMainFrame());
  AskForWidevine(sub);
  ASSERT_TRUE(Prompts(tab)->IsRequestInProgress());
  ASSERT_EQ(Prompts(tab)->Requests().size(), 1u);
  // A second request could wait in the queue behind the shown one, so the count of one above does
  // not rule it out; this does.
  EXPECT_FALSE(Prompts(tab)->has_pending_requests());
  EXPECT_EQ(Prompts(tab)->Requests()[0]->request_type(),
            permissions::RequestType::kWidevine);
  EXPECT_EQ(Prompts(tab)->Requests()[0]->requesting_origin(),
            GURL("https://v.example/"));
  EXPECT_TRUE(Helper(tab)->is_widevine_requested());

  // Dismissed: the same page does not ask again.
  Prompts(tab)->Dismiss();
  AskForWidevine(tab->GetPrimaryMainFrame());
  EXPECT_FALSE(Prompts(tab)->IsRequestInProgress());

  // Moves inside the document and in a subframe keep the flags.
  for (auto [main_frame, same_document] :
       {std::pair{true, true}, std::pair{false, false}}) {
    // Each pair misses one half of what makes a new page. {true, true} is the main frame moving
    // within its document, and {false, false} is a new document in a subframe only. A helper that
    // checked just one of the two conditions would clear its flags in one of these passes.
    content::MockNavigationHandle handle(GURL("https://v.example/watch#t"),
                                         tab);
    handle.set_is_in_main_frame(main_frame);
    handle.set_is_same_document(same_document);
    Helper(tab)->DidStartNavigation(&handle);
    EXPECT_TRUE(Helper(tab)->is_permission_requested())
        << main_frame << same_document;
  }

  // A new main-frame document is a new page: both flags drop, and the next notice prompts again
  // under the new origin.
  content::WebContentsTester::For(tab)->NavigateAndCommit(
      GURL("https://w.example/next"));
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(Helper(tab)->is_widevine_requested());
  EXPECT_FALSE(Helper(tab)->is_permission_requested());
  // The main frame is fetched again because a navigation to another site can replace the frame
  // object.
  AskForWidevine(tab->GetPrimaryMainFrame());
  ASSERT_TRUE(Prompts(tab)->IsRequestInProgress());
  EXPECT_EQ(Prompts(tab)->Requests()[0]->requesting_origin(),
            GURL("https://w.example/"));
}

TEST_F(PelvaDrmTabHelperTest,
       NoPromptWhenOptedInOrNotToAskOrFromADeadOrInactiveFrame) {
  struct Case {
    const char* what;
    bool opted_in;
    bool ask;
    bool live;
    bool active;
    bool requested;
  };
  // Each row leaves one reason for no prompt. The first two still record the request, since the
  // page did ask and only the settings rule out a prompt; the last two ignore the notice
  // altogether because of the state of the frame. For example, "a frame gone" is not opted in and
  // may ask, so only live = false can stop it.
  const Case kCases[] = {
      {"opted in", true, true, true, true, true},
      {"not to ask", false, false, true, true, true},
      {"a frame gone", false, true, false, true, false},
      {"a frame cached or being deleted", false, true, true, false, false},
  };
  for (const Case& c : kCases) {
    // Written on every pass: the first row leaves the opt-in true, which would otherwise suppress
    // the prompt in the later rows for the wrong reason.
    local_state()->SetBoolean(kWidevineOptedIn, c.opted_in);
    prefs()->SetBoolean(kAskWidevineInstall, c.ask);
    content::WebContents* tab = AddReadyTab("https://v.example/");
    content::WebContentsTester::For(tab)->SetRenderFrameLive(
        tab->GetPrimaryMainFrame(), c.live);
    content::WebContentsTester::For(tab)->SetFrameActive(
        tab->GetPrimaryMainFrame(), c.active);
    AskForWidevine(tab->GetPrimaryMainFrame());
    EXPECT_FALSE(Prompts(tab)->IsRequestInProgress()) << c.what;
    EXPECT_EQ(Helper(tab)->is_widevine_requested(), c.requested) << c.what;
    EXPECT_FALSE(Helper(tab)->is_permission_requested()) << c.what;
  }
}

TEST_F(PelvaDrmTabHelperTest, TheComponentsUpdateReloadsOnlyTheTabInFront) {
  struct Case {
    const char* what;
    bool requested;
    bool in_front;
    Events event;
    const char* id;
    int reloads;
    bool still_observing;
  };
  // Observation ends on COMPONENT_UPDATED for the Widevine id, whether or not the tab reloads; any
  // other event or id leaves it running. A reload also needs an earlier request and the tab in
  // front, so only the first row has one.
  const Case kCases[] = {
      {"asked, in front", true, true, Events::COMPONENT_UPDATED,
       component_updater::kWidevineCdmComponentId, 1, false},
      {"asked, behind another tab", true, false, Events::COMPONENT_UPDATED,
       component_updater::kWidevineCdmComponentId, 0, false},
      {"never asked", false, true, Events::COMPONENT_UPDATED,
       component_updater::kWidevineCdmComponentId, 0, false},
      {"another event", true, true, Events::COMPONENT_UPDATE_FOUND,
       component_updater::kWidevineCdmComponentId, 0, true},
      {"another component", true, true, Events::COMPONENT_UPDATED,
       "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 0, true},
  };
  // Not asked to ask: the tab still reloads once the module is there.
  prefs()->SetBoolean(kAskWidevineInstall, false);
  for (const Case& c : kCases) {
    content::WebContents* tab = AddReadyTab("https://v.example/");
    if (c.requested) {
      AskForWidevine(tab->GetPrimaryMainFrame());
    }
    // The tab added last takes the front, which puts the tab under test behind it.
    if (!c.in_front) {
      AddReadyTab("https://other.example/");
    }
    Activate(browser_);
    // Called directly, so only this tab's helper hears the event; the tabs left over from earlier
    // passes do not. Each pass has its own tab, so its reload count starts from zero.
    Helper(tab)->OnEvent(c.event, c.id);
    EXPECT_EQ(tab->GetController().reload_count(), c.reloads) << c.what;
    if (c.reloads) {
      EXPECT_EQ(tab->GetController().last_reload_type(),
                content::ReloadType::NORMAL);
      // The reload skips the repost check, so the user is not asked about sending a form again.
      EXPECT_FALSE(tab->GetController().last_reload_checked_for_repost());
    }
    EXPECT_EQ(Helper(tab)->IsObservingComponentUpdatesForTesting(),
              c.still_observing)
        << c.what;
  }
}

TEST_F(PelvaDrmTabHelperTest, AnEndFromATabWithoutTheHelperIsDropped) {
  // Created directly, without the browser's per-tab set-up, so no helper is attached to it.
  auto bare = content::WebContents::Create(
      content::WebContents::CreateParams(profile_.get()));
  mojo::AssociatedRemote<PelvaDRM> remote;
  PelvaDrmTabHelper::BindPelvaDrm(remote.BindNewEndpointAndPassReceiver(),
                                  bare->GetPrimaryMainFrame());
  // The remote learns that its other end was dropped only when the loop runs.
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(remote.is_connected());
}

}  // namespace
