/*
 * Exercises cosmetic filtering in the renderer, from a frame's navigation to the style sheets and
 * isolated-world scripts injected for it. A test gives the fake browser rules for a URL, navigates
 * a frame and runs the task environment until idle; the observer has the handler fetch the rules
 * over mojo, and a recording backend keeps what gets injected. Rules, settings and feature
 * overrides have to be in place before the navigation, since they are read while it commits. A few
 * plain tests call the handler's static helpers or the page injection generator without going
 * through a frame of the fixture.
 */
#include "components/cosmetic_filters/renderer/cosmetic_filters_js_handler.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/json/json_reader.h"
#include "base/synchronization/lock.h"
#include "base/task/sequenced_task_runner.h"
#include "base/task/thread_pool.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "components/cosmetic_filters/common/features.h"
#include "components/cosmetic_filters/renderer/cosmetic_filters_js_render_frame_observer.h"
#include "components/cosmetic_filters/renderer/test/page_injection.h"
#include "content/public/renderer/content_renderer_client.h"
#include "content/public/renderer/render_frame.h"
#include "content/public/renderer/render_thread.h"
#include "mojo/public/cpp/bindings/self_owned_receiver.h"
#include "third_party/blink/public/platform/web_content_settings_client.h"
#include "third_party/blink/public/web/web_isolated_world_info.h"
#include "third_party/blink/public/web/web_script_backend.h"

namespace cosmetic_filters {
namespace {

// Given to the observer and used again to read scripts and contexts back, so both sides look at
// the same isolated world.
constexpr int32_t kWorld = 5;

// Fails hard on anything but a JSON object, so that a typo in a test's rules ends the run with the
// text printed instead of passing as "no rules".
base::Value::Dict Dict(const char* json) {
  std::optional<base::Value> value = base::JSONReader::Read(json);
  CHECK(value && value->is_dict()) << json;
  return std::move(*value).TakeDict();
}

// The browser's side as far as the tests go: canned answers by page URL and
// for class and id requests, and a log of what was asked. Served on a pool
// sequence, as the browser serves it on the ad-block runner.
class FakeBrowser {
 public:
  struct UrlRequest {
    std::string url;
    bool aggressive;
  };
  // The exceptions are kept per request, so a test can tell which document's list went along with
  // it.
  struct ClassIdRequest {
    std::string input;
    std::vector<std::string> exceptions;
  };

  // Locked because the test's thread writes here while the pool sequence may be reading. A second
  // call for the same URL replaces the earlier rules.
  void SetResources(const std::string& url, base::Value::Dict resources) {
    base::AutoLock lock(lock_);
    resources_[url] = std::move(resources);
  }
  void SetClassIdReply(base::Value::Dict reply) {
    base::AutoLock lock(lock_);
    class_id_reply_ = std::move(reply);
  }
  // Returns a copy made under the lock, so the caller can go through it while further requests are
  // being logged.
  std::vector<UrlRequest> url_requests() {
    base::AutoLock lock(lock_);
    return url_requests_;
  }
  std::vector<ClassIdRequest> class_id_requests() {
    base::AutoLock lock(lock_);
    return class_id_requests_;
  }

  // Runs for each pipe a frame opens. The receiver is created on runner_ rather than here, so
  // requests are served off the main thread and a synchronous load can be answered while that
  // thread waits. The fake is passed unretained and has to outlive the posted task.
  void Bind(mojo::internal::PipeEndpoint endpoint) {
    runner_->PostTask(
        FROM_HERE, base::BindOnce(
                       [](FakeBrowser* browser,
                          mojo::PendingReceiver<mojom::CosmeticFiltersResources>
                              receiver) {
                         mojo::MakeSelfOwnedReceiver(
                             std::make_unique<Impl>(browser),
                             std::move(receiver));
                       },
                       base::Unretained(this),
                       mojo::PendingReceiver<mojom::CosmeticFiltersResources>(
                           std::move(endpoint))));
  }

