/*
 * Tests that requests through the manager's shared factory are rewritten and mapped to a loopback
 * server, and that they fail once the manager is gone. The fixture's order matters: the server
 * starts first because its port goes into the switch, and the switch must be in place when the
 * manager is made.
 */
#include "chrome/browser/net/system_network_context_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "base/command_line.h"
#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/task/thread_pool.h"
#include "base/test/bind.h"
#include "base/test/task_environment.h"
#include "base/test/test_future.h"
#include "chrome/browser/net/system_request_handler.h"
#include "net/base/net_errors.h"
#include "services/network/host_resolver_rules.h"
#include "services/network/public/cpp/simple_url_loader.h"
#include "services/network/test/loopback_server.h"

namespace {

class SystemNetworkContextManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    // Only /cdn/x.crx is served while the loaders ask for /x.crx, so a request that was not
    // rewritten finds no handler. The body joins two headers, as in "proxy.example|yes", and so
    // shows the new host name and the added header at once.
    server_.http().Get("/cdn/x.crx", [](const httplib::Request& req,
                                        httplib::Response& res) {
      res.set_content(req.get_header_value("Host") + "|" +
                          req.get_header_value("X-Added"),
                      "text/plain");
    });
    ASSERT_TRUE(server_.Start());
    // The context reads the switch when it is made.
    base::CommandLine* command_line = base::CommandLine::ForCurrentProcess();
    // The command line is shared by the whole process, so it is put back as soon as the manager
    // has been made and the mapping does not reach other tests.
    const base::CommandLine saved = *command_line;
    command_line->AppendSwitchASCII(
        network::kHostResolverRulesSwitch,
        "MAP * 127.0.0.1:" + std::to_string(server_.port()));
    manager_ = std::make_unique<SystemNetworkContextManager>();
    *command_line = saved;
    SystemRequestHandler::GetInstance()->RegisterOnBeforeSystemRequestCallback(
        base::BindRepeating(
            [](scoped_refptr<base::SequencedTaskRunner> ui,
               const network::ResourceRequest& request) {
              // Browser-process factories rewrite on the UI thread.
              EXPECT_TRUE(ui->RunsTasksInCurrentSequence());
              network::ResourceRequest copy = request;
              copy.url = GURL("http://proxy.example/cdn/x.crx");
              copy.headers.SetHeader("X-Added", "yes");
              return copy;
            },
            base::SequencedTaskRunner::GetCurrentDefault()));
  }
  // The handler is a process-wide singleton, so a callback left registered would go on rewriting
  // later tests' requests.
  void TearDown() override {
    SystemRequestHandler::GetInstance()->RegisterOnBeforeSystemRequestCallback(
        {});
  }

  static std::unique_ptr<network::SimpleURLLoader> MakeLoader() {
    auto request = std::make_unique<network::ResourceRequest>();
    request->url = GURL("http://cdn.example/x.crx");
    return network::SimpleURLLoader::Create(std::move(request));
  }

  // Declared before the manager, which needs a current sequence when it is made; members are
  // destroyed in reverse order, so the environment also outlasts it.
  base::test::TaskEnvironment task_environment_;
  network::test::LoopbackServer server_;
  std::unique_ptr<SystemNetworkContextManager> manager_;
};

// Started on the UI thread or on a pool sequence, the request is rewritten
// once and reaches the host the rules map every host to, under its new
// name; the answer comes back on the starting sequence.
TEST_F(SystemNetworkContextManagerTest, RequestsArriveRewrittenFromAnySequence) {
  scoped_refptr<network::SharedURLLoaderFactory> factory =
      manager_->GetSharedURLLoaderFactory();
  EXPECT_EQ(factory, manager_->GetSharedURLLoaderFactory());

  auto loader = MakeLoader();
  base::test::TestFuture<std::optional<std::string>> on_ui;
  loader->DownloadToString(factory.get(), on_ui.GetCallback(), 1024);
  EXPECT_EQ(on_ui.Take(), "proxy.example|yes");

  // On a pool sequence: the loader is made, answered and deleted there.
  struct PoolFetch {
    std::unique_ptr<network::SimpleURLLoader> loader;
    std::optional<std::string> body;
    bool answered_on_pool = false;
  } fetch;
  scoped_refptr<base::SequencedTaskRunner> pool =
      base::ThreadPool::CreateSequencedTaskRunner({});
  base::RunLoop run_loop;
  // The lambdas use this frame's locals by reference; run_loop.Run() keeps the frame in place
  // until the answer quits the loop.
  pool->PostTask(
      FROM_HERE,
      base::BindLambdaForTesting([&] {
        fetch.loader = MakeLoader();
        fetch.loader->DownloadToString(
            factory.get(),
            base::BindLambdaForTesting([&](std::optional<std::string> body) {
              fetch.body = std::move(body);
              // Both results are stored before Quit(), which is what lets the test's own thread go
              // on to read them.
              fetch.answered_on_pool = pool->RunsTasksInCurrentSequence();
              run_loop.Quit();
            }),
            1024);
      }));
  run_loop.Run();
  EXPECT_EQ(fetch.body, "proxy.example|yes") << fetch.loader->NetError();
  EXPECT_TRUE(fetch.answered_on_pool);
  // The loader was made on the pool sequence, so its deletion is posted there, and RunUntilIdle()
  // lets that task run before the test ends.
  pool->DeleteSoon(FROM_HERE, std::move(fetch.loader));
  task_environment_.RunUntilIdle();
}

// The factory outlives the manager; its requests then fail, they do not
// hang.
TEST_F(SystemNetworkContextManagerTest, FactoryOfAGoneManagerFails) {
  scoped_refptr<network::SharedURLLoaderFactory> factory =
      manager_->GetSharedURLLoaderFactory();
  // The factory's binding callback now holds an invalid weak pointer. When the loader starts, the
  // posted Clone() is dropped together with its receiver, which closes the pipe and gives the
  // client its failure.
  manager_.reset();
  auto loader = MakeLoader();
  base::test::TestFuture<std::optional<std::string>> future;
  loader->DownloadToString(factory.get(), future.GetCallback(), 1024);
  EXPECT_FALSE(future.Take());
  EXPECT_EQ(loader->NetError(), net::ERR_FAILED);
}

}  // namespace
