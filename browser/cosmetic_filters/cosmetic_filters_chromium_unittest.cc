// Cosmetic filtering as a user's browser runs it: Debian's headless
// chromium, driven over the devtools pipe, loads pages from a loopback
// server. On the shared news site, the renderer's real handler in a
// stand-in frame makes the page's injection (its scripts run in an isolated
// world from document start, its user sheets go in through devtools), and
// the observing bundle's `cf_worker` calls reach the handler's page
// bindings: class and id requests through a devtools binding, answered by
// `CosmeticFiltersResourcesImpl` over an ad-block service holding EasyList,
// EasyPrivacy and a fixture scriptlet; first-party questions as synchronous
// requests to the loopback server. Small pages test the bundle alone.

#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/base64.h"
#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/memory/raw_ptr.h"
#include "base/json/json_reader.h"
#include "base/json/json_writer.h"
#include "base/task/thread_pool.h"
#include "base/test/task_environment.h"
#include "base/values.h"
#include "browser/net/test/list_filters_provider.h"
#include "browser/test/devtools_pipe_browser.h"
#include "components/cosmetic_filters/browser/cosmetic_filters_resources.h"
#include "components/cosmetic_filters/renderer/cosmetic_filters_js_render_frame_observer.h"
#include "components/cosmetic_filters/resources/cosmetic_filters_resources.h"
#include "content/public/renderer/content_renderer_client.h"
#include "content/public/renderer/render_frame.h"
#include "content/public/renderer/render_thread.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/prefs/testing_pref_service.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/bindings/self_owned_receiver.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "services/network/test/loopback_server.h"
#include "third_party/blink/public/platform/web_content_settings_client.h"
#include "third_party/blink/public/web/web_script_backend.h"
#include "ui/base/resource/data_pack.h"
#include "ui/base/resource/resource_bundle.h"
#include "url/gurl.h"