 private:
  // One instance per pipe, owned by the pipe and deleted when it disconnects. The instances hold
  // no state of their own: they log to and answer from the shared FakeBrowser under its lock.
  class Impl : public mojom::CosmeticFiltersResources {
   public:
    explicit Impl(FakeBrowser* browser) : browser_(browser) {}
    // Gives the same canned reply whatever the input. The reply is cloned because a Dict can only
    // be moved, and the original has to stay for the next request.
    void HiddenClassIdSelectors(
        const std::string& input,
        const std::vector<std::string>& exceptions,
        HiddenClassIdSelectorsCallback callback) override {
      base::AutoLock lock(browser_->lock_);
      browser_->class_id_requests_.push_back({input, exceptions});
      std::move(callback).Run(browser_->class_id_reply_.Clone());
    }
    // A URL without rules is answered with an empty dictionary, not an error, so such a page still
    // goes through the normal path of applying rules.
    void UrlCosmeticResources(const std::string& url,
                              bool aggressive_blocking,
                              UrlCosmeticResourcesCallback callback) override {
      base::AutoLock lock(browser_->lock_);
      browser_->url_requests_.push_back({url, aggressive_blocking});
      auto it = browser_->resources_.find(url);
      std::move(callback).Run(it == browser_->resources_.end()
                                  ? base::Value(base::Value::Dict())
                                  : base::Value(it->second.Clone()));
    }

   private:
    FakeBrowser* const browser_;
  };

  // One sequence serves the pipes of all frames, so requests are logged one at a time.
  const scoped_refptr<base::SequencedTaskRunner> runner_ =
      base::ThreadPool::CreateSequencedTaskRunner({});
  // Guards the members declared below it, which the test's thread and runner_ both use.
  base::Lock lock_;
  std::map<std::string, base::Value::Dict> resources_;
  base::Value::Dict class_id_reply_;
  std::vector<UrlRequest> url_requests_;
  std::vector<ClassIdRequest> class_id_requests_;
};

// Frames hold a pointer to this object and the fields are read at each query, so a test can change
// them between navigations. The defaults mean filtering is on in standard mode.
class TestSettings : public blink::WebContentSettingsClient {
 public:
  bool IsCosmeticFilteringOn() override { return on; }
  bool CosmeticFilteringCoversFirstParty() override { return aggressive; }
  bool on = true;
  bool aggressive = false;
};

// Gives each frame the browser, the settings and the cosmetic observer, and
// forwards document start to it, as the system's renderer client does.
class TestRendererClient : public content::ContentRendererClient {
 public:
  TestRendererClient(FakeBrowser* browser, TestSettings* settings)
      : browser_(browser), settings_(settings) {}
  // The binder and the settings go in before the observer is created, so that whatever it asks of
  // the frame finds them there.
  void RenderFrameCreated(content::RenderFrame* frame) override {
    frame->GetBrowserInterfaceBroker().SetPipeBinderForTesting(
        mojom::CosmeticFiltersResources::Name_,
        base::BindRepeating(&FakeBrowser::Bind, base::Unretained(browser_)));
    frame->GetWebFrame()->SetContentSettingsClient(settings_);
    // Not held by anyone here, as the observer deletes itself with its frame. The getter's
    // constant true is what the scriptlet case later sees as "let deAmpEnabled = true".
    new CosmeticFiltersJsRenderFrameObserver(
        frame, kWorld, base::BindRepeating([] { return true; }));
  }
  void RunScriptsAtDocumentStart(content::RenderFrame* frame) override {
    CosmeticFiltersJsRenderFrameObserver::Get(frame)
        ->RunScriptsAtDocumentStart();
  }

 private:
  FakeBrowser* const browser_;
  TestSettings* const settings_;
};

// Builds a small renderer for each test: fake browser, settings, renderer client, render thread
// and the frames made on demand.
class CosmeticFiltersRendererTest : public testing::Test {
 protected:
  // Frames go first, while the client and the browser they point to still exist. Running until
  // idle then lets the closed pipes delete their Impl objects, which hold a raw pointer to
  // browser_, before browser_ itself is destroyed.
  void TearDown() override {
    frames_.clear();
    task_environment_.RunUntilIdle();
  }

