#include "chrome/browser/net/system_request_handler.h"

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"
#include "services/network/test/loopback_server.h"

namespace {

TEST(SystemRequestHandlerTest, BrowserFactoryStartsTheRewrittenRequest) {
  network::test::LoopbackServer server;
  server.http().Get("/new", [](const httplib::Request& req,
                               httplib::Response& res) {
    res.set_content(req.get_header_value("X-Added"), "text/plain");
  });
  ASSERT_TRUE(server.Start());

  SystemRequestHandler::GetInstance()->RegisterOnBeforeSystemRequestCallback(
      base::BindRepeating(
          [](const GURL& target, const network::ResourceRequest& request) {
            network::ResourceRequest copy = request;
            copy.url = target;
            copy.headers.SetHeader("X-Added", "yes");
            return copy;
          },
          server.GetURL("/new")));
  network::SharedURLLoaderFactory::Fetch fetch;
  fetch.request.url = server.GetURL("/old");
  fetch.max_body_size = 1024;
  auto result = SystemRequestHandler::CreateSystemURLLoaderFactory()
                    ->FetchBlocking(fetch);
  EXPECT_EQ(result.net_error, 0);
  EXPECT_EQ(result.body, "yes");

  // An empty slot leaves requests unchanged.
  SystemRequestHandler::GetInstance()->RegisterOnBeforeSystemRequestCallback(
      {});
  result = SystemRequestHandler::CreateSystemURLLoaderFactory()->FetchBlocking(
      fetch);
  EXPECT_NE(result.net_error, 0);
}

}  // namespace
