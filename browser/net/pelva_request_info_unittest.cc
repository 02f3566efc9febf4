/*
 * Passes hand-made resource requests to MakeRequestInfo and compares the record with what the
 * request, the tab, the profile's settings or an earlier record should yield. Settings are read
 * once, while the record is built, so tests write them through map() first and build a new record
 * after a change. A frame id of -1 stands for no frame, which leaves trusted parameters as the one
 * source of a tab origin.
 */
#include "browser/net/pelva_request_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/test/task_environment.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "content/public/browser/web_contents.h"
#include "services/network/public/cpp/resource_request.h"
#include "url/origin.h"

namespace pelva {
namespace {

using pelva_palisar::ControlType;

class PelvaRequestInfoTest : public testing::Test {
 protected:
  // The same lookup MakeRequestInfo does for `&profile_`, so what a test writes here is what the
  // record reads.
  HostContentSettingsMap* map() {
    return HostContentSettingsMapFactory::GetForProfile(&profile_);
  }

  // Declared before `profile_`, so it is set up first and torn down last.
  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
};

TEST_F(PelvaRequestInfoTest, OriginsAreReducedAndOpaqueOnesDropped) {
  struct Case {
    const char* name;
    std::optional<url::Origin> initiator;
    const char* expected_initiator_url;
  } const kCases[] = {
      {"no initiator", std::nullopt, ""},
      {"opaque", url::Origin(), ""},
      {"file", url::Origin::Create(GURL("file:///home/u/page.html")),
       "file:///"},
      {"https with path", url::Origin::Create(GURL("https://a.com:8443/x?y")),
       "https://a.com:8443/"},
  };
  for (const Case& c : kCases) {
    network::ResourceRequest request;
    request.url = GURL("https://b.com/img.png");
    request.initiator = c.initiator;
    auto ctx =
        PelvaRequestInfo::MakeRequestInfo(request, -1, 7, &profile_, nullptr);
    EXPECT_EQ(ctx->initiator_url, GURL(c.expected_initiator_url)) << c.name;
    EXPECT_EQ(ctx->request_identifier, 7u) << c.name;
    // MakeRequestInfo does not know which stage it serves, so the type stays unknown.
    EXPECT_EQ(ctx->event_type, EventType::kUnknownEventType) << c.name;
  }
}

TEST_F(PelvaRequestInfoTest, TabOriginFromTrustedParamsElseFromTheFrame) {
  auto contents =
      content::WebContents::Create(content::WebContents::CreateParams(&profile_));
  contents->GetController().LoadURL(GURL("file:///tmp/page.html"));
  // Kept as a plain number so that it can still be passed in once the tab is destroyed.
  const int node = contents->GetPrimaryMainFrameTreeNodeId();

  network::ResourceRequest request;
  request.url = GURL("https://b.com/");
  // No trusted parameters: the tab's committed entry.
  EXPECT_EQ(PelvaRequestInfo::MakeRequestInfo(request, node, 1, &profile_,
                                              nullptr)
                ->tab_origin,
            GURL("file:///"));
  // Trusted parameters without a top frame: still the tab's entry.
  request.trusted_params.emplace();
  EXPECT_EQ(PelvaRequestInfo::MakeRequestInfo(request, node, 1, &profile_,
                                              nullptr)
                ->tab_origin,
            GURL("file:///"));
  // A top frame wins over the tab.
  const url::Origin top = url::Origin::Create(GURL("https://top.com/a"));
  request.trusted_params->isolation_info = net::IsolationInfo::Create(
      net::IsolationInfo::RequestType::kSubFrame, top, top);
  auto ctx =
      PelvaRequestInfo::MakeRequestInfo(request, node, 1, &profile_, nullptr);
  EXPECT_EQ(ctx->tab_origin, GURL("https://top.com/"));
  EXPECT_FALSE(ctx->network_anonymization_key.IsEmpty());
  // No frame and no trusted parameters: unknown.
  EXPECT_TRUE(PelvaRequestInfo::MakeRequestInfo(network::ResourceRequest(), -1,
                                                1, &profile_, nullptr)
                  ->tab_origin.is_empty());
  // A frame whose tab is gone.
  contents.reset();
  request.trusted_params.reset();
  EXPECT_TRUE(
      PelvaRequestInfo::MakeRequestInfo(request, node, 1, &profile_, nullptr)
          ->tab_origin.is_empty());
}

// The request goes to cdn.com while the settings belong to page.com, so the true flags prove a
// lookup by page. The trusted parameters are needed because there is no frame to supply the tab
// origin.
TEST_F(PelvaRequestInfoTest, PageSettingsBecomeFlags) {
  const GURL page("https://page.com/");
  pelva_palisar::SetAdControlType(map(), ControlType::ALLOW, page);
  pelva_palisar::SetCosmeticFilteringControlType(map(), ControlType::BLOCK,
                                                 page);
  network::ResourceRequest request;
  request.url = GURL("https://cdn.com/x.js");
  request.trusted_params.emplace();
  request.trusted_params->isolation_info = net::IsolationInfo::Create(
      net::IsolationInfo::RequestType::kOther, url::Origin::Create(page),
      url::Origin::Create(page));
  auto ctx =
      PelvaRequestInfo::MakeRequestInfo(request, -1, 1, &profile_, nullptr);
  EXPECT_TRUE(ctx->palisar_up);
  EXPECT_TRUE(ctx->allow_ads);
  EXPECT_TRUE(ctx->aggressive_blocking);
  EXPECT_FALSE(ctx->allow_referrers);

  // An existing record keeps its flags, so the switch is checked on a newly built one.
  pelva_palisar::SetPelvaPalisarEnabled(map(), false, page);
  EXPECT_FALSE(
      PelvaRequestInfo::MakeRequestInfo(request, -1, 1, &profile_, nullptr)
          ->palisar_up);
}

// The profile does allow ads for this page, but with a null browser context that setting is never
// consulted, so `allow_ads` stays false.
TEST_F(PelvaRequestInfoTest, WithoutAMapTheFlagsAreTheSafeDefaults) {
  const GURL page("https://page.com/");
  pelva_palisar::SetAdControlType(map(), ControlType::ALLOW, page);
  network::ResourceRequest request;
  request.url = GURL("https://cdn.com/x.js");
  request.initiator = url::Origin::Create(page);
  auto ctx = PelvaRequestInfo::MakeRequestInfo(request, -1, 1, nullptr, nullptr);
  EXPECT_TRUE(ctx->palisar_up);
  EXPECT_FALSE(ctx->allow_ads);
  EXPECT_FALSE(ctx->aggressive_blocking);
  EXPECT_FALSE(ctx->allow_referrers);
}

// There is no frame and there are no trusted parameters, so the tab origin is empty. The allowed
// referrers can therefore only come from the setting for source.com, looked up through the carried
// redirect source.
TEST_F(PelvaRequestInfoTest, RedirectCarriesOverAndReferrersFollowTheSource) {
  const GURL source("https://source.com/");
  map()->SetContentSettingCustomScope(
      ContentSettingsPattern::FromString("https://source.com"),
      ContentSettingsPattern::Wildcard(), ContentSettingsType::PELVA_REFERRERS,
      CONTENT_SETTING_ALLOW);
  auto old_ctx = std::make_shared<PelvaRequestInfo>();
  old_ctx->internal_redirect = true;
  old_ctx->redirect_source = source;
  // A marker that must not reach the new record, since a callback's answer belongs to its own
  // stage.
  old_ctx->new_url_spec = "https://not-carried.com/";

  network::ResourceRequest request;
  request.url = GURL("https://dest.com/");
  auto ctx =
      PelvaRequestInfo::MakeRequestInfo(request, -1, 1, &profile_, old_ctx);
  EXPECT_TRUE(ctx->internal_redirect);
  EXPECT_EQ(ctx->redirect_source, source);
  EXPECT_TRUE(ctx->allow_referrers);
  EXPECT_TRUE(ctx->new_url_spec.empty());
}

// The elements are bytes, a file range, bytes and a data pipe. The file and the pipe add nothing
// and do not end the joining, so "b=2" directly follows "a=1&". The path need not exist, because
// only the element's type is looked at.
TEST_F(PelvaRequestInfoTest, UploadDataJoinsOnlyTheInMemoryBytes) {
  network::ResourceRequest request;
  request.method = "POST";
  request.url = GURL("https://a.com/form");
  request.request_body = base::MakeRefCounted<network::ResourceRequestBody>();
  request.request_body->AppendBytes("a=1&");
  request.request_body->AppendFileRange(base::FilePath("/tmp/upload"));
  request.request_body->AppendBytes("b=2");
  request.request_body->AppendDataPipe();
  auto ctx =
      PelvaRequestInfo::MakeRequestInfo(request, -1, 1, &profile_, nullptr);
  EXPECT_EQ(ctx->method, "POST");
  EXPECT_EQ(ctx->upload_data, "a=1&b=2");
}

}  // namespace
}  // namespace pelva