  // Without a parent the frame is a main frame, otherwise a subframe of it. The fixture keeps
  // ownership, so the returned pointer holds until TearDown().
  content::RenderFrame* NewFrame(content::RenderFrame* parent = nullptr) {
    frames_.push_back(std::make_unique<content::RenderFrame>(parent));
    return frames_.back().get();
  }
  // A main frame on `url`, its rules applied.
  content::RenderFrame* Load(const std::string& url) {
    content::RenderFrame* frame = NewFrame();
    frame->Navigate({.url = GURL(url)});
    task_environment_.RunUntilIdle();
    return frame;
  }
  std::vector<std::string> Sheets(content::RenderFrame* frame) {
    return backend_.StyleSheets(frame->GetWebFrame());
  }
  std::vector<std::string> Scripts(content::RenderFrame* frame) {
    return backend_.Scripts(frame->GetWebFrame(), kWorld);
  }
  // Looks for the text as a substring of each script in the cosmetic world, so neither the
  // script's place nor the rest of its text matters. A frame without scripts gives false.
  bool AnyScriptHas(content::RenderFrame* frame, const std::string& text) {
    for (const std::string& script : Scripts(frame)) {
      if (script.find(text) != std::string::npos) {
        return true;
      }
    }
    return false;
  }
  // Needs a script context in the cosmetic world, so call it only after the frame has loaded a
  // document that gets one; the CHECK stops the test otherwise.
  v8::Object* CfWorker(content::RenderFrame* frame) {
    v8::Local<v8::Context> context =
        frame->GetWebFrame()->GetScriptContext(kWorld);
    CHECK(!context.IsEmpty());
    return context->Global()->Get("cf_worker").AsObject();
  }
  // Looks the function up anew on each call, so after a navigation it reaches the bindings of the
  // current document rather than those of the last one.
  v8::Value Call(content::RenderFrame* frame,
                 const char* function,
                 std::vector<v8::Value> arguments = {}) {
    return CfWorker(frame)->Get(function).AsObject()->Call(arguments);
  }

  // The order of these members matters. FakeBrowser creates a thread pool runner as it is
  // constructed, which needs the task environment; client_ takes the addresses of browser_ and
  // settings_, and thread_ that of client_. Destruction runs the other way, with frames_ first.
  base::test::TaskEnvironment task_environment_;
  blink::RecordingWebScriptBackend backend_;
  FakeBrowser browser_;
  TestSettings settings_;
  TestRendererClient client_{&browser_, &settings_};
  content::RenderThread thread_{&client_};
  std::vector<std::unique_ptr<content::RenderFrame>> frames_;
};

// Stands for the script that loads scriptlets: its presence or absence in the injected text tells
// whether the loader was used.
constexpr char kLoaderMark[] = "document.createElement('script')";

// One row of the table. `sheets` has to match the injected sheets exactly and in order, while the
// script fields list substrings that must or must not occur in some script.
struct ApplyCase {
  const char* label;
  const char* url;
  bool aggressive;
  const char* resources;
  std::vector<std::string> sheets;
  std::vector<std::string> in_scripts;
  std::vector<std::string> not_in_scripts;
};

class ApplyRulesTest : public CosmeticFiltersRendererTest,
                       public testing::WithParamInterface<ApplyCase> {};

// The setting and the rules are stored before Load(), which both requests and applies them.
TEST_P(ApplyRulesTest, InjectsWhatTheResourcesSay) {
  const ApplyCase& c = GetParam();
  settings_.aggressive = c.aggressive;
  browser_.SetResources(c.url, Dict(c.resources));
  content::RenderFrame* frame = Load(c.url);
  EXPECT_EQ(Sheets(frame), c.sheets);
  for (const std::string& text : c.in_scripts) {
    EXPECT_TRUE(AnyScriptHas(frame, text)) << text;
  }
  for (const std::string& text : c.not_in_scripts) {
    EXPECT_FALSE(AnyScriptHas(frame, text)) << text;
  }
}

// Shared by three cases, so that their different results come only from the site and the mode.
constexpr char kSearchResources[] = R"({
  "hide_selectors": [".h"], "force_hide_selectors": [".f"],
  "style_selectors": {"#a": ["color:red", "top:0"]}})";

