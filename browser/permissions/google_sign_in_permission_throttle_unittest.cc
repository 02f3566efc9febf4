/*
 * Exercises the throttle that holds back a Google or Firebase sign-in navigation while the user
 * answers a permission prompt. The creation tests need only a request, since they ask whether a
 * throttle is made at all. The fixture tests start a navigation in a test tab through
 * StartNavigation, which returns whether the request was deferred, then answer the prompt and read
 * the resumes and cancels counted by RecordingDelegate. The last tests call the permission helpers
 * directly, covering their return value, deferral, callback and reload of the opener.
 */
#include "components/permissions/google_sign_in_permission_throttle.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "browser/pelva_keyed_service_factories.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/permissions/google_sign_in_permission_util.h"
#include "components/permissions/permission_manager.h"
#include "components/permissions/permission_request_manager.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/web_contents_tester.h"
#include <gtest/gtest.h>
#include "url/gurl.h"
#include "url/origin.h"

namespace google_sign_in_permission {
namespace {

constexpr char kSite[] = "https://site.test/";
constexpr char kOAuth[] =
    "https://accounts.google.com/o/oauth2/auth/x?client_id=1&"
    "redirect_uri=storagerelay%3A%2F%2Fhttps%2Fsite.test";
// The authType parameter matters: the same handler URL without it gets no throttle in the creation
// test.
constexpr char kFirebase[] =
    "https://app.firebaseapp.com/__/auth/handler?authType=signInViaRedirect";

// Stands in for the loader that owns the throttle. Counting the calls, not just noting them, lets
// a test catch a request that is resumed twice.
class RecordingDelegate : public blink::URLLoaderThrottle::Delegate {
 public:
  void CancelWithError(int error_code, std::string_view) override {
    ++cancels;
  }
  void Resume() override { ++resumes; }
  void InterceptResponse(
      mojo::PendingRemote<network::mojom::URLLoader>,
      mojo::PendingReceiver<network::mojom::URLLoaderClient>,
      mojo::PendingRemote<network::mojom::URLLoader>*,
      mojo::PendingReceiver<network::mojom::URLLoaderClient>*,
      mojo::ScopedDataPipeConsumerHandle*) override {}

