// The client's permission rows: the sign-in throttle of a tab's requests and
// the new-window decision (the request-OTR tab's opener access and the
// Google sign-in popup).

#include <memory>

#include "app/pelva_content_browser_client.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "browser/pelva_keyed_service_factories.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/permissions/google_sign_in_permission_throttle.h"
#include "components/permissions/google_sign_in_permission_util.h"
#include "components/permissions/permission_manager.h"
#include "components/permissions/permission_request_manager.h"
#include "components/request_otr/browser/request_otr_component_installer.h"
#include "components/request_otr/browser/request_otr_storage_tab_helper.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/web_contents.h"
#include <gtest/gtest.h>
#include "url/gurl.h"
#include "url/origin.h"

namespace {

constexpr char kSite[] = "https://site.test/";
constexpr char kOAuth[] =
    "https://accounts.google.com/o/oauth2/auth/x?client_id=1&"
    "redirect_uri=storagerelay%3A%2F%2Fhttps%2Fsite.test";

// Gives each test a tab on kSite with a prompt manager attached and the permissions at their
// defaults. Tests open windows through Open and answer the permission through prompt(), so a
// refusal and the later grant can be checked as separate steps.
class PelvaCanCreateWindowTest : public testing::Test {
 public:
  void SetUp() override {
    // Comes before the profile is built, so that the services are already registered when the
    // profile is created.
    RegisterPelvaKeyedServiceFactories();
    profile_ = TestingProfile::Builder().Build();
    // The manager is handed the raw profile pointer and the profile's settings map, so it is built
    // after the profile and has to be destroyed before it.
    permission_manager_ = std::make_unique<permissions::PermissionManager>(
        profile_.get(), map());
    contents_ = content::WebContents::Create(
        content::WebContents::CreateParams(profile_.get()));
    permissions::PermissionRequestManager::CreateForWebContents(
        contents_.get());
    // Puts kSite in the tab as the opener; this is the page whose reload count the tests read.
    contents_->GetController().LoadURL(GURL(kSite));
  }
  void TearDown() override {
    // Takes things down in the reverse order of SetUp, because the tab and the permission manager
    // were both created on a pointer to the profile. The final loop run clears tasks that the
    // destruction left posted.
    contents_.reset();
    permission_manager_.reset();
    profile_.reset();
    task_environment_.RunUntilIdle();
  }

  HostContentSettingsMap* map() {
    return HostContentSettingsMapFactory::GetForProfile(profile_.get());
  }
  // The manager is attached to the tab in SetUp, so the tests use the result without a null check.
  // It is valid for as long as contents_ is.
  permissions::PermissionRequestManager* prompt() {
    return permissions::PermissionRequestManager::FromWebContents(
        contents_.get());
  }
  // The page opens `target`; `no_javascript_access` gets the out-flag.
  bool Open(const char* target,
            bool user_gesture = true,
            bool* no_javascript_access = nullptr) {
    // A local flag gives the client a place to write even when the caller passes no pointer; it is
    // copied out afterwards whether or not the window was allowed.
    bool no_access = false;
    const bool allowed = client_.CanCreateWindow(
        contents_->GetPrimaryMainFrame(), GURL(kSite), GURL(kSite),
        url::Origin::Create(GURL(kSite)),
        content::mojom::WindowContainerType::NORMAL, GURL(target),
        content::Referrer(), "", WindowOpenDisposition::NEW_FOREGROUND_TAB,
        blink::mojom::WindowFeatures(), user_gesture,
        /*opener_suppressed=*/false, &no_access);
    if (no_javascript_access) {
      *no_javascript_access = no_access;
    }
    return allowed;
  }

