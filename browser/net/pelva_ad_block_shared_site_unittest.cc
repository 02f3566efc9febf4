// The shared news site through the whole request pipeline with the shared
// filter lists and redirect resources: tools/serve-site stands in for every
// host, and each subresource the site's pages name is loaded through the
// page's proxied factory, with the page as initiator. What happens is held
// to the reference matcher: a blocked request never reaches the server, a
// stub answers with its resource, every other request (every first-party
// one among them) reaches it, and the tab counts each blocked URL once.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/base64.h"
#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/test/task_environment.h"
#include "browser/net/test/ad_block_pipeline_test_support.h"
#include "browser/net/test/proxied_tab_loads.h"
#include "browser/net/test/reference_ad_block_decisions.h"
#include "browser/net/test/site_server.h"
#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"
#include "chrome/test/base/testing_profile.h"
#include "components/pelva_palisar/browser/ad_block_engine.h"
#include "content/public/browser/storage_partition.h"
#include "content/public/browser/web_contents.h"
#include "content/renderer/html_subresources.h"
#include "net/base/net_errors.h"
#include "services/network/host_resolver_rules.h"
#include "services/network/network_context.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace pelva {
namespace {

// The page's host, and therefore the first party of every request in the test.
constexpr char kSiteHost[] = "daily-ledger.test";

// Loads the shared data, points every host name at one local server and opens a tab on the site.
// The list texts stay in members because both the browser's engines and the reference matcher are
// built from them.
class AdBlockSharedSiteTest : public testing::Test {
 protected:
  void SetUp() override {
    const base::FilePath data(TESSAL_TEST_DATA_DIR);
    site_ = data.AppendASCII("site");
    // Without the data the test is skipped rather than failed. TearDown() still runs after a skip,
    // so it has to work on members that were never set up.
    if (!base::ReadFileToString(data.AppendASCII("lists/easylist.txt"),
                                &easylist_) ||
        !base::ReadFileToString(data.AppendASCII("lists/easyprivacy.txt"),
                                &easyprivacy_) ||
        !base::ReadFileToString(data.AppendASCII("resources/redirects.json"),
                                &resources_) ||
        !base::PathExists(site_.AppendASCII("index.html"))) {
      GTEST_SKIP() << "the shared lists, resources or site are not in "
                   << TESSAL_TEST_DATA_DIR;
    }
    ASSERT_TRUE(server_.Start(site_));
    // Maps every host to the server's port, so the pages' URLs can be used as they are. The server
    // still sees the original host name, which the test compares.
    network_context_ = std::make_unique<network::NetworkContext>(
        network::HostResolverRules::Parse("MAP * 127.0.0.1:" +
                                          std::to_string(server_.port())));
    profile_.GetDefaultStoragePartition()->SetNetworkContextForTesting(
        network_context_.get());
    // The newline keeps the last rule of the first list from running into the first line of the
    // second.
    browser_process_.SetLists(easylist_ + "\n" + easyprivacy_, "");
    browser_process_.UseResources(resources_);
    contents_ = browser_process_.CreateTab(
        &profile_, GURL(std::string("http://") + kSiteHost + "/"));
    factory_ = test::BindProxiedSubresourceFactory(&profile_, contents_.get(),
                                                   network_context_.get());
  }

  // The factory and tab go before the network context they use, and the partition's pointer to it
  // is cleared before it is destroyed.
  void TearDown() override {
    factory_.reset();
    contents_.reset();
    task_environment_.RunUntilIdle();
    profile_.GetDefaultStoragePartition()->SetNetworkContextForTesting(nullptr);
    network_context_.reset();
    task_environment_.RunUntilIdle();
    server_.Stop();
  }