  int resumes = 0;
  int cancels = 0;
};

// The default resource_type of 0 is a main-frame load, the one kind for which a throttle is
// expected.
network::ResourceRequest Request(const char* url,
                                 const char* initiator,
                                 int resource_type = 0) {
  network::ResourceRequest request;
  request.url = GURL(url);
  request.initiator = url::Origin::Create(GURL(initiator));
  request.resource_type = resource_type;
  return request;
}

TEST(GoogleSignInPermissionThrottleCreationTest, OnlyForMainFrameSignIns) {
  // The getter yields no tab, so the outcome in each row can depend only on the request and the
  // feature.
  const auto kAnyTab = base::BindRepeating(
      []() -> content::WebContents* { return nullptr; });
  struct {
    const char* url;
    const char* initiator;
    int resource_type;
    bool feature;
    bool expected;
  } const kCases[] = {
      {kOAuth, kSite, 0, true, true},
      {kFirebase, kSite, 0, true, true},
      {kOAuth, kSite, 0, false, false},
      // A subframe and an image.
      {kOAuth, kSite, 1, true, false},
      {kOAuth, kSite, 6, true, false},
      // Started by Google's own page, or not asking to relay.
      {kOAuth, "https://accounts.google.com/", 0, true, false},
      {"https://accounts.google.com/o/oauth2/auth/x?client_id=1", kSite, 0,
       true, false},
      {"http://accounts.google.com/o/oauth2/auth/x?redirect_uri=storagerelay",
       kSite, 0, true, false},
      {"https://app.firebaseapp.com/__/auth/handler", kSite, 0, true, false},
  };
  for (const auto& c : kCases) {
    // The override ends with each pass of the loop, so one row's feature state does not leak into
    // the next.
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(kPelvaGoogleSignInPermission, c.feature);
    EXPECT_EQ(!!GoogleSignInPermissionThrottle::MaybeCreateThrottleFor(
                  Request(c.url, c.initiator, c.resource_type), kAnyTab),
              c.expected)
        << c.url << " from " << c.initiator << " type " << c.resource_type
        << " feature " << c.feature;
  }
}

TEST(GoogleSignInPermissionThrottleCreationTest, ReferrerStandsInForInitiator) {
  // No initiator is set, so the referrer alone says who started the navigation: Google's page is
  // refused and the site's page accepted. The feature is not set either, so the accepted case
  // relies on its being on by default.
  network::ResourceRequest request;
  request.url = GURL(kOAuth);
  request.referrer = GURL("https://accounts.google.com/signin");
  EXPECT_FALSE(GoogleSignInPermissionThrottle::MaybeCreateThrottleFor(
      request, base::NullCallback()));
  request.referrer = GURL(kSite);
  // Running a null callback would crash, so this also shows that creation does not call the tab
  // getter.
  EXPECT_TRUE(GoogleSignInPermissionThrottle::MaybeCreateThrottleFor(
      request, base::NullCallback()));
}

// A tab on kSite with its prompt, in a profile whose permission manager
// answers the permission controller.
class GoogleSignInPermissionTest : public testing::Test {
 public:
  void SetUp() override {
    // The profile's services as the browser has them (lifetimes included).
    RegisterPelvaKeyedServiceFactories();
    // Built after the registration above, because a profile gets its keyed services from the
    // factories known when it is created.
    profile_ = TestingProfile::Builder().Build();
    permission_manager_ = std::make_unique<permissions::PermissionManager>(
        profile_.get(), HostContentSettingsMapFactory::GetForProfile(
                            profile_.get()));
    contents_ = content::WebContentsTester::CreateTestWebContents(
        profile_.get());
    // Attaches the prompt manager to the tab as user data. Without this step prompt() returns null
    // and a request has nowhere to show a prompt.
    permissions::PermissionRequestManager::CreateForWebContents(
        contents_.get());
    contents_->GetController().LoadURL(GURL(kSite));
  }
  // Tears down users before what they use: the throttle before its tab, and the tab and the
  // permission manager before the profile both were built on. The final run drains tasks still
  // queued by the destructors.
  void TearDown() override {
    throttle_.reset();
    contents_.reset();
    permission_manager_.reset();
    profile_.reset();
    task_environment_.RunUntilIdle();
  }

  // Writes the setting for the site as if the user had already decided; CONTENT_SETTING_ASK makes
  // the site undecided again.
  void SetPermission(ContentSetting setting) {
    HostContentSettingsMapFactory::GetForProfile(profile_.get())
        ->SetContentSettingDefaultScope(
            GURL(kSite), GURL(kSite),
            ContentSettingsType::PELVA_GOOGLE_SIGN_IN, setting);
  }
  permissions::PermissionRequestManager* prompt() {
    return permissions::PermissionRequestManager::FromWebContents(
        contents_.get());
  }
  // A navigation of the tab to `url` starts: its throttle's first step.
  bool StartNavigation(const char* url = kOAuth) {
    // The pending entry is created first, so the tab already points at this navigation when the
    // throttle starts. NotResumedAfterTheTabNavigatedElsewhere later replaces the entry to show
    // that the answer then resumes nothing.
    contents_->GetController().CreatePendingEntry(
        GURL(url), ui::PAGE_TRANSITION_LINK, content::Referrer());
    // Assigning a new throttle destroys the one from an earlier call, so a loop has one live
    // request at a time. The getter is bound to a node id and not to a pointer, so it gives null
    // once the tab is closed.
    throttle_ = std::make_unique<GoogleSignInPermissionThrottle>(
        // As the platform's getter: by the tab's frame-tree node.
        base::BindRepeating(&content::WebContents::FromFrameTreeNodeId,
                            contents_->GetPrimaryMainFrameTreeNodeId()));
    throttle_->set_delegate(&delegate_);
    network::ResourceRequest request = Request(url, kSite);
    bool defer = false;
    throttle_->WillStartRequest(&request, &defer);
    // True means the request is paused and goes on only when the throttle calls Resume on the
    // delegate.
    return defer;
  }