  // Declared first, so it is destroyed last and outlives the client, profile and tab below it.
  base::test::TaskEnvironment task_environment_;
  PelvaContentBrowserClient client_;
  std::unique_ptr<TestingProfile> profile_;
  std::unique_ptr<permissions::PermissionManager> permission_manager_;
  std::unique_ptr<content::WebContents> contents_;
};

// Follows the permission from ask to granted. CanCreateWindow answers at once, so the first popup
// is refused even though the user later agrees; the second Open stands for the page trying again
// after its reload.
TEST_F(PelvaCanCreateWindowTest, SignInPopupWaitsForThePermission) {
  // At ask: refused while the prompt shows; the grant reloads the opener.
  EXPECT_FALSE(Open(kOAuth));
  // An assertion, because Accept below needs a pending request to answer.
  ASSERT_TRUE(prompt()->IsRequestInProgress());
  EXPECT_EQ(contents_->GetController().reload_count(), 0);
  prompt()->Accept();
  EXPECT_EQ(contents_->GetController().reload_count(), 1);
  // A reload that checks for a repost lets the user confirm before form data is sent a second
  // time.
  EXPECT_TRUE(contents_->GetController().last_reload_checked_for_repost());
  // Then the same popup opens, without a prompt.
  EXPECT_TRUE(Open(kOAuth));
  EXPECT_FALSE(prompt()->IsRequestInProgress());
}

// The second attempt is refused with no new prompt, so the denial outlasts the request it
// answered. With no grant there is nothing for the opener to gain from a reload, and the count
// stays at 0.
TEST_F(PelvaCanCreateWindowTest, DeniedSignInPopupIsRefusedWithoutReload) {
  EXPECT_FALSE(Open(kOAuth));
  prompt()->Deny();
  EXPECT_EQ(contents_->GetController().reload_count(), 0);
  EXPECT_FALSE(Open(kOAuth));
  EXPECT_FALSE(prompt()->IsRequestInProgress());
}

// Covers the windows that must not raise the sign-in prompt. The third row matters most: a sign-in
// popup without a gesture is refused by the platform, and the user is not asked about it.
TEST_F(PelvaCanCreateWindowTest, OtherWindowsKeepThePlatformsDecision) {
  struct {
    const char* target;
    bool user_gesture;
    bool feature;
    bool expected;
  } const kCases[] = {
      {"https://other.test/", true, true, true},
      // The platform's popup blocker refuses what no gesture opened.
      {"https://other.test/", false, true, false},
      {kOAuth, false, true, false},
      // Without the feature a sign-in popup is like any other.
      {kOAuth, true, false, true},
  };
  for (const auto& c : kCases) {
    // Created anew in each pass, so one row's feature state ends before the next row sets its own.
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(
        google_sign_in_permission::kPelvaGoogleSignInPermission, c.feature);
    EXPECT_EQ(Open(c.target, c.user_gesture), c.expected)
        << c.target << " gesture " << c.user_gesture << " feature "
        << c.feature;
    // No row answers a prompt, so the permission stays at ask throughout. A popup that wrongly
    // reached the permission would therefore show here as a pending request.
    EXPECT_FALSE(prompt()->IsRequestInProgress()) << c.target;
  }
}

// The table holds all four combinations and shows two independent answers: the gesture decides
// whether the window is allowed, and the tab's off-the-record flag decides whether script access
// to it is cut.
TEST_F(PelvaCanCreateWindowTest, OffTheRecordTabKeepsItsScriptFromNewWindows) {
  base::test::ScopedFeatureList features(
      request_otr::features::kPelvaRequestOTRTab);
  struct {
    bool requested_otr;
    bool user_gesture;
    bool expected_allowed;
    bool expected_no_access;
  } const kCases[] = {
      {false, true, true, false},
      {true, true, true, true},
      // Also when the platform refuses the window.
      {true, false, false, true},
      {false, false, false, false},
  };
  for (const auto& c : kCases) {
    // The rows share one tab and one storage object, so each overwrites the flag of the row
    // before. The last row returns it to false and shows that the access flag follows it back.
    request_otr::GetOrCreateRequestOTRTabStorage(contents_.get())
        ->set_requested_otr(c.requested_otr);
    bool no_access = false;
    EXPECT_EQ(Open("https://other.test/", c.user_gesture, &no_access),
              c.expected_allowed)
        << c.requested_otr << " gesture " << c.user_gesture;
    EXPECT_EQ(no_access, c.expected_no_access)
        << c.requested_otr << " gesture " << c.user_gesture;
  }
}

// Checks which throttles a sign-in request gets with a tab, without one, and after its URL stops
// being a sign-in address.
TEST_F(PelvaCanCreateWindowTest, SignInRequestsOfATabGetTheThrottle) {
  network::ResourceRequest request;
  request.url = GURL(kOAuth);
  request.initiator = url::Origin::Create(GURL(kSite));
  // Looks the tab up by its frame tree node id each time it runs and holds no pointer to the tab.
  const auto tab = base::BindRepeating(
      &content::WebContents::FromFrameTreeNodeId,
      contents_->GetPrimaryMainFrameTreeNodeId());
  const auto no_tab = base::BindRepeating(
      []() -> content::WebContents* { return nullptr; });
  // A tab's requests always carry the body sniffer first; the sign-in
  // throttle comes after it, for sign-in requests only.
  const auto sign_in_throttles = [&] {
    int count = 0;
    for (const auto& throttle : client_.CreateURLLoaderThrottles(
             request, profile_.get(), tab, nullptr, -1, std::nullopt)) {
      // Comparing the cast result with nullptr adds 1 for a sign-in throttle and 0 for another
      // type.
      count += dynamic_cast<google_sign_in_permission::
                                GoogleSignInPermissionThrottle*>(
                   throttle.get()) != nullptr;
    }
    return count;
  };
  auto throttles = client_.CreateURLLoaderThrottles(
      request, profile_.get(), tab, nullptr, -1, std::nullopt);
  // Two throttles are the body sniffer and, behind it, the sign-in throttle. The size is asserted
  // first because back() on an empty vector is undefined.
  ASSERT_EQ(throttles.size(), 2u);
  EXPECT_TRUE(dynamic_cast<google_sign_in_permission::
                               GoogleSignInPermissionThrottle*>(
      throttles.back().get()));
  // When the getter yields no tab the list is empty, so the body sniffer is missing too.
  EXPECT_TRUE(client_
                  .CreateURLLoaderThrottles(request, profile_.get(), no_tab,
                                            nullptr, -1, std::nullopt)
                  .empty());
  // The lambda captures request by reference, so its next call sees this new URL.
  request.url = GURL("https://other.test/");
  EXPECT_EQ(sign_in_throttles(), 0);
}

// With the feature off the helper returns null; with it on, the first call creates the tab's
// storage and later calls return the same object.
TEST(RequestOTRTabStorageTest, NoneWhileTheFeatureIsOff) {
  base::test::TaskEnvironment task_environment;
  TestingProfile profile;
  std::unique_ptr<content::WebContents> contents = content::WebContents::Create(
      content::WebContents::CreateParams(&profile));
  {
    // Lives in its own block, so that the disabling ends before the feature is enabled below on
    // the same tab.
    base::test::ScopedFeatureList features;
    features.InitAndDisableFeature(request_otr::features::kPelvaRequestOTRTab);
    EXPECT_FALSE(request_otr::GetOrCreateRequestOTRTabStorage(contents.get()));
    // Looks past the helper's null result: the refused call must not have attached a storage
    // object to the tab either.
    EXPECT_FALSE(
        request_otr::RequestOTRTabStorage::FromWebContents(contents.get()));
  }
  base::test::ScopedFeatureList features(
      request_otr::features::kPelvaRequestOTRTab);
  request_otr::RequestOTRTabStorage* storage =
      request_otr::GetOrCreateRequestOTRTabStorage(contents.get());
  ASSERT_TRUE(storage);
  // A new storage starts with all three flags false, so a tab counts as undecided until something
  // sets them.
  EXPECT_FALSE(storage->requested_otr());
  EXPECT_FALSE(storage->decided());
  EXPECT_FALSE(storage->interstitial_shown());
  EXPECT_EQ(request_otr::GetOrCreateRequestOTRTabStorage(contents.get()),
            storage);
}

}  // namespace