INSTANTIATE_TEST_SUITE_P(
    Table,
    ApplyRulesTest,
    testing::Values(
        ApplyCase{"search_site_standard",
                  "https://www.google.co.uk/",
                  false,
                  kSearchResources,
                  {".f{display:none !important}#a{color:red;top:0;}"},
                  {},
                  {R"([".h"])"}},
        ApplyCase{"search_site_aggressive",
                  "https://www.google.co.uk/",
                  true,
                  kSearchResources,
                  {".h{display:none !important}.f{display:none !important}"
                   "#a{color:red;top:0;}"},
                  {},
                  {R"([".h"])"}},
        ApplyCase{"other_site_standard_hides_by_script",
                  "https://news.test/",
                  false,
                  kSearchResources,
                  {".f{display:none !important}#a{color:red;top:0;}"},
                  {R"(const selectors = [".h"];)"},
                  {}},
        ApplyCase{"rules_that_leave_their_braces_are_skipped",
                  "https://news.test/",
                  true,
                  R"({"force_hide_selectors": [".ok", "a}body{display:none"],
                      "hide_selectors": ["/* x", 7],
                      "style_selectors": {"#b": ["color:red}x{top:0"],
                                          "#c}": ["top:0"], "#d": ["top:0"]}})",
                  {".ok{display:none !important}#d{top:0;}"},
                  {},
                  {}},
        ApplyCase{"no_scriptlet_no_loader",
                  "https://news.test/",
                  false,
                  "{}",
                  {},
                  {"cc.hide1pContent = false;",
                   "cc.firstSelectorsPollingDelayMs = undefined;"},
                  {kLoaderMark, "cc.hasRemovals"}},
        ApplyCase{"empty_scriptlet_still_loads",
                  "https://news.test/",
                  false,
                  R"({"injected_script": "", "generichide": true})",
                  {},
                  {kLoaderMark, R"(let deAmpEnabled = true;\n' +
    "" +)",
                   "cc.generichide = true;"},
                  {}},
        ApplyCase{
            "removal_of_classes_alone",
            "https://news.test/",
            false,
            R"({"remove_classes": {"div": ["ad"]}})",
            {},
            {"cc.selectorsToRemove = undefined;",
             R"(cc.classesToRemoveBySelector = new Map(Object.entries({"div":["ad"]}));)",
             "cc.attributesToRemoveBySelector = undefined;",
             "cc.hasRemovals ="},
            {}}),
    [](const testing::TestParamInfo<ApplyCase>& info) {
      // The label becomes the end of the test's name, so gtest needs it unique and made of
      // letters, digits and underscores.
      return std::string(info.param.label);
    });

// Selectors that look at the style attribute are kept out of the sheet. The sheet instead hides a
// marker attribute, and the script goes through those selectors itself, while an ordinary selector
// such as ".h" takes its usual way.
TEST_F(CosmeticFiltersRendererTest, StyleAttributeSelectorsHideByAMarker) {
  browser_.SetResources("https://news.test/",
                        Dict(R"({"hide_selectors": ["div[style*=x]", ".h"]})"));
  // Uses force_hide_selectors, unlike the first page, to show that forced rules are deferred in
  // the same way.
  browser_.SetResources("https://news.test/2",
                        Dict(R"({"force_hide_selectors": ["[ STYLE ]"]})"));
  content::RenderFrame* frame = Load("https://news.test/");
  std::vector<std::string> sheets = Sheets(frame);
  ASSERT_EQ(sheets.size(), 1u);
  // Cuts the attribute name out of the brackets. With a name of 23 characters the "]" is at index
  // 24, so 23 characters are taken from index 1.
  const std::string marker = sheets[0].substr(1, sheets[0].find(']') - 1);
  // The name is "data-ts", 7 characters, followed by 16 more, so 23 in all.
  EXPECT_EQ(marker.size(), std::string("data-ts").size() + 16) << marker;
  EXPECT_EQ(sheets[0], "[" + marker + "]{display:none !important}");
  // The script has to use the very name found in the sheet, or the elements it marks would match
  // no rule and stay visible.
  EXPECT_TRUE(AnyScriptHas(frame, "cc.styleAttrMarker = \"" + marker + "\""));
  EXPECT_TRUE(
      AnyScriptHas(frame, R"(for (const selector of ["div[style*=x]"]))"));
  EXPECT_TRUE(AnyScriptHas(frame, R"(const selectors = [".h"];)"));

  // The next document gets its own marker rule under the same name.
  frame->Navigate({.url = GURL("https://news.test/2")});
  task_environment_.RunUntilIdle();
  EXPECT_EQ(Sheets(frame), std::vector<std::string>{
                               "[" + marker + "]{display:none !important}"});
  EXPECT_TRUE(AnyScriptHas(frame, R"(for (const selector of ["[ STYLE ]"]))"));
}

