/*
 * Tests WebUIPageBridge over real HTTP: clients connect over loopback and name the page they want
 * in the Host header. SetUp packs two resources and registers a factory, so that a load of the
 * page's root builds a TestUI with its data source and TestHandler; messages posted after that
 * load reach the handler, and what it sends back is read from the event stream. Client code runs
 * on a second thread inside RunClient, while the test's own thread runs the UI tasks and flushes
 * the bridge. A disallow counter in the fixture reaches the handler by pointer.
 */
#include "content/public/test/web_ui_page_bridge.h"

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_controller_factory.h"
#include "content/public/browser/web_ui_data_source.h"
#include "content/public/browser/web_ui_message_handler.h"
#include "content/public/test/web_contents_tester.h"
#include "ui/base/resource/data_pack.h"
#include "ui/base/resource/resource_bundle.h"

namespace content {
namespace {

constexpr char kHost[] = "bridge-test";
constexpr int kPageId = 61001;
constexpr int kScriptId = 61002;
constexpr char kPage[] =
    "<script src=\"chrome://resources/js/cr.js\"></script>"
    "<script src=\"strings.js\"></script>";

// Answers "get" with "hi", appends its argument to the page's list on
// "add", and counts how often its page stopped it calling.
class TestHandler : public WebUIMessageHandler {
 public:
  explicit TestHandler(int* disallowed) : disallowed_(disallowed) {}

  void RegisterMessages() override {
    web_ui()->RegisterMessageCallback(
        "get",
        base::BindRepeating(&TestHandler::HandleGet, base::Unretained(this)));
    web_ui()->RegisterMessageCallback(
        "add",
        base::BindRepeating(&TestHandler::HandleAdd, base::Unretained(this)));
  }
  void OnJavascriptDisallowed() override { ++*disallowed_; }

 private:
  void HandleGet(const base::Value::List& args) {
    // Must come before the reply: resolving a callback or firing a listener requires that
    // JavaScript is allowed for the page. Repeating it for each message changes nothing.
    AllowJavascript();
    // The first argument is the id the page made for its promise, so "get_0" comes back as
    // ["get_0", true, "hi"], where true means resolved.
    ResolveJavascriptCallback(args[0], base::Value("hi"));
  }
  void HandleAdd(const base::Value::List& args) {
    AllowJavascript();
    FireWebUIListener("added", args[0].Clone());
  }

  int* const disallowed_;
};

class TestUI : public WebUIController {
 public:
  TestUI(WebUI* web_ui, int* disallowed) : WebUIController(web_ui) {
    // Registered with the browser context, which owns it. Until a load runs this constructor
    // nothing answers for the host, which is why the first test expects 404 for "/page.js" at
    // first and 200 later.
    WebUIDataSource* source = WebUIDataSource::CreateAndAdd(
        web_ui->GetWebContents()->GetBrowserContext(), kHost);
    source->AddString("greeting", "hello");
    source->AddResourcePath("page.js", kScriptId);
    source->SetDefaultResource(kPageId);
    source->OverrideContentSecurityPolicy(
        network::mojom::CSPDirectiveName::kTrustedTypes,
        "trusted-types default;");
    web_ui->AddMessageHandler(std::make_unique<TestHandler>(disallowed));
  }
};

// Serves chrome://bridge-test/ alone.
class TestFactory : public WebUIControllerFactory {
 public:
  explicit TestFactory(int* disallowed) : disallowed_(disallowed) {}
  WebUI::TypeID GetWebUIType(BrowserContext* browser_context,
                             const GURL& url) override {
    return UseWebUIForURL(browser_context, url) ? this : WebUI::kNoWebUI;
  }
  bool UseWebUIForURL(BrowserContext* browser_context,
                      const GURL& url) override {
    return url.SchemeIs("chrome") && url.host() == kHost;
  }
  std::unique_ptr<WebUIController> CreateWebUIControllerForURL(
      WebUI* web_ui,
      const GURL& url) override {
    if (!UseWebUIForURL(nullptr, url)) {
      return nullptr;
    }
    return std::make_unique<TestUI>(web_ui, disallowed_);
  }

