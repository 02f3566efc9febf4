// The real bundle (build/Tessal.app) on the shared news site with the shared
// filter lists and redirect resources, installed in a fresh profile as the
// component updater leaves them, and tools/serve-site standing in for every
// host. The browser's page-load log is held to the reference matcher and to
// what the server saw: a blocked or stubbed request never reaches it, every
// other one (every first-party one among them) does, and the blocked count
// the browser logs at exit is the number of distinct URLs it blocked.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "browser/net/test/page_load_log.h"
#include "browser/net/test/reference_ad_block_decisions.h"
#include "browser/net/test/site_server.h"
#include "browser/test/headless_browser_run.h"
#include "components/pelva_palisar/browser/domain_resolver.h"
#include "url/gurl.h"

namespace pelva {
namespace {

constexpr char kSiteHost[] = "daily-ledger.test";
// One default-enabled catalog entry, whose list is both shared lists.
constexpr char kCatalog[] =
    R"([{"uuid": "67F880F5-7602-4042-8A3D-01481FD7437A",
         "title": "Shared lists", "default_enabled": true,
         "list_text_component": {
           "component_id": "iodkpdagapdfkphljnddpjlldadblomo",
           "base64_public_key": "dGVzc2FsIGxpc3Qga2V5"}}])";

// The request target a URL is sent with.
std::string Target(const GURL& url) {
  return url.path() + (url.has_query() ? "?" + url.query() : std::string());
}

TEST(SiteBundleTest, SharedSiteLoadsAsTheListsSay) {
  const base::FilePath data(TESSAL_TEST_DATA_DIR);
  const base::FilePath site = data.AppendASCII("site");
  std::string easylist, easyprivacy, resources;
  if (!base::ReadFileToString(data.AppendASCII("lists/easylist.txt"),
                              &easylist) ||
      !base::ReadFileToString(data.AppendASCII("lists/easyprivacy.txt"),
                              &easyprivacy) ||
      !base::ReadFileToString(data.AppendASCII("resources/redirects.json"),
                              &resources) ||
      !base::PathExists(site.AppendASCII("index.html"))) {
    GTEST_SKIP() << "the shared lists, resources or site are not in "
                 << TESSAL_TEST_DATA_DIR;
  }
  if (!base::PathExists(base::FilePath(TESSAL_LAUNCHER_PATH))) {
    GTEST_SKIP() << "No browser built at " << TESSAL_LAUNCHER_PATH;
  }
  base::ScopedTempDir temp_dir;
  ASSERT_TRUE(temp_dir.CreateUniqueTempDir());
  const base::FilePath profile = temp_dir.GetPath().AppendASCII("profile");
  ASSERT_TRUE(InstallComponentVersion(profile, kListCatalogComponentId,
                                      "1.0.0",
                                      {{"list_catalog.json", kCatalog}}));
  ASSERT_TRUE(InstallComponentVersion(
      profile, kTestListComponentId, "1.0.0",
      {{"list.txt", easylist + "\n" + easyprivacy}}));
  ASSERT_TRUE(InstallComponentVersion(profile, kResourcesComponentId, "1.0.0",
                                      {{"resources.json", resources}}));

  test::SiteServer server;
  ASSERT_TRUE(server.Start(site));
  std::string logged;
  const int code = RunHeadlessBrowser(
      TESSAL_LAUNCHER_PATH, profile, temp_dir.GetPath().AppendASCII("log"),
      &logged,
      {"--component-updater=url-source=http://127.0.0.1:9/update",
       "--host-resolver-rules=MAP * 127.0.0.1:" +
           std::to_string(server.port()),
       "--v=1", std::string("http://") + kSiteHost + "/"});
  server.Stop();
  ASSERT_EQ(code, 0) << logged;

  const test::PageLoadLog log = test::ParsePageLoadLog(logged);
  EXPECT_TRUE(log.malformed.empty()) << log.malformed.front();
  std::set<std::string> served;
  for (const test::ServedRequest& request : server.Requests()) {
    served.insert(request.host + request.target);
  }

  pelva_palisar::InstallAdBlockDomainServices();
  const std::string_view lists[] = {easylist, easyprivacy};
  test::ReferenceAdBlockDecisions reference(lists, {}, resources);
  ASSERT_TRUE(reference.resources_ok());
  std::map<std::string, int> decisions;
  std::set<std::string> blocked;
  for (const test::LoggedRequest& request : log.requests) {
    SCOPED_TRACE(request.decision + " " + request.type + " " + request.url);
    const GURL url(request.url);
    ++decisions[request.decision];
    EXPECT_EQ(request.decision, reference.Decide(url, request.type, kSiteHost));
    const bool reached = served.contains(url.host() + Target(url));
    if (request.decision == "blocked" || request.decision == "stub") {
      EXPECT_FALSE(reached);
      blocked.insert(request.url);
    } else {
      EXPECT_TRUE(reached);
    }
    if (url.host() == kSiteHost) {
      EXPECT_EQ(request.decision, "allowed");
    }
  }
  // Every first-party request the server saw is in the log.
  for (const test::ServedRequest& request : server.Requests()) {
    if (request.host == kSiteHost && request.target != "/") {
      const std::string url = "http://" + request.host + request.target;
      EXPECT_TRUE(std::any_of(
          log.requests.begin(), log.requests.end(),
          [&](const test::LoggedRequest& r) { return r.url == url; }))
          << url;
    }
  }
  EXPECT_GT(decisions["allowed"], 0);
  EXPECT_GT(decisions["blocked"], 0);
  EXPECT_GT(decisions["stub"], 0);

  const std::string count_line = "tab blocked " +
                                 std::to_string(blocked.size()) + " http://" +
                                 kSiteHost + "/";
  EXPECT_NE(logged.find(count_line), std::string::npos) << count_line;
}

}  // namespace
}  // namespace pelva
