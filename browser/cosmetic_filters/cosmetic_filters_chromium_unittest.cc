// Cosmetic filtering as a user's browser runs it: Debian's headless
// chromium, driven over the devtools pipe, loads the shared news site from a
// loopback server. The frame's scripts run in an isolated world from
// document start, the page's user sheet goes in through devtools, and the
// observing bundle's `cf_worker` calls reach the real C++: class and id
// requests through a devtools binding answered by
// `CosmeticFiltersResourcesImpl` over an ad-block service holding EasyList,
// EasyPrivacy and a fixture scriptlet, first-party questions as synchronous
// requests to the loopback server.

#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/base64.h"
#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/json/json_writer.h"
#include "base/task/thread_pool.h"
#include "base/test/task_environment.h"
#include "base/values.h"
#include "browser/test/devtools_pipe_browser.h"
#include "components/cosmetic_filters/browser/cosmetic_filters_resources.h"
#include "components/pelva_palisar/browser/ad_block_filters_provider.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/prefs/testing_pref_service.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/bindings/self_owned_receiver.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "services/network/test/loopback_server.h"
#include "url/gurl.h"

namespace cosmetic_filters {
namespace {

using pelva::test::DevToolsPipeBrowser;
using pelva::test::JsonQuote;

constexpr char kSiteHost[] = "daily-ledger.test";
constexpr char kPageUrl[] = "http://daily-ledger.test/";
// The isolated world the frame's scripts run in, by its devtools name.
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

// The default engine's list.
class ListProvider : public pelva_palisar::AdBlockFiltersProvider {
 public:
  ListProvider() : AdBlockFiltersProvider(/*is_default_engine=*/true) {}

  void SetList(std::string list) {
    list_ = std::move(list);
    NotifyObservers(is_default_engine());
  }

  // pelva_palisar::AdBlockFiltersProvider:
  void LoadFilterSet(pelva_palisar::FilterSetLoadedCallback callback) override {
    std::move(callback).Run(pelva_palisar::AddListCallback(list_, 0));
  }
  std::string GetNameForDebugging() override { return "ListProvider"; }

 private:
  std::string list_;
};

// What the frame's handler does to a document: scripts for the isolated
// world, in order, and one user sheet.
struct Injection {
  std::vector<std::string> world_scripts;
  std::string user_sheet;
};

// HAND-WRITTEN INJECTION: the page's scripts written here after the
// handler's contract (configuration, bundle, hide selectors, force and
// style rules, removals, scriptlet loader), for as long as the renderer's
// handler cannot generate them for a real page.
class HandWrittenInjection {
 public:
  HandWrittenInjection(std::string bundle, bool hide_first_party)
      : bundle_(std::move(bundle)), hide_first_party_(hide_first_party) {}