 private:
  int* const disallowed_;
};

// Echoes "echo"'s second argument and calls the page's receiver given as
// the first; knows no other method.
class EchoBinder : public WebUIPageBridge::InterfaceBinder {
 public:
  explicit EchoBinder(WebUI* web_ui) : web_ui_(web_ui) {}
  bool Call(std::string_view interface_name,
            std::string_view method,
            const base::Value::List& args,
            Reply reply) override {
    if (interface_name != "test.Echo" || method != "echo" || args.size() != 2 ||
        !args[0].is_dict()) {
      return false;
    }
    // Runs before the page's receiver is called, so the reply event precedes the pushed one; the
    // test compares that order.
    std::move(reply).Run(args[1].Clone());
    WebUIPageBridge::CallPageReceiver(
        web_ui_, *args[0].GetDict().FindInt("receiver"), "pushed",
        base::Value::List().Append("later"));
    return true;
  }

 private:
  WebUI* const web_ui_;
};

class TestBrowserContext : public BrowserContext {
 public:
  base::FilePath GetPath() override { return base::FilePath("/nonexistent"); }
  bool IsOffTheRecord() override { return false; }
};

// The bridge over a test page, with a client that speaks to it from a
// thread of its own while the test's thread runs the UI sequence.
class WebUIPageBridgeTest : public testing::Test {
 protected:
  // The order matters: the pack file must exist before the bundle loads it, and the bundle and
  // factory must be ready before a load asks for a controller. Clients need the port, so Start
  // comes last.
  void SetUp() override {
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    const base::FilePath pack = temp_dir_.GetPath().Append("test.pak");
    ASSERT_TRUE(ui::DataPack::WritePack(
        pack, {{kPageId, kPage}, {kScriptId, "page();"}}));
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
    ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
        pack, ui::kScaleFactorNone);
    WebUIControllerFactory::RegisterFactory(&factory_);
    contents_ = WebContentsTester::CreateTestWebContents(&context_);
    bridge_ = std::make_unique<WebUIPageBridge>(
        contents_.get(), base::BindRepeating(&WebUIPageBridgeTest::Wake,
                                             base::Unretained(this)));
    ASSERT_TRUE(bridge_->Start());
  }

  // The bridge was given a raw pointer to the contents, so it goes first. The factory registration
  // and the shared bundle are process-wide and would otherwise carry over into the next test.
  void TearDown() override {
    bridge_.reset();
    contents_.reset();
    WebUIControllerFactory::UnregisterFactoryForTesting(&factory_);
    ui::ResourceBundle::CleanupSharedInstance();
  }

  // Thread-safe.
  void Wake() {
    std::lock_guard<std::mutex> hold(lock_);
    // Stays set until RunClient consumes it, so a wake that arrives while the UI tasks run is not
    // lost: the next wait returns at once.
    woken_ = true;
    changed_.notify_all();
  }

  // Runs `client` on a thread of its own and the UI sequence here until it
  // is done.
  void RunClient(std::function<void()> client) {
    std::atomic<bool> done = false;
    std::thread thread([&] {
      client();
      // Set before the wake. The other way round, the loop could wake, still read false and then
      // wait for a wake that never comes.
      done = true;
      Wake();
    });
    while (!done) {
      {
        // The inner scope drops the lock before the tasks run, since Wake takes the same mutex and
        // would otherwise block or deadlock.
        std::unique_lock<std::mutex> hold(lock_);
        changed_.wait(hold, [&] { return woken_; });
        woken_ = false;
      }
      task_environment_.RunUntilIdle();
      bridge_->FlushOutbox();
    }
    thread.join();
  }

  httplib::Headers HostHeader(const std::string& host) {
    return {{"Host", host + ":" + std::to_string(bridge_->port())}};
  }

  // Blocks until the answer is in, so call it inside RunClient: on the test's thread it would hold
  // up the UI tasks that a page load depends on.
  httplib::Result Get(const std::string& host, const std::string& path) {
    httplib::Client client("127.0.0.1", bridge_->port());
    return client.Get(path, HostHeader(host));
  }

