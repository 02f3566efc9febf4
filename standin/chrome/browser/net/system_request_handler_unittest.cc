/*
 * Tests the blocking path of the system factory against a loopback server: the request sent is the
 * one the registered callback returned, and host mapping applies to the rewritten host. Each test
 * registers its callback on the process-wide handler and later replaces it with an empty one, so
 * that it does not carry over.
 */
#include "chrome/browser/net/system_request_handler.h"

#include <gtest/gtest.h>

#include "base/command_line.h"
#include "base/functional/bind.h"
#include "services/network/host_resolver_rules.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"
#include "services/network/test/loopback_server.h"

namespace {

TEST(SystemRequestHandlerTest, BrowserFactoryStartsTheRewrittenRequest) {
  network::test::LoopbackServer server;
  // Only /new is served, and it echoes X-Added, so a body of "yes" needs both the URL and the
  // header from the callback.
  server.http().Get("/new", [](const httplib::Request& req,
                               httplib::Response& res) {
    res.set_content(req.get_header_value("X-Added"), "text/plain");
  });
  ASSERT_TRUE(server.Start());

  // The target is bound as the first argument because its port is known only once the server has
  // started; the handler supplies just the request.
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
  // The same fetch is used again, still aimed at /old because the rewrite worked on a copy. With
  // no callback it reaches a path without a handler, and the error shows that the earlier success
  // came from the rewrite.
  result = SystemRequestHandler::CreateSystemURLLoaderFactory()->FetchBlocking(
      fetch);
  EXPECT_NE(result.net_error, 0);
}

// A rewritten request to another host still reaches the loopback server
// the switch maps every host to, under its own name.
TEST(SystemRequestHandlerTest, BrowserFactoryFollowsTheHostResolverRules) {
  network::test::LoopbackServer server;
  server.http().Get(
      "/cdn/x.crx", [](const httplib::Request& req, httplib::Response& res) {
        // Every name maps to this server, so the echoed Host header is what tells under which name
        // the request was sent.
        res.set_content(req.get_header_value("Host"), "text/plain");
      });
  ASSERT_TRUE(server.Start());
  base::CommandLine* command_line = base::CommandLine::ForCurrentProcess();
  const base::CommandLine saved = *command_line;
  command_line->AppendSwitchASCII(
      network::kHostResolverRulesSwitch,
      "MAP * 127.0.0.1:" + std::to_string(server.port()));
  // Made while the switch is set, since the factory reads its rules at construction; it keeps them
  // after the command line is restored below.
  scoped_refptr<network::SharedURLLoaderFactory> factory =
      SystemRequestHandler::CreateSystemURLLoaderFactory();
  *command_line = saved;

  // Registered after the factory was made and still applied, because the callback is looked up at
  // each fetch.
  SystemRequestHandler::GetInstance()->RegisterOnBeforeSystemRequestCallback(
      base::BindRepeating([](const network::ResourceRequest& request) {
        network::ResourceRequest copy = request;
        copy.url = GURL("http://proxy.example/cdn/x.crx");
        return copy;
      }));
  network::SharedURLLoaderFactory::Fetch fetch;
  fetch.request.url = GURL("http://cdn.example/x.crx");
  fetch.max_body_size = 1024;
  const auto result = factory->FetchBlocking(fetch);
  SystemRequestHandler::GetInstance()->RegisterOnBeforeSystemRequestCallback(
      {});
  EXPECT_EQ(result.net_error, 0);
  EXPECT_EQ(result.body, "proxy.example");
}

}  // namespace