  base::test::TaskEnvironment task_environment_;
  test::AdBlockPipelineBrowserProcess browser_process_{&task_environment_};
  TestingProfile profile_;
  base::FilePath site_;
  std::string easylist_;
  std::string easyprivacy_;
  std::string resources_;
  test::SiteServer server_;
  std::unique_ptr<network::NetworkContext> network_context_;
  std::unique_ptr<content::WebContents> contents_;
  mojo::Remote<network::mojom::URLLoaderFactory> factory_;
};

// For each subresource, asks the reference matcher for its decision, makes the same request
// through the proxied factory, and compares the load, the server's log and, at the end, the tab's
// list. The tab is never navigated between the two pages, so its list covers both.
TEST_F(AdBlockSharedSiteTest, EachRequestGoesAsTheListsSay) {
  const std::string_view lists[] = {easylist_, easyprivacy_};
  // Built from the same list and resource texts as the browser's engines, so a difference in
  // outcome can't come from different rules.
  test::ReferenceAdBlockDecisions reference(lists, {}, resources_);
  ASSERT_TRUE(reference.resources_ok());

  std::map<std::string, int> decisions;
  // A set, because a URL that is blocked more than once is expected only once in the tab's list.
  std::set<GURL> blocked;
  for (const char* page : {"index.html", "article.html"}) {
    std::string html;
    // The page is read from disk, not fetched, so it adds nothing to the server's log.
    ASSERT_TRUE(base::ReadFileToString(site_.AppendASCII(page), &html));
    const GURL page_url(std::string("http://") + kSiteHost + "/" + page);
    for (const content::HtmlSubresource& resource :
         content::ExtractHtmlSubresources(html, page_url)) {
      const std::string type = pelva_palisar::RequestTypeWord(resource.type);
      SCOPED_TRACE(testing::Message() << page << ": " << type << ' '
                                      << resource.url);
      std::string stub_data_url;
      // Gives "allowed", "blocked" or "stub" for the requests expected here; for a stub, the data
      // URL it fills in holds the body to compare with.
      const std::string expected =
          reference.Decide(resource.url, type, kSiteHost, &stub_data_url);
      ++decisions[expected];

      network::ResourceRequest request;
      request.url = resource.url;
      request.resource_type = static_cast<int32_t>(resource.type);
      request.initiator = url::Origin::Create(page_url);
      // The server's log is never cleared. With 5 entries before the load, those from index 5 on
      // belong to this load.
      const size_t served_before = server_.Requests().size();
      const test::ProxiedLoad load =
          test::LoadThrough(*factory_.get(), request, &task_environment_);
      const std::vector<test::ServedRequest> all = server_.Requests();
      const std::vector<test::ServedRequest> served(
          all.begin() + static_cast<ptrdiff_t>(served_before), all.end());

      // Holds the reference matcher itself to the rule that first-party requests go through.
      if (resource.url.host() == kSiteHost) {
        EXPECT_EQ(expected, "allowed");
      }
      if (expected == "allowed") {
        EXPECT_EQ(load.error, net::OK);
        // Fatal, because served[0] is read next.
        ASSERT_EQ(served.size(), 1u);
        EXPECT_EQ(served[0].host, resource.url.host());
        // The "?" is added only when the URL has a query: "/a.js?v=1" keeps it, "/a.js" gets none.
        EXPECT_EQ(served[0].target,
                  resource.url.path() + (resource.url.has_query()
                                             ? "?" + resource.url.query()
                                             : std::string()));
      } else if (expected == "blocked") {
        EXPECT_EQ(load.error, net::ERR_BLOCKED_BY_CLIENT);
        EXPECT_TRUE(served.empty());
        blocked.insert(resource.url);
      } else if (expected == "stub") {
        EXPECT_EQ(load.error, net::OK);
        EXPECT_EQ(load.status, 200);
        std::string body;
        // Finds where the marker starts, and the marker is 8 characters long, so the payload
        // begins 8 further on: in "data:text/plain;base64,QQ==" it is found at 15 and "QQ=="
        // starts at 23.
        const size_t comma = stub_data_url.find(";base64,");
        ASSERT_NE(comma, std::string::npos) << stub_data_url;
        ASSERT_TRUE(base::Base64Decode(
            std::string_view(stub_data_url).substr(comma + 8), &body));
        EXPECT_EQ(load.body, body);
        EXPECT_TRUE(served.empty());
        // A stubbed request counts as blocked for the tab, though the page sees a successful load.
        blocked.insert(resource.url);
      } else {
        // Any other decision fails the test instead of passing unchecked.
        ADD_FAILURE() << "the site's requests are not rewritten: " << expected;
      }
    }
  }
  // The site has requests of each kind, or the test says little.
  EXPECT_GT(decisions["allowed"], 0);
  // Reading a missing key of the map gives 0, so a kind that never occurred fails here.
  EXPECT_GT(decisions["blocked"], 0);
  EXPECT_GT(decisions["stub"], 0);

  pelva_palisar::PalisarTabDataController* tab_data =
      pelva_palisar::PalisarTabDataController::FromWebContents(
          contents_.get());
  ASSERT_TRUE(tab_data);
  // Compares whole sets: a blocked URL the tab missed fails, and so does an allowed one it listed.
  EXPECT_EQ(tab_data->resource_list_blocked_ads(), blocked);
}

}  // namespace
}  // namespace pelva