namespace cosmetic_filters {
namespace {

using pelva::test::DevToolsPipeBrowser;
using pelva::test::JsonQuote;
using pelva::test::WaitFor;

constexpr char kSiteHost[] = "daily-ledger.test";
constexpr char kPageUrl[] = "http://daily-ledger.test/";
// The host of the small pages a test writes.
constexpr char kFixtureHost[] = "fixture.test";
// The frame's cosmetic isolated world, and its devtools name.
constexpr int32_t kIsolatedWorldId = 5;
constexpr char kWorldName[] = "cosmetic_filters";
// The devtools binding behind `cf_worker.hiddenClassIdSelectors`.
constexpr char kHiddenClassIdBinding[] = "cfHiddenClassIdSelectors";
// Where `cf_worker.isFirstPartyUrl` asks, on the page's own host.
constexpr char kFirstPartyPath[] = "/__cf_worker/is_first_party";

// The fixture scriptlet: it leaves its argument and what it saw of the
// loader's `deAmpEnabled` in the page's world.
constexpr char kFixtureRules[] = "daily-ledger.test##+js(tessal-marker, seen)\n";
constexpr char kFixtureScriptlet[] =
    "window.tessalScriptletMarker = {arg: '{{1}}', deAmp: typeof deAmpEnabled "
    "=== 'undefined' ? null : deAmpEnabled};";
// Put into the front page: two elements of a class that a generic rule
// hides, one holding first-party content only.
constexpr char kFixtureElements[] =
    R"(<div class="ad_banner" id="fixture_first_party">)"
    R"(<img src="/images/market.png" alt=""></div>)"
    R"(<div class="ad_banner" id="fixture_third_party">)"
    R"(<img src="http://ads.fixture-network.test/banner.gif" alt=""></div>)";

constexpr char kGif1x1[] =
    "R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7";

std::string ContentType(std::string_view path) {
  struct Type {
    std::string_view extension;
    const char* mime;
  } const kTypes[] = {
      {".html", "text/html"},     {".css", "text/css"},
      {".js", "text/javascript"}, {".png", "image/png"},
      {".gif", "image/gif"},      {".ico", "image/x-icon"},
  };
  for (const Type& type : kTypes) {
    if (path.ends_with(type.extension)) {
      return type.mime;
    }
  }
  return "";
}

template <typename T>
std::string Json(const T& value) {
  return base::WriteJson(value).value_or("null");
}

// What a frame puts into a document: scripts for the isolated world, in
// order, and the text of its user sheets.
struct Injection {
  std::vector<std::string> world_scripts;
  std::string user_sheet;
};

// For the small pages: what standard mode's hide rules leave in the
// bundle's state, each selector in the sheet and queued for the
// first-party check.
std::string HideSelectorsScript(const base::Value::List& selectors) {
  return "(function(selectors) {\n"
         "  const cc = window.content_cosmetic;\n"
         "  const sheet = cc.cosmeticStyleSheet;\n"
         "  let index = sheet.cssRules.length;\n"
         "  for (const selector of selectors) {\n"
         "    if (typeof selector !== 'string') continue;\n"
         "    if (cc.hide1pContent || !cc.allSelectorsToRules.has(selector)) "
         "{\n"
         "      sheet.insertRule(selector + '{display:none !important;}', "
         "index);\n"
         "      if (!cc.hide1pContent) {\n"
         "        cc.allSelectorsToRules.set(selector, index);\n"
         "        cc.firstRunQueue.add(selector);\n"
         "      }\n"
         "      ++index;\n"
         "    }\n"
         "  }\n"
         "  if (!document.adoptedStyleSheets.includes(sheet)) {\n"
         "    document.adoptedStyleSheets =\n"
         "        [sheet, ...document.adoptedStyleSheets];\n"
         "  }\n"
         "})(" +
         Json(selectors) + ");";
}

// The isolated world's script at each new document of `host`: the
// `cf_worker` functions, then the frame's scripts, run once the document
// element exists, as the platform's document start runs them.
std::string WorldScript(std::string_view host, const Injection& injection) {
  std::string body;
  for (const std::string& script : injection.world_scripts) {
    body += script + "\n";
  }
  return "(function() {\n"
         "  if (window !== window.top || location.host !== " +
         JsonQuote(host) +
         ") return;\n"
         "  const binding = window." +
         kHiddenClassIdBinding +
         ";\n"
         "  window.cf_worker = {\n"
         "    hiddenClassIdSelectors(input) { binding(String(input)); },\n"
         "    isFirstPartyUrl(url) {\n"
         "      const request = new XMLHttpRequest();\n"
         "      request.open('GET', location.origin + " +
         JsonQuote(kFirstPartyPath) +
         " +\n"
         "          '?page=' + encodeURIComponent(location.href) +\n"
         "          '&url=' + encodeURIComponent(String(url)), false);\n"
         "      request.send();\n"
         "      return request.responseText === 'true';\n"
         "    },\n"
         "  };\n"
         "  const documentStart = () => {\n" +
         body +
         "  };\n"
         "  if (document.documentElement) {\n"
         "    documentStart();\n"
         "  } else {\n"
         "    new MutationObserver((records, observer) => {\n"
         "      if (document.documentElement) {\n"
         "        observer.disconnect();\n"
         "        documentStart();\n"
         "      }\n"
         "    }).observe(document, {childList: true});\n"
         "  }\n"
         "})();";
}

std::string Display(std::string_view selector) {
  return "getComputedStyle(document.querySelector(" + JsonQuote(selector) +
         ")).display";
}

// Chromium on a fresh profile, every host on one loopback server, one page
// session, and the devtools binding behind `cf_worker`.
class ChromiumPageTest : public testing::Test {
 protected:
  void SetUp() override {
    site_ = base::FilePath(TESSAL_TEST_DATA_DIR).AppendASCII("site");
    chromium_ = pelva::test::FindExecutableOnPath("chromium");
    if (!chromium_) {
      GTEST_SKIP() << "chromium is not installed: cosmetic filtering in a "
                      "real page is not tested";
    }
    ASSERT_TRUE(base::ReadFileToString(
        base::FilePath(TESSAL_SOURCE_DIR)
            .AppendASCII("components/cosmetic_filters/resources/"
                         "content_cosmetic_bundle.js"),
        &bundle_));
    StartServer();
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    ASSERT_TRUE(browser_.Start(
        *chromium_, temp_dir_.GetPath(),
        {"--host-resolver-rules=MAP * 127.0.0.1:" +
         std::to_string(server_.port())}));
    session_ = browser_.AttachToPage();
    ASSERT_FALSE(session_.empty()) << browser_.Log();
    browser_.SetEventHandler(
        [this](const DevToolsPipeBrowser::Event& event) { OnEvent(event); });
    browser_.SetWakeHandler([this] { AnswerQuestions(); });
    for (const char* domain : {"Page", "Runtime", "DOM", "CSS"}) {
      ASSERT_TRUE(Call(std::string(domain) + ".enable")) << domain;
    }
    ASSERT_TRUE(Call("Runtime.addBinding",
                     "{\"name\":" + JsonQuote(kHiddenClassIdBinding) +
                         ",\"executionContextName\":" + JsonQuote(kWorldName) +
                         "}"));
    std::optional<rapidjson::Document> frames = Call("Page.getFrameTree");
    ASSERT_TRUE(frames);
    frame_id_ = (*frames)["frameTree"]["frame"]["id"].GetString();
  }

