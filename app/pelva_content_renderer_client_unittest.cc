/*
 * Runs the client inside a test render thread and checks what a page, a worker or the browser
 * would see of it. Constructing the thread with the client runs the start-up hooks, and
 * constructing or navigating a frame runs the frame hooks, so most tests never call those
 * themselves. Settings travel over the thread's associated channel as a real message would. Much
 * of what the client installs is process-wide, so the fixture resets settings and runtime features
 * around each test, and the tests that build a window clear the engine hooks they relied on.
 */
#include "app/pelva_content_renderer_client.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/bind.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "components/cosmetic_filters/common/features.h"
#include "components/cosmetic_filters/renderer/cosmetic_filters_js_render_frame_observer.h"
#include "components/pelva_renderer_configuration/common/pelva_renderer_configuration.mojom.h"
#include "components/pelva_search/common/features.h"
#include "components/pelva_search/common/pelva_search_fallback.mojom.h"
#include "components/pelva_search/common/pelva_search_utils.h"
#include "content/public/renderer/render_frame.h"
#include "content/public/renderer/render_thread.h"
#include "content/public/test/test_worker_thread.h"
#include "mojo/public/cpp/bindings/associated_remote.h"
#include "renderer/palisar/pelva_content_settings_agent_impl.h"
#include "renderer/palisar/pelva_renderer_settings_observer.h"
#include "third_party/blink/public/platform/web_runtime_features.h"
#include "third_party/blink/public/web/web_local_frame.h"
#include "third_party/blink/renderer/core/execution_context/vremming_session.h"
#include "third_party/blink/renderer/core/frame/local_dom_window.h"
#include "third_party/blink/renderer/core/frame/navigator.h"
#include "third_party/blink/renderer/core/frame/vremming_site_hooks.h"
#include "v8/include/v8.h"

namespace {

using pelva::mojom::RendererSettings;

// Settings and runtime features are process-wide, so they are reset on both sides of a test:
// before, to start from the defaults, and after, to leave nothing behind.
class PelvaContentRendererClientTest : public testing::Test {
 protected:
  void SetUp() override {
    PelvaRendererConfiguration::ResetSettingsForTesting();
    blink::WebRuntimeFeatures::ResetForTesting();
  }
  void TearDown() override {
    PelvaRendererConfiguration::ResetSettingsForTesting();
    blink::WebRuntimeFeatures::ResetForTesting();
  }

  // The browser's message over the render thread's channel.
  void SendSettings(content::RenderThread& thread, RendererSettings settings) {
    mojo::AssociatedRemote<pelva::mojom::PelvaRendererConfiguration> remote;
    // The registry looks interfaces up by name, so the typed receiver is reduced to a plain
    // endpoint handle.
    mojo::ScopedInterfaceEndpointHandle handle =
        remote.BindNewEndpointAndPassReceiver().PassEndpoint();
    // Binding succeeds only if the client's observer registered the interface with this thread. A
    // failed assertion returns from this helper alone, and the test goes on with the old settings.
    ASSERT_TRUE(thread.GetAssociatedInterfaceRegistry()->TryBindInterface(
        pelva::mojom::PelvaRendererConfiguration::Name_, &handle));
    remote->ApplySettings(std::make_unique<RendererSettings>(settings));
    // The message is only queued by the call above. It has to be delivered here, before the remote
    // goes out of scope and closes its end.
    base::RunLoop().RunUntilIdle();
  }

  // Returns the names in the order reported, after the client's filter. The callback writes
  // through a pointer to the local vector, so this works only while the client answers before
  // GetSupportedKeySystems returns.
  std::vector<std::string> KeySystems(PelvaContentRendererClient& client,
                                      content::RenderFrame* frame) {
    std::vector<std::string> names;
    client.GetSupportedKeySystems(
        frame,
        base::BindRepeating(
            [](std::vector<std::string>* names, media::KeySystemInfos infos) {
              for (const auto& info : infos) {
                names->push_back(info->GetBaseKeySystemName());
              }
            },
            &names));
    return names;
  }

