/*
 * Checks the renderer's frame, thread, script context and runtime feature classes by comparing
 * what they report with exact expected values. The frame tests share one string log, written by
 * both a logging observer and a logging client, so a single comparison proves the order of calls
 * across the two. The fixture builds a fresh render thread for each test, and that alone already
 * writes log entries.
 */
#include "content/public/renderer/render_frame.h"

#include <memory>
#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "content/public/renderer/content_renderer_client.h"
#include "content/public/renderer/render_frame_observer.h"
#include "content/public/renderer/render_frame_observer_tracker.h"
#include "content/public/renderer/render_thread.h"
#include "content/public/renderer/render_thread_observer.h"
#include "gtest/gtest.h"
#include "third_party/blink/public/platform/web_runtime_features.h"
#include "third_party/blink/public/web/web_script_backend.h"

namespace content {
namespace {

// Writes every notification of its frame into a shared log.
class LoggingObserver : public RenderFrameObserver,
                        public RenderFrameObserverTracker<LoggingObserver> {
 public:
  // The frame goes to both bases: one subscribes to notifications, the other makes the observer
  // findable through Get().
  LoggingObserver(RenderFrame* frame, std::vector<std::string>* log)
      : RenderFrameObserver(frame),
        RenderFrameObserverTracker<LoggingObserver>(frame),
        log_(log) {}

  void OnDestruct() override { log_->push_back("OnDestruct"); }
  void DidStartNavigation(const GURL& url,
                          std::optional<blink::WebNavigationType>) override {
    log_->push_back("DidStartNavigation " + url.spec());
  }
  void ReadyToCommitNavigation(blink::WebDocumentLoader*) override {
    log_->push_back("ReadyToCommitNavigation");
  }
  void DidCommitProvisionalLoad(ui::PageTransition) override {
    log_->push_back("DidCommitProvisionalLoad");
  }
  void DidCreateNewDocument() override {
    log_->push_back("DidCreateNewDocument");
  }
  void DidCreateScriptContext(v8::Local<v8::Context>,
                              int32_t world_id) override {
    log_->push_back("DidCreateScriptContext " + std::to_string(world_id));
  }

 private:
  std::vector<std::string>* const log_;
};

// Logs the client's side of the sequence. The document-start entry reads the URL from the frame's
// document, not from the navigation, so it also shows that the commit came first.
class LoggingClient : public ContentRendererClient {
 public:
  explicit LoggingClient(std::vector<std::string>* log) : log_(log) {}
  void SetRuntimeFeaturesDefaultsBeforeBlinkInitialization() override {
    log_->push_back("RuntimeFeatures");
  }
  void RenderThreadStarted() override { log_->push_back("ThreadStarted"); }
  void RenderFrameCreated(RenderFrame*) override {
    log_->push_back("RenderFrameCreated");
  }
  void RunScriptsAtDocumentStart(RenderFrame* frame) override {
    log_->push_back("DocumentStart " +
                    frame->GetWebFrame()->GetDocument().Url().spec());
  }