  void TearDown() override {
    browser_.Stop();
    CloseQuestions();
    server_.Stop();
  }

  // A class and id request of the bundle in the isolated world `context`.
  virtual void OnClassIdRequest(const std::string& input, int context) = 0;

  // `cf_worker.isFirstPartyUrl` of the page `page`, on the test thread. By
  // default as the handler's contract says it.
  virtual bool IsFirstPartyUrl(const std::string& page,
                               const std::string& url) {
    const GURL page_url(page);
    const GURL resolved = page_url.Resolve(url);
    return resolved.is_valid() &&
           net::registry_controlled_domains::SameDomainOrHost(
               resolved, page_url,
               net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES);
  }

  // Every host is this server: the pages a test gives for kFixtureHost, the
  // site's files, a small body of the kind asked for elsewhere, and the
  // first-party answers of `cf_worker`.
  void StartServer() {
    server_.http().Get(".*", [this](const httplib::Request& request,
                                    httplib::Response& response) {
      response.set_header("Access-Control-Allow-Origin", "*");
      if (request.path == kFirstPartyPath) {
        response.set_content(AskTestThreadIsFirstPartyUrl(
                                 request.get_param_value("page"),
                                 request.get_param_value("url"))
                                 ? "true"
                                 : "false",
                             "text/plain");
        return;
      }
      std::string host = request.get_header_value("Host");
      host = host.substr(0, host.find(':'));
      const std::string path =
          request.path == "/" ? "/index.html" : request.path;
      std::string body;
      if (host == kFixtureHost && path == "/index.html") {
        std::lock_guard<std::mutex> hold(fixture_page_lock_);
        response.set_content(fixture_page_, "text/html");
        return;
      }
      if (path.find("..") == std::string::npos &&
          base::ReadFileToString(site_.Append(path.substr(1)), &body)) {
        if (host == kSiteHost && path == "/index.html") {
          body.insert(body.rfind("</body>"), kFixtureElements);
        }
        response.set_content(body, ContentType(path));
        return;
      }
      if (path.ends_with(".js") || path.ends_with(".css")) {
        response.set_content("", ContentType(path));
      } else if (request.get_header_value("Accept").starts_with("text/html")) {
        response.set_content("<!doctype html><title></title>", "text/html");
      } else {
        std::string gif;
        if (base::Base64Decode(kGif1x1, &gif)) {
          response.set_content(gif, "image/gif");
        }
      }
    });
    ASSERT_TRUE(server_.Start());
  }

  // On a server thread: hands the question to the test thread, which
  // answers it from inside its next wait on the browser (the page is then
  // blocked in its synchronous request), and waits for the answer; false
  // once the test is ending.
  bool AskTestThreadIsFirstPartyUrl(const std::string& page,
                                    const std::string& url) {
    auto question = std::make_shared<FirstPartyQuestion>();
    question->page = page;
    question->url = url;
    {
      std::lock_guard<std::mutex> hold(questions_lock_);
      if (questions_closed_) {
        return false;
      }
      questions_.push_back(question);
    }
    browser_.Wake();
    std::unique_lock<std::mutex> hold(questions_lock_);
    questions_answered_.wait(
        hold, [&] { return question->answered || questions_closed_; });
    return question->answer;
  }

  void AnswerQuestions() {
    for (;;) {
      std::shared_ptr<FirstPartyQuestion> question;
      {
        std::lock_guard<std::mutex> hold(questions_lock_);
        if (questions_.empty()) {
          return;
        }
        question = questions_.front();
        questions_.pop_front();
      }
      const bool answer = IsFirstPartyUrl(question->page, question->url);
      std::lock_guard<std::mutex> hold(questions_lock_);
      question->answer = answer;
      question->answered = true;
      questions_answered_.notify_all();
    }
  }

  // Lets every server thread that waits for an answer go.
  void CloseQuestions() {
    std::lock_guard<std::mutex> hold(questions_lock_);
    questions_closed_ = true;
    questions_.clear();
    questions_answered_.notify_all();
  }

  std::optional<rapidjson::Document> Call(const std::string& method,
                                          const std::string& params = "{}") {
    std::string error;
    std::optional<rapidjson::Document> result =
        browser_.Call(method, params, session_, &error);
    EXPECT_TRUE(result) << error;
    return result;
  }