  base::test::TaskEnvironment task_environment_;
  std::unique_ptr<TestingProfile> profile_;
  std::unique_ptr<permissions::PermissionManager> permission_manager_;
  std::unique_ptr<content::WebContents> contents_;
  RecordingDelegate delegate_;
  std::unique_ptr<GoogleSignInPermissionThrottle> throttle_;
};

TEST_F(GoogleSignInPermissionTest, AtAskTheNavigationWaitsForAnyAnswer) {
  using Manager = permissions::PermissionRequestManager;
  struct {
    const char* name;
    // A pointer to the prompt manager's method, so one loop body can give all four answers.
    void (Manager::*answer)();
  } const kAnswers[] = {
      {"accept", &Manager::Accept},
      {"accept this time", &Manager::AcceptThisTime},
      {"deny", &Manager::Deny},
      {"dismiss", &Manager::Dismiss},
  };
  for (const auto& answer : kAnswers) {
    // Set back to ask in each round, since the previous answer may have been stored as a decision
    // and would then suppress the prompt.
    SetPermission(CONTENT_SETTING_ASK);
    // Only the resumes are reset, as each round expects exactly one. The cancels must stay at zero
    // across all rounds.
    delegate_.resumes = 0;
    ASSERT_TRUE(StartNavigation()) << answer.name;
    ASSERT_TRUE(prompt()->IsRequestInProgress()) << answer.name;
    EXPECT_EQ(delegate_.resumes, 0) << answer.name;
    (prompt()->*answer.answer)();
    // Deny and dismiss resume the navigation just as accept does: the answer ends the wait and
    // does not cancel the sign-in.
    EXPECT_EQ(delegate_.resumes, 1) << answer.name;
    EXPECT_EQ(delegate_.cancels, 0) << answer.name;
  }
}

TEST_F(GoogleSignInPermissionTest, DecidedPermissionLetsTheNavigationGoOn) {
  // Block is included because a refused permission also lets the request proceed, without a prompt
  // and without a cancel.
  for (ContentSetting setting : {CONTENT_SETTING_ALLOW, CONTENT_SETTING_BLOCK}) {
    SetPermission(setting);
    EXPECT_FALSE(StartNavigation()) << setting;
    EXPECT_FALSE(prompt()->IsRequestInProgress()) << setting;
    EXPECT_EQ(delegate_.cancels, 0) << setting;
  }
}

TEST_F(GoogleSignInPermissionTest, NoPromptBeforeThePageHasLoaded) {
  content::WebContentsTester::For(contents_.get())
      ->SetDocumentOnLoadCompleted(false);
  // The setting stays at its default, for which other tests do get a prompt, so the missing prompt
  // is due to the unfinished load alone.
  EXPECT_FALSE(StartNavigation());
  EXPECT_FALSE(prompt()->IsRequestInProgress());
}

TEST_F(GoogleSignInPermissionTest, NotResumedAfterTheTabNavigatedElsewhere) {
  ASSERT_TRUE(StartNavigation());
  contents_->GetController().CreatePendingEntry(
      GURL("https://other.test/"), ui::PAGE_TRANSITION_LINK,
      content::Referrer());
  // The prompt still belongs to the first navigation. Its grant arrives when the pending entry is
  // already other.test, so the old request must stay paused.
  prompt()->Accept();
  EXPECT_EQ(delegate_.resumes, 0);
}

TEST_F(GoogleSignInPermissionTest, NotResumedOnceTheTabIsGone) {
  ASSERT_TRUE(StartNavigation());
  // The closing tab's prompt cancels the request.
  contents_.reset();
  // The throttle and its delegate still exist here, so a count of zero means the cancelled prompt
  // really did not resume the request.
  EXPECT_EQ(delegate_.resumes, 0);
}

TEST_F(GoogleSignInPermissionTest, AnswerAfterTheRequestEndedIsIgnored) {
  ASSERT_TRUE(StartNavigation());
  throttle_.reset();
  // The prompt outlives the throttle that asked for it, so this answer arrives with nobody left to
  // resume and must not touch the destroyed object.
  prompt()->Accept();
  EXPECT_EQ(delegate_.resumes, 0);
}

TEST_F(GoogleSignInPermissionTest, AnAnswerAtOnceHoldsNothingBack) {
  // Without a prompt in the tab the request is answered before it waits.
  contents_->RemoveUserData(
      permissions::PermissionRequestManager::UserDataKey());
  // The answer arrives while WillStartRequest is still running. The request must then neither be
  // deferred nor resumed, since Resume is only meant for a request that was paused.
  EXPECT_FALSE(StartNavigation());
  EXPECT_EQ(delegate_.resumes, 0);
}

TEST_F(GoogleSignInPermissionTest, WithoutATabTheRequestGoesOn) {
  GoogleSignInPermissionThrottle throttle(base::BindRepeating(
      []() -> content::WebContents* { return nullptr; }));
  throttle.set_delegate(&delegate_);
  network::ResourceRequest request = Request(kOAuth, kSite);
  bool defer = false;
  throttle.WillStartRequest(&request, &defer);
  EXPECT_FALSE(defer);
  // The fixture's own tab is unrelated to this throttle, so no prompt may appear there.
  EXPECT_FALSE(prompt()->IsRequestInProgress());
}

TEST_F(GoogleSignInPermissionTest, CheckAnswersByTheSetting) {
  // The return value says whether the permission is granted now, and defer whether an answer is
  // still to come. Both block and ask return false, so a caller has to look at defer to tell them
  // apart.
  struct {
    ContentSetting setting;
    bool expected;
    bool prompts;
  } const kCases[] = {
      {CONTENT_SETTING_ALLOW, true, false},
      {CONTENT_SETTING_BLOCK, false, false},
      {CONTENT_SETTING_ASK, false, true},
  };
  for (const auto& c : kCases) {
    SetPermission(c.setting);
    bool defer = false;
    // The callback writes through a raw pointer to this variable. In the ask row the prompt is
    // accepted before the round ends, while the variable still exists.
    std::optional<blink::mojom::PermissionStatus> answer;
    EXPECT_EQ(CheckGoogleSignInPermission(
                  contents_.get(), &defer,
                  base::BindOnce(
                      [](std::optional<blink::mojom::PermissionStatus>* answer,
                         const std::vector<blink::mojom::PermissionStatus>&
                             statuses) { *answer = statuses.front(); },
                      &answer)),
              c.expected)
        << c.setting;
    EXPECT_EQ(defer, c.prompts) << c.setting;
    EXPECT_EQ(prompt()->IsRequestInProgress(), c.prompts) << c.setting;
    if (c.prompts) {
      prompt()->Accept();
      EXPECT_EQ(answer, blink::mojom::PermissionStatus::GRANTED);
    } else {
      // With a settled setting the result is given by the return value alone and the callback does
      // not run.
      EXPECT_FALSE(answer) << c.setting;
    }
  }
}

TEST_F(GoogleSignInPermissionTest, OnlyAGrantReloadsTheOpener) {
  using S = blink::mojom::PermissionStatus;
  struct {
    std::vector<S> statuses;
    int reloads;
  } const kCases[] = {
      {{S::GRANTED}, 1}, {{S::DENIED}, 0}, {{S::ASK}, 0}, {{}, 0},
  };
  for (const auto& c : kCases) {
    // The controller's count runs on through the rows, so each row compares the difference: 1
    // after the grant, then 0 three times.
    const int before = contents_->GetController().reload_count();
    ReloadOpenerIfGranted(contents_->GetWeakPtr(), c.statuses);
    EXPECT_EQ(contents_->GetController().reload_count() - before, c.reloads)
        << c.statuses.size();
  }
  // A reload checked for repost does not silently submit a form again.
  EXPECT_TRUE(contents_->GetController().last_reload_checked_for_repost());
  EXPECT_EQ(contents_->GetController().last_reload_type(),
            content::ReloadType::NORMAL);
  // A closed opener is not reloaded.
  base::WeakPtr<content::WebContents> gone = contents_->GetWeakPtr();
  // Resetting the tab invalidates the weak pointer taken just before, so the call below gets a
  // grant with no opener and only has to return without a crash.
  contents_.reset();
  ReloadOpenerIfGranted(gone, {S::GRANTED});
}

}  // namespace
}  // namespace google_sign_in_permission