 private:
  std::vector<std::string>* const log_;
};

class RenderFrameTest : public testing::Test {
 protected:
  base::test::TaskEnvironment task_environment_;
  // Declaration order matters: the constructor of thread_ calls client_, which writes to log_, so
  // each must be built before the next.
  std::vector<std::string> log_;
  LoggingClient client_{&log_};
  RenderThread thread_{&client_};
};

TEST_F(RenderFrameTest, NotifiesANavigationInThePlatformsOrder) {
  RenderFrame frame;
  LoggingObserver observer(&frame, &log_);
  frame.SetContentSettingRulesHandler(base::BindRepeating(
      [](std::vector<std::string>* log, const RendererContentSettingRules&) {
        log->push_back("Rules");
      },
      &log_));
  frame.Navigate({.url = GURL("https://a.test/")});
  // The first two entries come from the fixture's thread and the third from constructing the
  // frame, before the observer existed. World 0 is the main world, whose context precedes the
  // document-start scripts.
  EXPECT_EQ(log_, (std::vector<std::string>{
                      "RuntimeFeatures", "ThreadStarted", "RenderFrameCreated",
                      "DidStartNavigation https://a.test/", "Rules",
                      "ReadyToCommitNavigation", "DidCommitProvisionalLoad",
                      "DidCreateNewDocument", "DidCreateScriptContext 0",
                      "DocumentStart https://a.test/"}));
}

TEST_F(RenderFrameTest, MakesAnIsolatedWorldsContextBeforeItsFirstScript) {
  blink::RecordingWebScriptBackend backend;
  RenderFrame frame;
  LoggingObserver observer(&frame, &log_);
  frame.Navigate({.url = GURL("https://a.test/")});
  // Drops the entries of setup and navigation, so that only what the scripts cause is compared
  // below.
  log_.clear();
  blink::WebLocalFrame* web_frame = frame.GetWebFrame();
  // Navigation makes the main world's context only; an isolated world has none until a script runs
  // in it.
  EXPECT_TRUE(web_frame->GetScriptContext(5).IsEmpty());
  web_frame->ExecuteScriptInIsolatedWorld(5, blink::WebScriptSource("one"),
                                          blink::BackForwardCacheAware::kAllow);
  // A second script in the same world reuses its context, which is why the log holds one creation
  // for two scripts.
  web_frame->ExecuteScriptInIsolatedWorld(5, blink::WebScriptSource("two"),
                                          blink::BackForwardCacheAware::kAllow);
  web_frame->GetDocument().InsertStyleSheet("a{}", nullptr,
                                            blink::WebCssOrigin::kUser);
  EXPECT_EQ(log_, std::vector<std::string>{"DidCreateScriptContext 5"});
  EXPECT_EQ(backend.Scripts(web_frame, 5),
            (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(backend.StyleSheets(web_frame), std::vector<std::string>{"a{}"});
  // The sheet was inserted with user origin, so asking for author sheets must not find it.
  EXPECT_TRUE(
      backend.StyleSheets(web_frame, blink::WebCssOrigin::kAuthor).empty());

  // A new document has new contexts and its own records.
  frame.Navigate({.url = GURL("https://b.test/")});
  EXPECT_TRUE(web_frame->GetScriptContext(5).IsEmpty());
  // Unlike world 5, the main world gets its context again during Navigate() itself.
  EXPECT_FALSE(web_frame->MainWorldScriptContext().IsEmpty());
  EXPECT_TRUE(backend.Scripts(web_frame, 5).empty());
}

TEST_F(RenderFrameTest, GivesDocumentsTheirOrigins) {
  RenderFrame main_frame;
  RenderFrame child(&main_frame);
  const url::Origin a = url::Origin::Create(GURL("https://a.test/"));
  main_frame.Navigate({.url = GURL("https://a.test/page")});
  // A null origin leaves the choice to the frame; a set one stands for the browser's decision and
  // must win, as in the last case, where a b.test URL ends up with a.test's origin.
  struct Case {
    const char* url;
    std::optional<url::Origin> origin;
    std::optional<url::Origin> expected;  // null: opaque
  } cases[] = {
      {"about:blank", std::nullopt, a},
      {"https://b.test/x", std::nullopt,
       url::Origin::Create(GURL("https://b.test/"))},
      {"data:text/html,x", std::nullopt, std::nullopt},
      {"https://b.test/x", a, a},
  };
  // The same child is navigated each time, so an origin left over from the previous case would
  // show up as a mismatch. The data: case expects an opaque origin, although the child has a
  // parent.
  for (const Case& c : cases) {
    child.Navigate({.url = GURL(c.url), .origin = c.origin});
    url::Origin origin(child.GetWebFrame()->GetSecurityOrigin());
    if (c.expected) {
      EXPECT_EQ(origin, *c.expected) << c.url;
    } else {
      EXPECT_TRUE(origin.opaque()) << c.url;
    }
  }
  EXPECT_EQ(child.GetWebFrame()->Top(), main_frame.GetWebFrame());
  EXPECT_EQ(child.GetWebFrame()->Parent(), main_frame.GetWebFrame());
  EXPECT_FALSE(child.IsMainFrame());
  EXPECT_EQ(RenderFrame::FromWebFrame(child.GetWebFrame()), &child);
}

TEST_F(RenderFrameTest, TrackerFollowsTheObserverAndDestructionIsTold) {
  // Held by pointer so that the frame can be destroyed while an observer is still alive.
  auto frame = std::make_unique<RenderFrame>();
  {
    LoggingObserver observer(frame.get(), &log_);
    EXPECT_EQ(LoggingObserver::Get(frame.get()), &observer);
  }
  // Leaving the scope destroyed the first observer, which must also clear the tracker's entry.
  EXPECT_EQ(LoggingObserver::Get(frame.get()), nullptr);
  LoggingObserver observer(frame.get(), &log_);
  log_.clear();
  frame.reset();
  // The observer sits on the stack, and its OnDestruct() only logs, so it outlives the frame.
  EXPECT_EQ(log_, std::vector<std::string>{"OnDestruct"});
  // The cleared pointer keeps the observer's destructor from calling RemoveObserver() on a frame
  // that is gone.
  EXPECT_EQ(observer.render_frame(), nullptr);
}

class InterfaceObserver : public RenderThreadObserver {
 public:
  void RegisterMojoInterfaces(
      blink::AssociatedInterfaceRegistry* registry) override {
    // The callback holds a pointer to binds, so the interface must be removed before the observer
    // is destroyed.
    registry->AddInterface(
        "test.mojom.Config",
        base::BindRepeating(
            [](int* binds, mojo::ScopedInterfaceEndpointHandle) { ++*binds; },
            &binds));
  }
  void UnregisterMojoInterfaces(
      blink::AssociatedInterfaceRegistry* registry) override {
    registry->RemoveInterface("test.mojom.Config");
  }
  int binds = 0;
};

TEST_F(RenderFrameTest, ThreadObserversServeTheirInterfacesWhileAdded) {
  ASSERT_EQ(RenderThread::Get(), &thread_);
  InterfaceObserver observer;
  // Each call offers one end of a new pipe and returns whether an interface of that name took it.
  auto bind = [&] {
    auto [mine, theirs] = mojo::internal::PipeEndpoint::CreatePair();
    return thread_.GetAssociatedInterfaceRegistry()->TryBindInterface(
        "test.mojom.Config", &theirs);
  };
  EXPECT_FALSE(bind());
  thread_.AddObserver(&observer);
  EXPECT_TRUE(bind());
  thread_.RemoveObserver(&observer);
  EXPECT_FALSE(bind());
  // Of three attempts only the one made between adding and removing the observer reached its
  // callback.
  EXPECT_EQ(observer.binds, 1);
}

TEST(ScriptContextTest, HoldsNamedPropertiesAndNativeFunctions) {
  v8::Context context;
  v8::Object* global = context.Global();
  EXPECT_TRUE(global->Get("missing").IsUndefined());
  scoped_refptr<v8::Object> object = v8::Object::New();
  // The function joins its arguments in order, so calling it with "a" and "b" yields "ab" and
  // shows that both arguments and the result pass through.
  object->Set("join",
              v8::Value::FromObject(v8::Object::NewFunction(base::BindRepeating(
                  [](const std::vector<v8::Value>& arguments) {
                    std::string joined;
                    for (const v8::Value& argument : arguments) {
                      joined += argument.StringValue();
                    }
                    return v8::Value::String(joined);
                  }))));
  object->Set("flag", v8::Value::Boolean(true));
  global->Set("api", v8::Value::FromObject(object));

  v8::Value api = global->Get("api");
  ASSERT_TRUE(api.IsObject());
  EXPECT_FALSE(api.IsFunction());
  // Names come back sorted: "join" was set first but is listed after "flag".
  EXPECT_EQ(api.AsObject()->GetPropertyNames(),
            (std::vector<std::string>{"flag", "join"}));
  v8::Value join = api.AsObject()->Get("join");
  ASSERT_TRUE(join.IsFunction());
  // Called through a value fetched back from the global object, so the function must survive being
  // stored and read twice.
  EXPECT_EQ(join.AsObject()
                ->Call({v8::Value::String("a"), v8::Value::String("b")})
                .StringValue(),
            "ab");
  EXPECT_TRUE(api.AsObject()->Get("flag").BooleanValue());
}

TEST(WebRuntimeFeaturesTest, SwitchesOnlyNamesOfTheTable) {
  blink::WebRuntimeFeatures::EnableFeatureFromString("WebNFC", false);
  // Enabling an unknown name must not create an entry: the query gives nullopt, which differs from
  // a known feature that is off.
  blink::WebRuntimeFeatures::EnableFeatureFromString("NoSuchFeature", true);
  EXPECT_EQ(blink::WebRuntimeFeatures::IsFeatureEnabledForTesting("WebNFC"),
            false);
  EXPECT_EQ(
      blink::WebRuntimeFeatures::IsFeatureEnabledForTesting("NoSuchFeature"),
      std::nullopt);
  // Undoes the switch, which also shows that "WebNFC" is on by default.
  blink::WebRuntimeFeatures::ResetForTesting();
  EXPECT_EQ(blink::WebRuntimeFeatures::IsFeatureEnabledForTesting("WebNFC"),
            true);
}

}  // namespace
}  // namespace content