  // The value of `expression` in the page's world (`context` 0) or in an
  // isolated world, as JSON; promises are awaited.
  std::string Evaluate(const std::string& expression, int context = 0) {
    std::string params = "{\"expression\":" + JsonQuote(expression) +
                         ",\"returnByValue\":true,\"awaitPromise\":true";
    if (context != 0) {
      params += ",\"contextId\":" + std::to_string(context);
    }
    return pelva::test::EvaluationResult(
        Call("Runtime.evaluate", params + "}"));
  }

  // A sheet of its own for each call: without "force" devtools hands out
  // the document's one inspector sheet again, and the text would replace
  // the earlier rules.
  void AddUserSheet(const std::string& sheet) {
    if (sheet.empty()) {
      return;
    }
    std::optional<rapidjson::Document> created =
        Call("CSS.createStyleSheet",
             "{\"frameId\":" + JsonQuote(frame_id_) + ",\"force\":true}");
    ASSERT_TRUE(created && created->HasMember("styleSheetId"));
    Call("CSS.setStyleSheetText",
         "{\"styleSheetId\":" +
             JsonQuote((*created)["styleSheetId"].GetString()) +
             ",\"text\":" + JsonQuote(sheet) + "}");
  }

  // Forwards the frame's scripts to the isolated world `context`.
  void Inject(const Injection& injection, int context) {
    for (const std::string& script : injection.world_scripts) {
      Evaluate(script, context);
    }
    AddUserSheet(injection.user_sheet);
  }

  void OnEvent(const DevToolsPipeBrowser::Event& event) {
    if (event.method == "Page.loadEventFired") {
      loaded_ = true;
    } else if (event.method == "Runtime.executionContextCreated") {
      const rapidjson::Value& context = event.params["context"];
      if (std::string_view(context["name"].GetString()) == kWorldName &&
          context["auxData"]["frameId"].GetString() == frame_id_) {
        world_context_ = context["id"].GetInt();
      }
    } else if (event.method == "Runtime.bindingCalled" &&
               std::string_view(event.params["name"].GetString()) ==
                   kHiddenClassIdBinding) {
      OnClassIdRequest(event.params["payload"].GetString(),
                       event.params["executionContextId"].GetInt());
    }
  }

  // Loads `url` with the frame's scripts at document start; they run only in
  // the main frame of `url`'s host.
  void Load(const GURL& url, const Injection& injection) {
    std::optional<rapidjson::Document> added =
        Call("Page.addScriptToEvaluateOnNewDocument",
             "{\"source\":" + JsonQuote(WorldScript(url.host(), injection)) +
                 ",\"worldName\":" + JsonQuote(kWorldName) + "}");
    ASSERT_TRUE(added && added->HasMember("identifier"));
    loaded_ = false;
    world_context_ = 0;
    ASSERT_TRUE(Call("Page.navigate", "{\"url\":" + JsonQuote(url.spec()) + "}"));
    ASSERT_TRUE(browser_.WaitUntil([this] { return loaded_; }))
        << browser_.Log();
    ASSERT_NE(world_context_, 0);
    // The next page gets its own scripts.
    Call("Page.removeScriptToEvaluateOnNewDocument",
         "{\"identifier\":" + JsonQuote((*added)["identifier"].GetString()) +
             "}");
  }

  void SetFixturePage(std::string html) {
    std::lock_guard<std::mutex> hold(fixture_page_lock_);
    fixture_page_ = std::move(html);
  }

  network::test::LoopbackServer server_;
  base::ScopedTempDir temp_dir_;
  DevToolsPipeBrowser browser_;
  std::optional<std::string> chromium_;
  base::FilePath site_;
  std::string bundle_;
  std::string session_;
  std::string frame_id_;
  bool loaded_ = false;
  int world_context_ = 0;

 private:
  struct FirstPartyQuestion {
    std::string page;
    std::string url;
    bool answered = false;
    bool answer = false;
  };

  std::mutex questions_lock_;
  std::condition_variable questions_answered_;
  // GUARDED_BY(questions_lock_):
  std::deque<std::shared_ptr<FirstPartyQuestion>> questions_;
  bool questions_closed_ = false;