TEST_F(CosmeticFiltersRendererTest,
       WithoutMarkerHidingStyleSelectorsAreCommon) {
  // With the feature off there is no marker: the same kind of selector goes into the sheet as it
  // is. The override comes before Load(), which creates the frame and its handler.
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(features::kTessalDeferStyleAttrSelectors);
  browser_.SetResources("https://news.test/",
                        Dict(R"({"force_hide_selectors": ["div[style*=x]"]})"));
  content::RenderFrame* frame = Load("https://news.test/");
  EXPECT_EQ(Sheets(frame),
            std::vector<std::string>{"div[style*=x]{display:none !important}"});
}

// The attribute name has to match as a whole, whatever its case and with whitespace around it, so
// "[styles]" and "[data-style]" fail. Brackets after the first count too, as in "[x][style~=a]".
// An unclosed "[style" matches because the name is complete, while "[sty" is not.
TEST(StyleAttrSelectorTest, MatchesTheStyleAttributeOnly) {
  const struct {
    const char* selector;
    bool matches;
  } kCases[] = {
      {"div[style*=top]", true}, {"[ STYLE ]", true},
      {"a[\tstyle]", true},      {"[style", true},
      {"[styles]", false},       {"[data-style]", false},
      {"div.style", false},      {"[x][style~=a]", true},
      {"[sty", false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(
        CosmeticFiltersJSHandler::IsStyleAttrSelector(base::Value(c.selector)),
        c.matches)
        << c.selector;
  }
  // Rule lists come from JSON and may hold values other than strings; those are no style selectors
  // and must not crash the check.
  EXPECT_FALSE(CosmeticFiltersJSHandler::IsStyleAttrSelector(base::Value(1)));
}

// The label in front of the public suffix is compared as a whole. For "google.co.uk" the suffix is
// "co.uk" and the label "google", which matches; "mail.notgoogle.com" gives "notgoogle", which
// does not. An IP address and "localhost" have no such label.
TEST(SearchEngineSiteTest, TakesTheLabelBeforeAnyPublicSuffix) {
  const struct {
    const char* url;
    bool search;
  } kCases[] = {
      {"https://www.google.com/", true}, {"https://google.co.uk/", true},
      {"https://bing.com/x", true},      {"https://pelva.com/", true},
      {"https://googlex.com/", false},   {"https://mail.notgoogle.com/", false},
      {"https://127.0.0.1/", false},     {"https://localhost/", false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(CosmeticFiltersJSHandler::IsSearchEngineSite(GURL(c.url)),
              c.search)
        << c.url;
  }
}

// The delay is written into the script as source text, so a parameter has to be a plain number:
// "250" is taken over, while "1;alert(1)" would add code of its own and gives way to the default
// 1000. Main frames get "undefined" whatever the parameter.
TEST_F(CosmeticFiltersRendererTest, PollingDelayOnlyInSubframesAsANumber) {
  const struct {
    const char* delay_param;  // null: the default
    const char* expected;
  } kCases[] = {
      {nullptr, "cc.firstSelectorsPollingDelayMs = 1000;"},
      {"250", "cc.firstSelectorsPollingDelayMs = 250;"},
      {"1;alert(1)", "cc.firstSelectorsPollingDelayMs = 1000;"},
  };
  for (const auto& c : kCases) {
    // Lives for one turn of the loop, so each override is undone before the next case. For the
    // null case it is never initialised and the defaults stay in force.
    base::test::ScopedFeatureList features;
    if (c.delay_param) {
      features.InitAndEnableFeatureWithParameters(
          features::kCosmeticFilteringJsPerformance,
          {{"subframes_first_query_delay_ms", c.delay_param},
           {"fetch_throttling_ms", "x"}});
    }
    content::RenderFrame* main_frame = Load("https://news.test/");
    EXPECT_TRUE(AnyScriptHas(main_frame,
                             "cc.firstSelectorsPollingDelayMs = undefined;"));
    // The "x" given as throttling time is no number either, so the subframe shows 100 both with
    // and without parameters.
    content::RenderFrame* sub_frame = NewFrame(main_frame);
    sub_frame->Navigate({.url = GURL("https://news.test/frame")});
    task_environment_.RunUntilIdle();
    EXPECT_TRUE(AnyScriptHas(sub_frame, c.expected)) << c.expected;
    EXPECT_TRUE(
        AnyScriptHas(sub_frame, "cc.fetchNewClassIdRulesThrottlingMs = 100;"));
  }
}

// The main frame's own request is checked first, and the cases then load as its children, which
// lets about:blank inherit an origin.
TEST_F(CosmeticFiltersRendererTest, AsksOnlyForWebDocumentsWithFiltering) {
  content::RenderFrame* main_frame = Load("https://a.test/page");
  ASSERT_EQ(browser_.url_requests().size(), 1u);
  const struct {
    const char* label;
    const char* url;
    bool filtering_on;
    const char* requested;  // null: none
  } kCases[] = {
      {"about_blank_takes_its_origin", "about:blank", true, "https://a.test/"},
      {"file_page", "file:///tmp/x.html", true, nullptr},
      {"opaque_origin", "data:text/html,x", true, nullptr},
      {"filtering_off", "https://b.test/", false, nullptr},
  };
  // The request log grows over the cases, so each one compares with the count taken just before
  // its navigation.
  for (const auto& c : kCases) {
    settings_.on = c.filtering_on;
    const size_t before = browser_.url_requests().size();
    content::RenderFrame* frame = NewFrame(main_frame);
    frame->Navigate({.url = GURL(c.url)});
    task_environment_.RunUntilIdle();
    const std::vector<FakeBrowser::UrlRequest> requests =
        browser_.url_requests();
    if (c.requested) {
      ASSERT_EQ(requests.size(), before + 1) << c.label;
      EXPECT_EQ(requests.back().url, c.requested) << c.label;
    } else {
      EXPECT_EQ(requests.size(), before) << c.label;
      // Unfiltered documents get no script at all, not even the basic one that a page without
      // rules receives.
      EXPECT_TRUE(Scripts(frame).empty()) << c.label;
    }
  }
}

TEST_F(CosmeticFiltersRendererTest, AnInvalidUrlMakesNoRequest) {
  content::RenderFrame* frame = NewFrame();
  CosmeticFiltersJSHandler handler(frame, kWorld);
  EXPECT_FALSE(handler.ProcessURL(GURL("https://"), std::nullopt));
  EXPECT_FALSE(handler.ProcessURL(GURL(), std::nullopt));
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(browser_.url_requests().empty());
}

// The aggressive setting stays at its default of false, so the true in the third request comes
// only from the frame's origin differing from the main frame's.
TEST_F(CosmeticFiltersRendererTest, CrossOriginFramesAreFilteredAggressively) {
  content::RenderFrame* main_frame = Load("https://a.test/");
  content::RenderFrame* same = NewFrame(main_frame);
  same->Navigate({.url = GURL("https://a.test/frame")});
  content::RenderFrame* cross = NewFrame(main_frame);
  cross->Navigate({.url = GURL("https://b.test/frame")});
  task_environment_.RunUntilIdle();
  const std::vector<FakeBrowser::UrlRequest> requests = browser_.url_requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_FALSE(requests[0].aggressive);
  EXPECT_FALSE(requests[1].aggressive);
  EXPECT_TRUE(requests[2].aggressive);
}

// Both modes have to end with the same sheet and differ only in when it appears.
TEST_F(CosmeticFiltersRendererTest, SyncLoadAppliesAtOnceElseOnTheReply) {
  for (bool sync : {true, false}) {
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(features::kCosmeticFilterSyncLoad, sync);
    browser_.SetResources("https://news.test/",
                          Dict(R"({"force_hide_selectors": [".f"]})"));
    content::RenderFrame* frame = NewFrame();
    frame->Navigate({.url = GURL("https://news.test/")});
    // Looked at before any waiting task has run: the synchronous load has already applied its
    // sheet, while the asynchronous one still awaits its reply.
    EXPECT_EQ(Sheets(frame).size(), sync ? 1u : 0u) << sync;
    task_environment_.RunUntilIdle();
    EXPECT_EQ(Sheets(frame),
              std::vector<std::string>{".f{display:none !important}"})
        << sync;
  }
}

// The load has to be asynchronous here, since a synchronous one would apply the first page's rules
// within its own Navigate() call. The second navigation starts while the first reply is
// outstanding, and that reply must not reach the new document.
TEST_F(CosmeticFiltersRendererTest, TwoQuickNavigationsApplyOnlyTheSecond) {
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(features::kCosmeticFilterSyncLoad);
  browser_.SetResources("https://a.test/",
                        Dict(R"({"force_hide_selectors": [".first"]})"));
  browser_.SetResources("https://b.test/",
                        Dict(R"({"force_hide_selectors": [".second"]})"));
  content::RenderFrame* frame = NewFrame();
  frame->Navigate({.url = GURL("https://a.test/")});
  frame->Navigate({.url = GURL("https://b.test/")});
  task_environment_.RunUntilIdle();
  std::vector<std::string> sheets;
  // Goes through the whole log rather than Sheets(), so that a sheet injected for the first
  // document would be counted too.
  for (const auto& entry : backend_.entries()) {
    if (entry.kind == blink::RecordingWebScriptBackend::Kind::kStyleSheet) {
      sheets.push_back(entry.text);
    }
  }
  EXPECT_EQ(sheets,
            std::vector<std::string>{".second{display:none !important}"});
}

// `sheets` lists only what the class and id reply adds, not what the page load injected;
// `hide_script` tells whether ".late" ends up hidden by script.
struct ClassIdCase {
  const char* label;
  const char* url;
  const char* resources;
  std::vector<std::string> sheets;
  bool hide_script;
};

class ClassIdReplyTest : public CosmeticFiltersRendererTest,
                         public testing::WithParamInterface<ClassIdCase> {};

// Plays the page script's part: it reports a class through the binding, and the browser answers
// with one ordinary and one forced selector, so each case shows which of the two the page lets
// through.
TEST_P(ClassIdReplyTest, AppliesTheReplyAsThePageAllows) {
  const ClassIdCase& c = GetParam();
  browser_.SetResources(c.url, Dict(c.resources));
  browser_.SetClassIdReply(Dict(
      R"({"hide_selectors": [".late"], "force_hide_selectors": [".forced"]})"));
  content::RenderFrame* frame = Load(c.url);
  // The sheets of the load itself are counted here and cut off the front below, which leaves those
  // added by the reply.
  const size_t sheets_before = Sheets(frame).size();
  Call(frame, "hiddenClassIdSelectors",
       {v8::Value::String(R"({"classes":["late"],"ids":[]})")});
  task_environment_.RunUntilIdle();
  // The request goes out in all cases, generichide included, so what differs is how the reply is
  // used and not whether it is asked for.
  ASSERT_EQ(browser_.class_id_requests().size(), 1u);
  std::vector<std::string> sheets = Sheets(frame);
  sheets.erase(sheets.begin(), sheets.begin() + sheets_before);
  EXPECT_EQ(sheets, c.sheets);
  EXPECT_EQ(AnyScriptHas(frame, R"(const selectors = [".late"];)"),
            c.hide_script);
}

// A search site in standard mode drops the ordinary ".late" and keeps the forced ".forced", as it
// does with its page rules. With generichide both are dropped.
INSTANTIATE_TEST_SUITE_P(
    Table,
    ClassIdReplyTest,
    testing::Values(ClassIdCase{"other_site",
                                "https://news.test/",
                                "{}",
                                {".forced{display:none !important}"},
                                true},
                    ClassIdCase{"search_site_applies_only_force",
                                "https://www.bing.com/",
                                "{}",
                                {".forced{display:none !important}"},
                                false},
                    ClassIdCase{"generichide_ignores_the_reply",
                                "https://news.test/",
                                R"({"generichide": true})",
                                {},
                                false}),
    [](const testing::TestParamInfo<ClassIdCase>& info) {
      return std::string(info.param.label);
    });

// The number 3 among the exceptions is skipped, as only strings are passed on. The second page has
// no rules, so its request must carry an empty list and not the first page's "#keep".
TEST_F(CosmeticFiltersRendererTest, ExceptionsGoWithTheirDocumentOnly) {
  browser_.SetResources("https://a.test/",
                        Dict(R"({"exceptions": ["#keep", 3]})"));
  content::RenderFrame* frame = Load("https://a.test/");
  Call(frame, "hiddenClassIdSelectors", {v8::Value::String("{}")});
  // No idle run comes between the call above and this navigation, so the first request must
  // already carry the exceptions of the document that made it.
  frame->Navigate({.url = GURL("https://b.test/")});
  task_environment_.RunUntilIdle();
  Call(frame, "hiddenClassIdSelectors", {v8::Value::String("{}")});
  task_environment_.RunUntilIdle();
  const std::vector<FakeBrowser::ClassIdRequest> requests =
      browser_.class_id_requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].exceptions, std::vector<std::string>{"#keep"});
  EXPECT_TRUE(requests[1].exceptions.empty());
}

TEST_F(CosmeticFiltersRendererTest, BindingsAndTheirWorld) {
  content::RenderFrame* frame = Load("https://www.example.com/page");
  EXPECT_EQ(
      CfWorker(frame)->GetPropertyNames(),
      (std::vector<std::string>{"hiddenClassIdSelectors", "isFirstPartyUrl"}));
  const struct {
    const char* url;
    bool first_party;
  } kCases[] = {
      {"/other", true},
      {"https://cdn.example.com/x.js", true},
      {"https://example.org/", false},
      {"http://[", false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Call(frame, "isFirstPartyUrl", {v8::Value::String(c.url)})
                  .BooleanValue(),
              c.first_party)
        << c.url;
  }
  // The world's description belongs to the process and not to the frame; the observer sets it when
  // the first document is created.
  std::optional<blink::WebIsolatedWorldInfo> world =
      blink::GetIsolatedWorldInfoForTesting(kWorld);
  ASSERT_TRUE(world);
  EXPECT_EQ(world->content_security_policy, "");
  EXPECT_EQ(url::Origin(world->security_origin),
            url::Origin::Create(GURL("chrome://cosmetic_filters")));
}

// The metrics feature adds four hooks to the two usual bindings, hence six names. It is enabled
// before Load(), because bindings go in as the script context is created.
TEST_F(CosmeticFiltersRendererTest, TimingHooksShareOneSequence) {
  base::test::ScopedFeatureList features;
  features.InitAndEnableFeature(features::kCosmeticFilteringExtraPerfMetrics);
  // The counter is static and would otherwise carry on from earlier tests in the process, so the
  // exact ids below need this reset.
  CosmeticFiltersJSHandler::ResetTimingEventIdsForTesting();
  content::RenderFrame* frame = Load("https://news.test/");
  EXPECT_EQ(CfWorker(frame)->GetPropertyNames().size(), 6u);
  // Both kinds of begin event draw from one counter, so the query gets 2 after the mutation's 1.
  // The end hook takes the id its begin returned.
  EXPECT_EQ(Call(frame, "onHandleMutationsBegin").NumberValue(), 1);
  EXPECT_EQ(Call(frame, "onQuerySelectorsBegin").NumberValue(), 2);
  EXPECT_TRUE(
      Call(frame, "onQuerySelectorsEnd", {v8::Value::Number(2)}).IsUndefined());
}

// Checks the order for a subframe: the scriptlet comes first, then the basic script with the
// subframe delay of 1000, and an isolated-world script is last.
TEST(PageInjectionTest, GivesTheHandlersStepsInOrder) {
  base::test::TaskEnvironment task_environment;
  std::vector<PageInjectionStep> steps =
      GeneratePageInjection(Dict(R"({"injected_script": "window.x = 1;",
               "force_hide_selectors": [".f"]})"),
                            GURL("https://news.test/"), {.main_frame = false});
  // Stops the test here if steps are missing, since the lines below index into the vector.
  ASSERT_GE(steps.size(), 4u);
  EXPECT_NE(steps[0].text.find("window.x = 1;"), std::string::npos);
  EXPECT_NE(steps[1].text.find("cc.firstSelectorsPollingDelayMs = 1000;"),
            std::string::npos);
  EXPECT_EQ(steps.back().kind, PageInjectionStep::Kind::kIsolatedWorldScript);
  // The sheet's place among the steps is left open; only its text and that there is exactly one
  // are checked.
  int sheets = 0;
  for (const PageInjectionStep& step : steps) {
    if (step.kind == PageInjectionStep::Kind::kUserStyleSheet) {
      ++sheets;
      EXPECT_EQ(step.text, ".f{display:none !important}");
    }
  }
  EXPECT_EQ(sheets, 1);
}

}  // namespace
}  // namespace cosmetic_filters