  // The 204 says just that the message was taken. Unknown names and bodies that are not JSON get
  // it too, so the handlers' effects are checked through the event stream.
  void Send(const std::string& body) {
    httplib::Client client("127.0.0.1", bridge_->port());
    httplib::Result result =
        client.Post("/send", HostHeader(kPageHost), body, "application/json");
    ASSERT_TRUE(result);
    EXPECT_EQ(204, result->status);
  }

  // The page's stream until `count` events have come or it ends; the
  // events' data lines.
  std::vector<std::string> ReadEvents(size_t count) {
    std::vector<std::string> events;
    // Bytes not yet split into events. A chunk may hold part of an event or several, so text stays
    // here until its closing blank line arrives.
    std::string pending;
    httplib::Client client("127.0.0.1", bridge_->port());
    client.Get("/events", HostHeader(kPageHost),
               [&](const char* data, size_t length) {
                 pending.append(data, length);
                 for (size_t end = pending.find("\n\n");
                      end != std::string::npos; end = pending.find("\n\n")) {
                   const std::string event = pending.substr(0, end);
                   pending.erase(0, end + 2);
                   events.push_back(event.substr(event.find("data: ") + 6));
                   ++events_read_;
                 }
                 // False makes httplib cancel the request. The check runs per chunk, so a chunk
                 // with several events can give more than `count`; a stream with fewer blocks
                 // until the server ends it.
                 return events.size() < count;
               });
    return events;
  }