  std::mutex fixture_page_lock_;
  std::string fixture_page_;  // GUARDED_BY(fixture_page_lock_)
};

// Where the frame's scripts and user sheets go: gathered for the next
// document until it is live in chromium, then forwarded to its isolated
// world and its inspector sheets. Only queued while the frame is being
// driven; the test sends them on once the frame's call has returned.
class DevToolsForwardingBackend : public blink::WebScriptBackend {
 public:
  DevToolsForwardingBackend()
      : previous_(blink::SetWebScriptBackend(this)) {}
  DevToolsForwardingBackend(const DevToolsForwardingBackend&) = delete;
  DevToolsForwardingBackend& operator=(const DevToolsForwardingBackend&) =
      delete;
  ~DevToolsForwardingBackend() override {
    blink::SetWebScriptBackend(previous_);
  }

  // blink::WebScriptBackend:
  void ExecuteScriptInIsolatedWorld(blink::WebLocalFrame* frame,
                                    int32_t world_id,
                                    const std::string& code) override {
    EXPECT_EQ(world_id, kIsolatedWorldId);
    pending_.world_scripts.push_back(code);
  }
  void InsertStyleSheet(blink::WebLocalFrame* frame,
                        const std::string& source_code,
                        blink::WebCssOrigin origin) override {
    EXPECT_EQ(origin, blink::WebCssOrigin::kUser) << source_code;
    pending_.user_sheet += source_code;
  }

  // What came since the last call.
  Injection Take() { return std::exchange(pending_, Injection()); }

 private:
  blink::WebScriptBackend* const previous_;
  Injection pending_;
};

// The page's cosmetic settings: filtering on, first party covered in
// aggressive mode.
class PageSettings : public blink::WebContentSettingsClient {
 public:
  explicit PageSettings(bool aggressive) : aggressive_(aggressive) {}
  bool IsCosmeticFilteringOn() override { return true; }
  bool CosmeticFilteringCoversFirstParty() override { return aggressive_; }

 private:
  const bool aggressive_;
};

// The system's renderer client as far as cosmetic filtering goes: each frame
// reaches the browser's interface and gets the frame observer, and document
// start goes to it.
class PageRendererClient : public content::ContentRendererClient {
 public:
  using Binder =
      base::RepeatingCallback<void(mojo::internal::PipeEndpoint)>;
  PageRendererClient(Binder binder, PageSettings* settings)
      : binder_(std::move(binder)), settings_(settings) {}

  void RenderFrameCreated(content::RenderFrame* frame) override {
    frame->GetBrowserInterfaceBroker().SetPipeBinderForTesting(
        mojom::CosmeticFiltersResources::Name_, binder_);
    frame->GetWebFrame()->SetContentSettingsClient(settings_);
    new CosmeticFiltersJsRenderFrameObserver(
        frame, kIsolatedWorldId, base::BindRepeating([] { return true; }));
  }
  void RunScriptsAtDocumentStart(content::RenderFrame* frame) override {
    CosmeticFiltersJsRenderFrameObserver::Get(frame)
        ->RunScriptsAtDocumentStart();
  }

 private:
  const Binder binder_;
  const raw_ptr<PageSettings> settings_;
};

// The shared site: the renderer's real handler in a stand-in frame makes the
// page's injection and answers its page bindings, over the real resources
// interface; chromium runs what it injects.
class CosmeticFiltersInChromiumTest : public ChromiumPageTest,
                                      public testing::WithParamInterface<bool> {
 protected:
  bool aggressive() const { return GetParam(); }

  void SetUp() override {
    const base::FilePath data(TESSAL_TEST_DATA_DIR);
    std::string easylist;
    std::string easyprivacy;
    if (!base::ReadFileToString(data.AppendASCII("lists/easylist.txt"),
                                &easylist) ||
        !base::ReadFileToString(data.AppendASCII("lists/easyprivacy.txt"),
                                &easyprivacy) ||
        !base::PathExists(data.AppendASCII("site/index.html"))) {
      GTEST_SKIP() << "the shared lists or site are not in "
                   << TESSAL_TEST_DATA_DIR;
    }
    ChromiumPageTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    // The handler reads the bundle from the resource pack.
    ASSERT_TRUE(pack_dir_.CreateUniqueTempDir());
    const base::FilePath pack = pack_dir_.GetPath().AppendASCII("pelva.pak");
    ASSERT_TRUE(ui::DataPack::WritePack(
        pack, {{IDR_COSMETIC_FILTERS_CONTENT_COSMETIC_BUNDLE_JS, bundle_}}));
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
    ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
        pack, ui::kScaleFactorNone);
    StartAdBlockService(easylist + "\n" + easyprivacy + "\n" + kFixtureRules);
  }

  void TearDown() override {
    ChromiumPageTest::TearDown();
    frame_.reset();
    task_environment_.RunUntilIdle();
    service_.reset();
    task_environment_.RunUntilIdle();
    provider_.reset();
    if (ui::ResourceBundle::HasSharedInstance()) {
      ui::ResourceBundle::CleanupSharedInstance();
    }
  }