  Injection ForPage(const base::Value::Dict& resources,
                    bool de_amp_enabled) const {
    Injection injection;
    if (const std::string* script = resources.FindString("injected_script")) {
      injection.world_scripts.push_back(ScriptletLoader(*script,
                                                        de_amp_enabled));
    }
    const bool generichide = resources.FindBool("generichide").value_or(false);
    injection.world_scripts.push_back(
        "(function() {\n"
        "  if (window.content_cosmetic === undefined) {\n"
        "    window.content_cosmetic = {};\n"
        "  }\n"
        "  const cc = window.content_cosmetic;\n"
        "  if (cc.hide1pContent === undefined) cc.hide1pContent = " +
        std::string(hide_first_party_ ? "true" : "false") +
        ";\n"
        "  if (cc.generichide === undefined) cc.generichide = " +
        std::string(generichide ? "true" : "false") +
        ";\n"
        "  if (cc.switchToSelectorsPollingThreshold === undefined)\n"
        "    cc.switchToSelectorsPollingThreshold = 1000;\n"
        "  if (cc.fetchNewClassIdRulesThrottlingMs === undefined)\n"
        "    cc.fetchNewClassIdRulesThrottlingMs = 100;\n"
        "})();");
    injection.world_scripts.push_back(bundle_);
    ApplyHideLists(resources, &injection);
    if (const base::Value::Dict* styles =
            resources.FindDict("style_selectors")) {
      for (const auto [selector, declarations] : *styles) {
        injection.user_sheet += selector + "{";
        if (declarations.is_list()) {
          for (const base::Value& declaration : declarations.GetList()) {
            if (declaration.is_string()) {
              injection.user_sheet += declaration.GetString() + ";";
            }
          }
        }
        injection.user_sheet += "}";
      }
    }
    if (!hide_first_party_) {
      injection.world_scripts.push_back(kPump);
    }
    const base::Value::List* remove = resources.FindList("remove_selectors");
    const base::Value::Dict* classes = resources.FindDict("remove_classes");
    const base::Value::Dict* attributes = resources.FindDict("remove_attrs");
    const bool any = (remove && !remove->empty()) ||
                     (classes && !classes->empty()) ||
                     (attributes && !attributes->empty());
    if (any) {
      const auto map = [](const base::Value::Dict* dict) {
        return dict && !dict->empty()
                   ? "new Map(Object.entries(" + Json(*dict) + "))"
                   : std::string("undefined");
      };
      injection.world_scripts.push_back(
          "(function() {\n"
          "  const cc = window.content_cosmetic;\n"
          "  cc.selectorsToRemove = " +
          (remove && !remove->empty() ? Json(*remove) : "undefined") +
          ";\n  cc.classesToRemoveBySelector = " + map(classes) +
          ";\n  cc.attributesToRemoveBySelector = " + map(attributes) +
          ";\n  cc.hasRemovals = cc.selectorsToRemove !== undefined ||\n"
          "      cc.classesToRemoveBySelector !== undefined ||\n"
          "      cc.attributesToRemoveBySelector !== undefined;\n"
          "  cc.tryScheduleQueuePump();\n"
          "})();");
    }
    return injection;
  }

  // A reply to the bundle's class and id request.
  Injection ForClassIdReply(const base::Value::Dict& result) const {
    Injection injection;
    ApplyHideLists(result, &injection);
    if (!hide_first_party_) {
      injection.world_scripts.push_back(kPump);
    }
    return injection;
  }

 private:
  static constexpr char kPump[] =
      "window.content_cosmetic.tryScheduleQueuePump();";

  void ApplyHideLists(const base::Value::Dict& lists,
                      Injection* injection) const {
    if (const base::Value::List* hide = lists.FindList("hide_selectors");
        hide && !hide->empty()) {
      if (hide_first_party_) {
        AppendHideRules(*hide, &injection->user_sheet);
      } else {
        injection->world_scripts.push_back(HideSelectorsScript(*hide));
      }
    }
    if (const base::Value::List* force =
            lists.FindList("force_hide_selectors")) {
      AppendHideRules(*force, &injection->user_sheet);
    }
  }

  static void AppendHideRules(const base::Value::List& selectors,
                              std::string* sheet) {
    for (const base::Value& selector : selectors) {
      if (selector.is_string()) {
        *sheet += selector.GetString() + "{display:none !important}";
      }
    }
  }