  static constexpr char kPageHost[] = "bridge-test.localhost";

  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir temp_dir_;
  TestBrowserContext context_;
  std::unique_ptr<WebContents> contents_;
  int disallowed_ = 0;
  TestFactory factory_{&disallowed_};
  std::unique_ptr<WebUIPageBridge> bridge_;
  // Atomic because the reader thread adds to it while another client thread polls it; it sums over
  // the ReadEvents calls of a test.
  std::atomic<size_t> events_read_ = 0;
  std::mutex lock_;
  std::condition_variable changed_;
  bool woken_ = false;
};

TEST_F(WebUIPageBridgeTest, ServesTheSourceAfterALoadMakesItsController) {
  struct Case {
    const char* host;
    const char* path;
    int status;
    const char* type;
    std::string body;
  };
  const std::string resources =
      "http://resources.localhost:" + std::to_string(bridge_->port());
  // In order: the load makes the controller, whose source serves the rest.
  const Case kCases[] = {
      {kPageHost, "/page.js", 404, "", ""},
      {kPageHost, "/", 200, "text/html",
       "<script src=\"" + resources +
           "/js/cr.js\"></script><script src=\"strings.js\"></script>"},
      {kPageHost, "/page.js", 200, "text/javascript", "page();"},
      {kPageHost, "/other/path", 200, "text/html",
       "<script src=\"" + resources +
           "/js/cr.js\"></script><script src=\"strings.js\"></script>"},
      {kPageHost, "/strings.js", 200, "text/javascript",
       "loadTimeData.data = {\"greeting\":\"hello\"};\n"},
      {"unknown.localhost", "/", 404, "", ""},
      {"bridge-test.example", "/", 404, "", ""},
      {"resources.localhost", "/js/missing.js", 404, "", ""},
  };
  RunClient([&] {
    for (const Case& test : kCases) {
      SCOPED_TRACE(std::string(test.host) + test.path);
      httplib::Result result = Get(test.host, test.path);
      ASSERT_TRUE(result);
      EXPECT_EQ(test.status, result->status);
      if (test.status == 200) {
        EXPECT_EQ(test.type, result->get_header_value("Content-Type"));
        EXPECT_EQ(test.body, result->body);
        EXPECT_EQ("script-src " + resources +
                      " 'self'; object-src 'none'; require-trusted-types-for "
                      "'script'; trusted-types default;",
                  result->get_header_value("Content-Security-Policy"));
      }
    }
    httplib::Result script = Get("resources.localhost", "/js/cr.js");
    ASSERT_TRUE(script);
    EXPECT_EQ(200, script->status);
    EXPECT_NE(std::string::npos, script->body.find("cr.sendWithPromise"));
  });
  // The tab went on to chrome://unknown/, which no factory serves.
  EXPECT_FALSE(bridge_->GetWebUI(kHost));
  EXPECT_EQ(GURL("chrome://unknown/"), contents_->GetLastCommittedURL());
}

TEST_F(WebUIPageBridgeTest, StreamsWhatHandlersSendInOrder) {
  std::vector<std::string> events;
  RunClient([&] {
    ASSERT_TRUE(Get(kPageHost, "/"));
    Send(R"({"name":"get","args":["get_0"]})");
    Send(R"({"name":"add","args":["one"]})");
    Send(R"({"name":"unknown","args":[]})");
    Send(R"(not json)");
    Send(R"({"name":"add","args":["two"]})");
    // Opened after the posts, so events sent before a reader exists have to be kept for it. The
    // unknown name and the malformed body leave no event and do not stop the later "add".
    events = ReadEvents(3);
  });
  const std::vector<std::string> kExpected = {
      R"({"args":["get_0",true,"hi"],"function":"cr.webUIResponse"})",
      R"({"args":["added","one"],"function":"cr.webUIListenerCallback"})",
      R"({"args":["added","two"],"function":"cr.webUIListenerCallback"})",
  };
  EXPECT_EQ(kExpected, events);
}

TEST_F(WebUIPageBridgeTest, InterfaceCallsReachTheLoadsBinderAndAnswer) {
  bridge_->SetInterfaceBinderFactory(
      kHost, base::BindRepeating([](WebUI* web_ui) {
        return std::unique_ptr<WebUIPageBridge::InterfaceBinder>(
            std::make_unique<EchoBinder>(web_ui));
      }));
  std::vector<std::string> events;
  RunClient([&] {
    ASSERT_TRUE(Get(kPageHost, "/"));
    httplib::Client client("127.0.0.1", bridge_->port());
    // Three calls, one of which produces events: the first carries no reply id, the second names
    // an interface the binder refuses, and the third is echoed to reply 7 and pushed to receiver
    // 3.
    for (const char* call : {
             R"({"interface":"test.Echo","method":"echo","args":[{}, 1]})",
             R"({"interface":"test.Other","method":"echo","args":[{}, 2],)"
             R"("reply":0})",
             R"({"interface":"test.Echo","method":"echo",)"
             R"("args":[{"receiver":3},"x"],"reply":7})",
         }) {
      ASSERT_TRUE(client.Post("/interface", HostHeader(kPageHost), call,
                              "application/json"));
    }
    events = ReadEvents(2);
  });
  const std::vector<std::string> kExpected = {
      R"({"args":[7,"x"],"function":"cr.interfaceReply"})",
      R"({"args":[3,"pushed",["later"]],"function":"cr.interfaceCall"})",
  };
  EXPECT_EQ(kExpected, events);
}

TEST_F(WebUIPageBridgeTest, AReloadStopsTheHandlersAndEndsTheEarlierStream) {
  std::vector<std::string> events;
  RunClient([&] {
    ASSERT_TRUE(Get(kPageHost, "/"));
    Send(R"({"name":"get","args":["get_0"]})");
    // Asks for two events where one will come, so it returns when the bridge ends the stream and
    // not by reaching its count.
    std::thread reader([&] { events = ReadEvents(2); });
    // Makes sure the stream is attached to the first document before the reload; otherwise the
    // reader might connect to the second one.
    while (events_read_ == 0) {
      std::this_thread::yield();
    }
    ASSERT_TRUE(Get(kPageHost, "/"));
    reader.join();
  });
  // The earlier document's stream held its one event and ended.
  ASSERT_EQ(1u, events.size());
  // The first load's handler had allowed JavaScript through "get"; the second load's handler got
  // no message, so it adds nothing.
  EXPECT_EQ(1, disallowed_);
}

}  // namespace
}  // namespace content