  void StartAdBlockService(std::string list) {
    RegisterPrefsForAdBlockService(local_state_.registry());
    provider_ = std::make_unique<pelva::test::ListFiltersProvider>(
        /*is_default_engine=*/true);
    service_ = std::make_unique<pelva_palisar::AdBlockService>(
        &local_state_, "en-US", nullptr,
        base::ThreadPool::CreateSequencedTaskRunner(
            {base::MayBlock(), base::TaskPriority::USER_BLOCKING,
             base::TaskShutdownBehavior::SKIP_ON_SHUTDOWN}),
        pelva_palisar::AdBlockSubscriptionDownloadManager::
            DownloadManagerGetter(),
        base::FilePath());
    task_environment_.RunUntilIdle();
    provider_->SetList(std::move(list));
    task_environment_.RunUntilIdle();
    const std::string resources =
        R"([{"name":"tessal-marker.js","aliases":[],"kind":"template",)"
        R"("content":")" +
        base::Base64Encode(kFixtureScriptlet) + R"("}])";
    service_->GetTaskRunner()->PostTask(
        FROM_HERE,
        base::BindOnce(
            [](pelva_palisar::AdBlockService* service, std::string resources) {
              service->default_engine_for_testing()->UseResources(resources);
            },
            service_.get(), resources));
    task_environment_.RunUntilIdle();
  }

  // As the browser client binds the interface: on the service's runner.
  void BindResources(mojo::internal::PipeEndpoint endpoint) {
    service_->GetTaskRunner()->PostTask(
        FROM_HERE,
        base::BindOnce(
            [](pelva_palisar::AdBlockService* service,
               mojo::PendingReceiver<mojom::CosmeticFiltersResources>
                   receiver) {
              mojo::MakeSelfOwnedReceiver(
                  std::make_unique<CosmeticFiltersResourcesImpl>(service),
                  std::move(receiver));
            },
            service_.get(),
            mojo::PendingReceiver<mojom::CosmeticFiltersResources>(
                std::move(endpoint))));
  }

  // Calls the page binding `function` of the frame's `cf_worker`, as the
  // bundle in chromium called it.
  v8::Value CallPageBinding(const char* function, const std::string& input) {
    v8::Local<v8::Context> context =
        frame_->GetWebFrame()->GetScriptContext(kIsolatedWorldId);
    if (context.IsEmpty()) {
      ADD_FAILURE() << "no isolated world in the frame";
      return v8::Value();
    }
    return context->Global()
        ->Get("cf_worker")
        .AsObject()
        ->Get(function)
        .AsObject()
        ->Call({v8::Value::String(input)});
  }

  bool IsFirstPartyUrl(const std::string& page,
                       const std::string& url) override {
    if (!frame_) {
      return false;
    }
    v8::Value answer = CallPageBinding("isFirstPartyUrl", url);
    return answer.IsBoolean() && answer.BooleanValue();
  }

  void OnClassIdRequest(const std::string& input, int context) override {
    ++class_id_requests_;
    CallPageBinding("hiddenClassIdSelectors", input);
    task_environment_.RunUntilIdle();
    Inject(backend_.Take(), context);
  }

  // Navigates the stand-in frame to the front page, which makes its
  // injection, and loads the page in chromium with it.
  void LoadFrontPage() {
    frame_ = std::make_unique<content::RenderFrame>();
    frame_->Navigate({.url = GURL(kPageUrl)});
    task_environment_.RunUntilIdle();
    const Injection page = backend_.Take();
    ASSERT_FALSE(page.world_scripts.empty());
    ASSERT_NO_FATAL_FAILURE(Load(GURL(kPageUrl), page));
    AddUserSheet(page.user_sheet);
    // What the frame sent while the page loaded.
    Inject(backend_.Take(), world_context_);
  }

  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir pack_dir_;
  TestingPrefServiceSimple local_state_;
  std::unique_ptr<pelva::test::ListFiltersProvider> provider_;
  std::unique_ptr<pelva_palisar::AdBlockService> service_;
  DevToolsForwardingBackend backend_;
  PageSettings settings_{aggressive()};
  PageRendererClient client_{
      base::BindRepeating(&CosmeticFiltersInChromiumTest::BindResources,
                          base::Unretained(this)),
      &settings_};
  content::RenderThread thread_{&client_};
  std::unique_ptr<content::RenderFrame> frame_;
  int class_id_requests_ = 0;
};