  static std::string HideSelectorsScript(const base::Value::List& selectors) {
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

  static std::string ScriptletLoader(const std::string& script,
                                     bool de_amp_enabled) {
    return "(function() {\n"
           "  const text = '(function() {\\n' +\n"
           "      'const scriptletGlobals = new Map();\\n' +\n"
           "      'let deAmpEnabled = " +
           std::string(de_amp_enabled ? "true" : "false") +
           ";\\n' + " + Json(base::Value(script)) +
           " + '\\n})();';\n"
           "  let element;\n"
           "  try {\n"
           "    element = document.createElement('script');\n"
           "    element.appendChild(document.createTextNode(text));\n"
           "    (document.head || document.documentElement)"
           ".appendChild(element);\n"
           "  } catch (e) {}\n"
           "  if (element) {\n"
           "    element.remove();\n"
           "    element.textContent = '';\n"
           "  }\n"
           "})();";
  }

  const std::string bundle_;
  const bool hide_first_party_;
};

// The isolated world's script at each new document of the page: the
// `cf_worker` functions, then the frame's scripts, run once the document
// element exists, as the platform's document start runs them.
std::string WorldScript(const Injection& injection) {
  std::string body;
  for (const std::string& script : injection.world_scripts) {
    body += script + "\n";
  }
  return "(function() {\n"
         "  if (window !== window.top || location.host !== " +
         JsonQuote(kSiteHost) +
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

// A JavaScript expression that waits, in the page, until `condition` holds
// or a minute has passed, and gives whether it held.
std::string WaitFor(std::string_view condition) {
  return "new Promise(resolve => {\n"
         "  const deadline = Date.now() + 60000;\n"
         "  (function check() {\n"
         "    let held = false;\n"
         "    try { held = !!(" +
         std::string(condition) +
         "); } catch (e) {}\n"
         "    if (held || Date.now() > deadline) resolve(held);\n"
         "    else setTimeout(check, 20);\n"
         "  })();\n"
         "})";
}

std::string Display(std::string_view selector) {
  return "getComputedStyle(document.querySelector(" + JsonQuote(selector) +
         ")).display";
}

class CosmeticFiltersInChromiumTest : public testing::TestWithParam<bool> {
 protected:
  bool aggressive() const { return GetParam(); }

  void SetUp() override {
    const base::FilePath data(TESSAL_TEST_DATA_DIR);
    site_ = data.AppendASCII("site");
    std::string easylist;
    std::string easyprivacy;
    if (!base::ReadFileToString(data.AppendASCII("lists/easylist.txt"),
                                &easylist) ||
        !base::ReadFileToString(data.AppendASCII("lists/easyprivacy.txt"),
                                &easyprivacy) ||
        !base::PathExists(site_.AppendASCII("index.html"))) {
      GTEST_SKIP() << "the shared lists or site are not in "
                   << TESSAL_TEST_DATA_DIR;
    }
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

    StartAdBlockService(easylist + "\n" + easyprivacy + "\n" + kFixtureRules);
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
    for (const char* domain : {"Page", "Runtime", "DOM", "CSS"}) {
      ASSERT_TRUE(Call(std::string(domain) + ".enable")) << domain;
    }
    ASSERT_TRUE(Call("Runtime.addBinding",
                     "{\"name\":" + JsonQuote(kHiddenClassIdBinding) +
                         ",\"executionContextName\":" + JsonQuote(kWorldName) +
                         "}"));
  }

  void TearDown() override {
    browser_.Stop();
    server_.Stop();
    remote_.reset();
    task_environment_.RunUntilIdle();
    service_.reset();
    task_environment_.RunUntilIdle();
    provider_.reset();
  }

  void StartAdBlockService(std::string list) {
    RegisterPrefsForAdBlockService(local_state_.registry());
    provider_ = std::make_unique<ListProvider>();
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
            [](pelva_palisar::AdBlockService* service, std::string resources,
               mojo::PendingReceiver<mojom::CosmeticFiltersResources>
                   receiver) {
              service->default_engine_for_testing()->UseResources(resources);
              mojo::MakeSelfOwnedReceiver(
                  std::make_unique<CosmeticFiltersResourcesImpl>(service),
                  std::move(receiver));
            },
            service_.get(), resources, remote_.BindNewPipeAndPassReceiver()));
    task_environment_.RunUntilIdle();
  }