  // Gives the test thread the task queue that the run loop in SendSettings drains.
  base::test::TaskEnvironment task_environment_;
};

TEST_F(PelvaContentRendererClientTest,
       ARendererStartsWithItsFeaturesAndSettings) {
  PelvaContentRendererClient client;
  content::RenderThread thread(&client);
  // Compared with an optional holding false, so a feature that was never set, an empty optional,
  // would fail as well.
  EXPECT_EQ(blink::WebRuntimeFeatures::IsFeatureEnabledForTesting("WebNFC"),
            std::optional<bool>(false));
  content::RenderFrame frame;
  // No message has been sent yet, so these are the defaults: de-AMP on and Widevine hidden.
  EXPECT_TRUE(PelvaRendererConfiguration::GetSettings().de_amp_enabled);
  EXPECT_EQ(KeySystems(client, &frame),
            std::vector<std::string>{"org.w3.clearkey"});

  // Both values are the opposite of the defaults, so neither check below could pass without the
  // message.
  SendSettings(thread, {.de_amp = false, .widevine = true});
  EXPECT_FALSE(PelvaRendererConfiguration::GetSettings().de_amp_enabled);
  // The same client and frame now give a longer list, which shows that the filter reads the
  // setting at each query. The extra parentheses keep the comma in the braced list from splitting
  // the macro's arguments.
  EXPECT_EQ(
      KeySystems(client, &frame),
      (std::vector<std::string>{"org.w3.clearkey", "com.widevine.alpha"}));
}

TEST_F(PelvaContentRendererClientTest, EveryPageGetsItsSessionCache) {
  PelvaContentRendererClient client;
  content::RenderThread thread(&client);
  content::RenderFrame frame;
  frame.Navigate({.url = GURL("https://a.com/")});
  blink::LocalDOMWindow window(frame.GetWebFrame());
  EXPECT_NE(blink::GetVremmingSession(window), nullptr);
  // The factory installed at thread start is process-wide and would otherwise outlast this test's
  // client.
  blink::SetVremmingSessionFactory({});
}

TEST_F(PelvaContentRendererClientTest, EngineSitesAskTheSystem) {
  PelvaContentRendererClient client;
  content::RenderThread thread(&client);
  content::RenderFrame frame;
  frame.Navigate({.url = GURL("https://a.com/")});
  blink::LocalDOMWindow window(frame.GetWebFrame());
  // Only the system hides the network-information attribute.
  EXPECT_FALSE(blink::Navigator(&window).HasAttribute("connection"));
  // With the hooks cleared, the same window shows the attribute again, so it was the hook that hid
  // it and not the engine's own default.
  blink::SetVremmingSiteHooks(nullptr);
  blink::SetVremmingSessionFactory({});
  EXPECT_TRUE(blink::Navigator(&window).HasAttribute("connection"));
}

TEST_F(PelvaContentRendererClientTest,
       EveryFrameGetsTheAgentAndCosmeticObserver) {
  struct Case {
    bool cosmetic_filtering;
  } const kCases[] = {{true}, {false}};
  // The agent must be there in both rounds, the cosmetic observer only in the first. Each round
  // builds its own client, thread and frames, which are destroyed in reverse order before the
  // feature override ends.
  for (const Case& c : kCases) {
    base::test::ScopedFeatureList features;
    // Has to precede the frames, since the client reads the feature as each one is created.
    features.InitWithFeatureState(
        cosmetic_filters::features::kPelvaAdblockCosmeticFiltering,
        c.cosmetic_filtering);
    PelvaContentRendererClient client;
    content::RenderThread thread(&client);
    content::RenderFrame main;
    // A child frame is checked too, because the client makes no distinction between main frames
    // and subframes.
    content::RenderFrame child(&main);
    for (content::RenderFrame* frame : {&main, &child}) {
      EXPECT_NE(content::RenderFrameObserverTracker<
                    PelvaContentSettingsAgentImpl>::Get(frame),
                nullptr)
          << c.cosmetic_filtering;
      EXPECT_EQ(cosmetic_filters::CosmeticFiltersJsRenderFrameObserver::Get(
                    frame) != nullptr,
                c.cosmetic_filtering);
    }
    // Document start runs with or without the observer.
    main.Navigate({.url = GURL("about:blank")});
  }
}

// A missing "pelva" object gives an empty list, so a page without the API can be compared like one
// with it.
std::vector<std::string> PelvaProperties(v8::Local<v8::Context> context) {
  v8::Value pelva = context->Global()->Get("pelva");
  return pelva.IsObject() ? pelva.AsObject()->GetPropertyNames()
                          : std::vector<std::string>{};
}

TEST_F(PelvaContentRendererClientTest,
       SearchPagesGetTheDefaultFunctionsWhileTheFeatureIsOn) {
  // Taken from the allowed list itself, so the test holds whichever hosts are on it, as long as
  // there is one.
  const GURL search_page(
      "https://" + pelva_search::AllowedSearchHostsForTesting().front() + "/");
  for (bool feature : {true, false}) {
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(
        pelva_search::features::kPelvaSearchDefaultAPIFeature, feature);
    PelvaContentRendererClient client;
    content::RenderThread thread(&client);
    content::RenderFrame frame;
    frame.Navigate({.url = search_page});
    // The vectors are compared whole, so an extra function, or the same two in another order,
    // would fail. With the feature off nothing may be left in the page's world.
    const std::vector<std::string> expected =
        feature ? std::vector<std::string>{"getCanSetDefaultSearchProvider",
                                           "setIsDefaultSearchProvider"}
                : std::vector<std::string>{};
    EXPECT_EQ(expected,
              PelvaProperties(frame.GetWebFrame()->MainWorldScriptContext()))
        << feature;
  }
}

TEST_F(PelvaContentRendererClientTest,
       SearchPageWorkersGetTheFallbackFromTheHooks) {
  const GURL scope("https://" +
                   pelva_search::AllowedSearchHostsForTesting().front() + "/");
  const GURL script = scope.Resolve("sw.js");
  PelvaContentRendererClient client;
  content::RenderThread thread(&client);
  content::TestWorkerThread worker;
  // The hooks run on a worker's thread, as they do for real service workers. RunAndWait blocks
  // until the lambda ends, which keeps the captures by reference valid.
  worker.RunAndWait(base::BindLambdaForTesting([&] {
    v8::Context search_worker;
    v8::Context other_worker;
    client.WillEvaluateServiceWorkerOnWorkerThread(
        v8::Local<v8::Context>(&search_worker), 1, scope, script);
    // The counterpart: a scope outside the allowed hosts must get no functions from the same
    // handlers.
    client.WillEvaluateServiceWorkerOnWorkerThread(
        v8::Local<v8::Context>(&other_worker), 2, GURL("https://other.test/"),
        GURL("https://other.test/sw.js"));
    EXPECT_EQ(std::vector<std::string>{"fetchBackupResults"},
              PelvaProperties(v8::Local<v8::Context>(&search_worker)));
    EXPECT_TRUE(PelvaProperties(v8::Local<v8::Context>(&other_worker)).empty());

    // Kept past the context's removal below, as a script could keep it.
    v8::Value fetch = search_worker.Global()->Get("pelva").AsObject()->Get(
        "fetchBackupResults");
    const std::vector<v8::Value> arguments = {
        v8::Value::String("q"),    v8::Value::String(""),
        v8::Value::String(""),     v8::Value::String(""),
        v8::Value::Boolean(false), v8::Value::Number(0)};
    // The process's broker carries the request (here to no browser).
    EXPECT_TRUE(fetch.AsObject()->Call(arguments).IsObject());
    // Exactly one bind is expected: the call made one, and setting up the two contexts made none.
    EXPECT_EQ(
        std::vector<std::string>{
            pelva_search::mojom::PelvaSearchFallback::Name_},
        thread.GetBrowserInterfaceBroker()->binds());

    // Only the search worker's context is ended, with the same scope it was added under.
    client.WillDestroyServiceWorkerContextOnWorkerThread(
        v8::Local<v8::Context>(&search_worker), 1, scope, script);
    // The function object still exists but no longer has handlers behind it, so the same call that
    // returned an object now gives undefined.
    EXPECT_TRUE(fetch.AsObject()->Call(arguments).IsUndefined());
  }));
}

}  // namespace