TEST_P(CosmeticFiltersInChromiumTest, FrontPage) {
  ASSERT_NO_FATAL_FAILURE(LoadFrontPage());

  // Generic rules of EasyList, asked for by the bundle.
  for (const char* selector : {"#ad_box", ".sponsored-ad-container"}) {
    EXPECT_EQ(Evaluate(WaitFor(Display(selector) + " === 'none'")), "true")
        << selector << " computes " << Evaluate(Display(selector));
  }
  EXPECT_GT(class_id_requests_, 0);

  // An element of a listed class added after load.
  Evaluate(
      "document.body.insertAdjacentHTML('beforeend', '<div class=\"top-ad\" "
      "id=\"late_ad\"><img src=\"http://ads.fixture-network.test/late.gif\">"
      "</div>')");
  EXPECT_EQ(Evaluate(WaitFor(Display("#late_ad") + " === 'none'")), "true")
      << Evaluate(Display("#late_ad"));

  // First-party content: spared in standard mode once the bundle has
  // checked the rule, hidden in aggressive mode.
  if (aggressive()) {
    EXPECT_EQ(Evaluate(WaitFor(Display("#fixture_first_party") + " === 'none'")),
              "true");
  } else {
    EXPECT_EQ(Evaluate(WaitFor("window.content_cosmetic.allSelectorsToRules"
                               ".has('.ad_banner') && "
                               "!window.content_cosmetic.firstRunQueue"
                               ".has('.ad_banner')"),
                       world_context_),
              "true");
    EXPECT_EQ(Evaluate(Display("#fixture_first_party")), "\"block\"");
  }
  EXPECT_EQ(Evaluate(WaitFor(Display("#fixture_third_party") + " === 'none'")),
            "true");

  // The scriptlet ran in the page's world and saw the loader's flag.
  EXPECT_EQ(Evaluate("JSON.stringify(window.tessalScriptletMarker)"),
            JsonQuote(R"({"arg":"seen","deAmp":true})"));
}

INSTANTIATE_TEST_SUITE_P(Modes,
                         CosmeticFiltersInChromiumTest,
                         testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Aggressive" : "Standard";
                         });

// The bundle alone on small pages: what each page's state asks of it.
class ObservingBundleInChromiumTest : public ChromiumPageTest {
 protected:
  void OnClassIdRequest(const std::string& input, int context) override {
    requests_.push_back(input);
  }

  // Loads `body` with `before` ahead of the bundle and `after` behind it in
  // the isolated world, as the handler's scripts come.
  void LoadFixture(std::string_view body,
                   std::string_view before,
                   std::string_view after) {
    SetFixturePage("<!doctype html><html><head></head><body>" +
                   std::string(body) + "</body></html>");
    Injection injection;
    injection.world_scripts = {
        "window.content_cosmetic = {fetchNewClassIdRulesThrottlingMs: 0};\n" +
            std::string(before),
        bundle_, std::string(after)};
    Load(GURL(std::string("http://") + kFixtureHost + "/"), injection);
  }

  std::vector<std::string> requests_;
};

