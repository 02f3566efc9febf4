// The filter lists' Content-Security-Policy rules merged into frame
// responses, over a real ad-block service.

#include "browser/net/pelva_ad_block_csp_network_delegate_helper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "browser/net/test/ad_block_pipeline_test_support.h"
#include "net/base/net_errors.h"
#include "net/http/http_response_headers.h"
#include "net/http/http_util.h"

namespace pelva {
namespace {

constexpr int32_t kMainFrame = 0;
constexpr int32_t kSubFrame = 1;
// Stands for the requests that are not frames, which the helper passes over.
constexpr int32_t kScript = 3;

// Runs each case through the real service and checks the return value, the number of callback runs
// and the headers that result.
TEST(AdBlockCspTest, MergesTheResponsesPolicyWithTheListsDirectives) {
  base::test::TaskEnvironment task_environment;
  test::AdBlockPipelineBrowserProcess browser_process(&task_environment);
  // The second rule applies only when the source host is self.example, so it shows which host the
  // helper chose: "s" is expected without an initiator, nothing when page.example is the
  // initiator.
  browser_process.SetLists(
      "||csp.example^$csp=d\n||self.example^$csp=s,domain=self.example\n", "");
  struct Case {
    const char* name;
    const char* url;
    const char* initiator;
    int32_t resource_type;
    const char* headers;
    int rv;
    // Every "Content-Security-Policy" value that leaves, joined by " | ";
    // nullopt when the response keeps the server's headers untouched.
    std::optional<std::string> policies;
  };
  // In the first case the server's "a" and "b" join to "a, b" and the list's "d" is appended,
  // giving "a, b, d". An empty string expects no policy, but the response still takes the
  // asynchronous way and gets an override set.
  static const Case kCases[] = {
      {"two headers and directives", "https://csp.example/",
       "https://page.example/", kMainFrame,
       "HTTP/1.1 200 OK\nContent-Security-Policy: a\n"
       "Content-Security-Policy: b\n\n",
       net::ERR_IO_PENDING, "a, b, d"},
      {"none and no rules", "https://none.example/", "https://page.example/",
       kSubFrame, "HTTP/1.1 200 OK\n\n", net::ERR_IO_PENDING, ""},
      {"a policy alone", "https://none.example/", "https://page.example/",
       kMainFrame,
       "HTTP/1.1 200 OK\nContent-Security-Policy: a\n"
       "Content-Security-Policy: c\n\n",
       net::ERR_IO_PENDING, "a, c"},
      {"a sub-resource", "https://csp.example/a.js", "https://page.example/",
       kScript, "HTTP/1.1 200 OK\nContent-Security-Policy: a\n\n", net::OK,
       std::nullopt},
      {"no initiator: the request's host", "https://self.example/", "",
       kMainFrame, "HTTP/1.1 200 OK\n\n", net::ERR_IO_PENDING, "s"},
      {"another initiator", "https://self.example/", "https://page.example/",
       kMainFrame, "HTTP/1.1 200 OK\n\n", net::ERR_IO_PENDING, ""},
  };
  for (const Case& c : kCases) {
    auto ctx = std::make_shared<PelvaRequestInfo>();
    ctx->request_url = GURL(c.url);
    ctx->initiator_url = GURL(c.initiator);
    ctx->resource_type = c.resource_type;
    // Turns the newline-separated text into the raw form that HttpResponseHeaders parses.
    auto original = base::MakeRefCounted<net::HttpResponseHeaders>(
        net::HttpUtil::AssembleRawHeaders(c.headers));
    scoped_refptr<net::HttpResponseHeaders> override_headers;
    GURL allowed_unsafe_redirect_url;
    int next_runs = 0;
    base::RunLoop loop;
    const int rv = OnHeadersReceived_AdBlockCspWork(
        original.get(), &override_headers, &allowed_unsafe_redirect_url,
        base::BindRepeating(
            [](int* runs, base::RunLoop* loop) {
              ++*runs;
              loop->Quit();
            },
            &next_runs, &loop),
        ctx);
    EXPECT_EQ(rv, c.rv) << c.name;
    // Waits only when a callback is due; after net::OK nothing would quit the loop and the test
    // would hang.
    if (rv == net::ERR_IO_PENDING) {
      loop.Run();
    }
    // Lets leftover tasks run first, so that a second callback, or one after net::OK, shows in the
    // count.
    task_environment.RunUntilIdle();
    EXPECT_EQ(next_runs, rv == net::ERR_IO_PENDING ? 1 : 0) << c.name;
    // An untouched response must not even get a copy of its headers.
    if (!c.policies) {
      EXPECT_FALSE(override_headers) << c.name;
      continue;
    }
    // Fatal, because the lines below dereference the pointer.
    ASSERT_TRUE(override_headers) << c.name;
    // One header at most: its value is the whole policy.
    std::string policies;
    const std::string raw = override_headers->raw_headers();
    size_t count = 0;
    // Counts header lines in the raw text, since the normalized value below would hide a duplicate
    // by joining it.
    for (size_t at = raw.find("Content-Security-Policy:");
         at != std::string::npos;
         at = raw.find("Content-Security-Policy:", at + 1)) {
      ++count;
    }
    EXPECT_LE(count, 1u) << c.name;
    // A missing header reads as "", matching the cases that expect no policy.
    EXPECT_EQ(override_headers->GetNormalizedHeader("Content-Security-Policy")
                  .value_or(""),
              *c.policies)
        << c.name;
  }
}

}  // namespace
}  // namespace pelva