  // Every host is this server: the site's files, a small body of the kind
  // asked for elsewhere, and the first-party answers of `cf_worker`.
  void StartServer() {
    server_.http().Get(".*", [this](const httplib::Request& request,
                                    httplib::Response& response) {
      response.set_header("Access-Control-Allow-Origin", "*");
      if (request.path == kFirstPartyPath) {
        const GURL page(request.get_param_value("page"));
        const GURL url = page.Resolve(request.get_param_value("url"));
        const bool first_party =
            url.is_valid() &&
            net::registry_controlled_domains::SameDomainOrHost(
                url, page,
                net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES);
        response.set_content(first_party ? "true" : "false", "text/plain");
        return;
      }
      std::string host = request.get_header_value("Host");
      host = host.substr(0, host.find(':'));
      const std::string path =
          request.path == "/" ? "/index.html" : request.path;
      std::string body;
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
    std::optional<rapidjson::Document> result =
        Call("Runtime.evaluate", params + "}");
    if (!result || !result->HasMember("result")) {
      return "<no result>";
    }
    if (result->HasMember("exceptionDetails")) {
      return "<exception>";
    }
    const rapidjson::Value& value = (*result)["result"];
    if (!value.HasMember("value")) {
      return "undefined";
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value["value"].Accept(writer);
    return buffer.GetString();
  }

  std::optional<base::Value::Dict> UrlCosmeticResources(const std::string& url) {
    std::optional<base::Value> reply;
    remote_->UrlCosmeticResources(
        url, aggressive(),
        base::BindOnce([](std::optional<base::Value>* out,
                          base::Value value) { *out = std::move(value); },
                       &reply));
    task_environment_.RunUntilIdle();
    if (!reply || !reply->is_dict()) {
      return std::nullopt;
    }
    return std::move(reply->GetDict());
  }

  base::Value::Dict HiddenClassIdSelectors(const std::string& input) {
    std::optional<base::Value::Dict> reply;
    remote_->HiddenClassIdSelectors(
        input, exceptions_,
        base::BindOnce(
            [](std::optional<base::Value::Dict>* out, base::Value::Dict dict) {
              *out = std::move(dict);
            },
            &reply));
    task_environment_.RunUntilIdle();
    return reply ? std::move(*reply) : base::Value::Dict();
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
      ++class_id_requests_;
      Inject(injection_->ForClassIdReply(HiddenClassIdSelectors(
                 event.params["payload"].GetString())),
             event.params["executionContextId"].GetInt());
    }
  }

  // Loads the front page with the frame's scripts at document start and its
  // user sheet after the commit.
  void LoadFrontPage() {
    std::optional<base::Value::Dict> resources =
        UrlCosmeticResources(kPageUrl);
    ASSERT_TRUE(resources);
    if (const base::Value::List* exceptions = resources->FindList("exceptions")) {
      for (const base::Value& exception : *exceptions) {
        if (exception.is_string()) {
          exceptions_.push_back(exception.GetString());
        }
      }
    }
    injection_.emplace(bundle_, aggressive());
    const Injection page =
        injection_->ForPage(*resources, /*de_amp_enabled=*/true);
    ASSERT_TRUE(Call("Page.addScriptToEvaluateOnNewDocument",
                     "{\"source\":" + JsonQuote(WorldScript(page)) +
                         ",\"worldName\":" + JsonQuote(kWorldName) + "}"));
    std::optional<rapidjson::Document> frames = Call("Page.getFrameTree");
    ASSERT_TRUE(frames);
    frame_id_ = (*frames)["frameTree"]["frame"]["id"].GetString();
    ASSERT_TRUE(Call("Page.navigate",
                     "{\"url\":" + JsonQuote(kPageUrl) + "}"));
    ASSERT_TRUE(browser_.WaitUntil([this] { return loaded_; }))
        << browser_.Log();
    AddUserSheet(page.user_sheet);
    ASSERT_NE(world_context_, 0);
  }

  base::test::TaskEnvironment task_environment_;
  TestingPrefServiceSimple local_state_;
  std::unique_ptr<ListProvider> provider_;
  std::unique_ptr<pelva_palisar::AdBlockService> service_;
  mojo::Remote<mojom::CosmeticFiltersResources> remote_;
  network::test::LoopbackServer server_;
  base::ScopedTempDir temp_dir_;
  DevToolsPipeBrowser browser_;
  std::optional<std::string> chromium_;
  base::FilePath site_;
  std::string bundle_;
  std::string session_;
  std::string frame_id_;
  std::vector<std::string> exceptions_;
  std::optional<HandWrittenInjection> injection_;
  bool loaded_ = false;
  int world_context_ = 0;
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

}  // namespace
}  // namespace cosmetic_filters