TEST_F(ObservingBundleInChromiumTest, DoesWhatThePageStateAsks) {
  const std::string hide_ad =
      HideSelectorsScript(base::Value::List().Append(".ad"));
  struct Case {
    const char* name;
    const char* body;
    // Isolated-world scripts before and after the bundle.
    std::string before;
    std::string after;
    // Run in the page once it has loaded, then `condition` is awaited in
    // the page.
    const char* then;
    const char* condition;
  } const kCases[] = {
      {"first-party matches are spared",
       R"(<div class="ad" id="fp"><img src="/a.png"></div>)"
       R"(<div class="ad" id="tp"><img src="http://other.test/a.png"></div>)"
       R"(<div class="ad" id="tf"><iframe src="http://other.test/f"></iframe></div>)"
       R"(<div class="ad" id="text">Text only</div>)",
       "", hide_ad, "",
       "getComputedStyle(fp).display === 'block' && "
       "getComputedStyle(text).display === 'block' && "
       "getComputedStyle(tp).display === 'none' && "
       "getComputedStyle(tf).display === 'none'"},
      {"removals",
       R"(<div class="rm" id="r1"></div><p id="c" class="keep strip"></p>)"
       R"(<a id="l" href="/x" data-track="1"></a>)",
       "content_cosmetic.selectorsToRemove = ['.rm'];"
       "content_cosmetic.classesToRemoveBySelector = "
       "new Map([['#c', ['strip']]]);"
       "content_cosmetic.attributesToRemoveBySelector = "
       "new Map([['#l', ['data-track']]]);"
       "content_cosmetic.hasRemovals = true;",
       "", "",
       "!document.getElementById('r1') && c.className === 'keep' && "
       "!l.hasAttribute('data-track') && l.getAttribute('href') === '/x'"},
      {"an element added later is removed",
       "<p id='keep'></p>",
       "content_cosmetic.selectorsToRemove = ['.rm'];"
       "content_cosmetic.hasRemovals = true;",
       "", "document.body.insertAdjacentHTML('beforeend', "
       "'<div class=\"rm\" id=\"late\"></div><p id=\"after\"></p>')",
       "!document.getElementById('late') && !!document.getElementById('after')"},
      {"style-attribute selectors mark what they match",
       R"(<div id="d1" style="top:0"><img src="http://other.test/a.png"></div>)"
       R"(<div id="d2" style="top:0"><img src="/a.png"></div>)"
       R"(<span id="s1" style="top:0"><img src="/a.png"></span>)",
       "",
       "content_cosmetic.styleAttrMarker = 'data-tsfixture';"
       "content_cosmetic.styleAttrSelectors = new Set(['div[style*=top]']);"
       "content_cosmetic.styleAttrForceSelectors = "
       "new Set(['span[style*=top]']);"
       "content_cosmetic.firstRunQueue.add('div[style*=top]');"
       "content_cosmetic.applyStyleAttrSelectors();",
       "", "d1.hasAttribute('data-tsfixture') && "
       "!d2.hasAttribute('data-tsfixture') && "
       "s1.hasAttribute('data-tsfixture')"},
      {"a style change takes the marker off",
       R"(<div id="d1" style="top:0"><img src="http://other.test/a.png"></div>)",
       "",
       "content_cosmetic.styleAttrMarker = 'data-tsfixture';"
       "content_cosmetic.styleAttrSelectors = new Set(['div[style*=top]']);"
       "content_cosmetic.applyStyleAttrSelectors();",
       "d1.setAttribute('style', 'left:0')",
       "!d1.hasAttribute('data-tsfixture')"},
      {"first-party content is hidden too in aggressive mode",
       R"(<div class="ad" id="fp"><img src="/a.png"></div>)"
       R"(<div id="d2" style="top:0"><img src="/a.png"></div>)",
       "content_cosmetic.hide1pContent = true;",
       hide_ad +
           "content_cosmetic.styleAttrMarker = 'data-tsfixture';"
           "content_cosmetic.styleAttrSelectors = "
           "new Set(['div[style*=top]']);"
           "content_cosmetic.applyStyleAttrSelectors();",
       "",
       "getComputedStyle(fp).display === 'none' && "
       "d2.hasAttribute('data-tsfixture')"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(LoadFixture(c.body, c.before, c.after));
    if (*c.then) {
      Evaluate(c.then);
    }
    EXPECT_EQ(Evaluate(WaitFor(c.condition)), "true");
  }
}

TEST_F(ObservingBundleInChromiumTest, AsksForEachClassAndIdOnce) {
  ASSERT_NO_FATAL_FAILURE(LoadFixture(
      R"(<div class="a b" id="x"></div><p class="a"></p>)", "", ""));
  Evaluate(
      "document.body.insertAdjacentHTML('beforeend', "
      "'<i class=\"a c\" id=\"y\"></i><i id=\"x\"></i>')");
  std::multiset<std::string> classes;
  std::multiset<std::string> ids;
  size_t read = 0;
  ASSERT_TRUE(browser_.WaitUntil([&] {
    for (; read < requests_.size(); ++read) {
      std::optional<base::Value> input = base::JSONReader::Read(requests_[read]);
      EXPECT_TRUE(input && input->is_dict()) << requests_[read];
      if (!input || !input->is_dict()) {
        continue;
      }
      for (const auto& [key, names] :
           {std::pair{"classes", &classes}, std::pair{"ids", &ids}}) {
        const base::Value::List* list = input->GetDict().FindList(key);
        EXPECT_TRUE(list) << requests_[read];
        if (!list) {
          continue;
        }
        for (const base::Value& name : *list) {
          names->insert(name.GetString());
        }
      }
    }
    return ids.count("y") > 0 && classes.count("c") > 0;
  }));
  EXPECT_EQ(classes, (std::multiset<std::string>{"a", "b", "c"}));
  EXPECT_EQ(ids, (std::multiset<std::string>{"x", "y"}));
}

}  // namespace
}  // namespace cosmetic_filters
