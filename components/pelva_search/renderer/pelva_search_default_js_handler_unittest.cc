/*
 * These tests run the real frame observer on a test frame, with FakeBrowser at the browser's end
 * of the pipe. A test observes a frame, navigates it, calls a function on the main world's
 * "pelva", and compares what the page got with what FakeBrowser recorded. Observers must exist
 * before Navigate, since the functions are put in as the context is made. Calls and replies travel
 * as tasks, so a test runs the environment until idle before it looks at either end.
 */
#include "components/pelva_search/renderer/pelva_search_default_js_handler.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "components/pelva_search/common/pelva_search_default.mojom.h"
#include "components/pelva_search/common/pelva_search_utils.h"
#include "components/pelva_search/renderer/pelva_search_render_frame_observer.h"
#include "content/public/renderer/render_frame.h"
#include "content/public/renderer/render_frame_observer.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "third_party/blink/public/mojom/devtools/console_message.mojom.h"
#include "third_party/blink/public/web/web_local_frame.h"
#include "url/gurl.h"
#include "v8/include/v8-promise.h"
#include "v8/include/v8.h"

namespace pelva_search {
namespace {

constexpr char kGet[] = "getCanSetDefaultSearchProvider";
constexpr char kSet[] = "setIsDefaultSearchProvider";
constexpr int32_t kIsolatedWorld = 5;

// Tests use indexes 0 and 1, so the allowed list needs at least two hosts; at() stops a test that
// asks beyond the end.
std::string SearchHost(size_t index) {
  return AllowedSearchHostsForTesting().at(index);
}
// The scheme can be changed alone, so SearchPage(0, "http") differs from the allowed page in
// nothing else.
GURL SearchPage(size_t index, const std::string& scheme = "https") {
  return GURL(scheme + "://" + SearchHost(index) + "/");
}

// The browser's end: one host per connection, made for the host of the
// frame's document at the bind, as the browser takes its committed URL.
// It lets only pages of `allowed_host` set their engine.
class FakeBrowser {
 public:
  // One end of one connection. The host name is fixed when it is made, so a connection kept across
  // a navigation would go on answering for the old page.
  class Host : public mojom::PelvaSearchDefault {
   public:
    Host(FakeBrowser* browser,
         std::string host,
         mojo::PendingReceiver<mojom::PelvaSearchDefault> receiver)
        : browser_(browser), host_(std::move(host)), receiver_(this) {
      receiver_.Bind(std::move(receiver));
      // The handler writes through a pointer into this object. That holds because each Host sits
      // in its own unique_ptr and does not move when the vector grows.
      receiver_.set_disconnect_handler(
          base::BindOnce([](bool* open) { *open = false; }, &open_));
    }
    // The reply runs at once. With `allowed_host` left empty, a page with a host name gets false.
    void GetCanSetDefaultSearchProvider(
        GetCanSetDefaultSearchProviderCallback callback) override {
      // The host goes into the record, so a test can tell which document's connection carried the
      // call as well as the order of calls.
      browser_->calls.push_back("get " + host_);
      std::move(callback).Run(host_ == browser_->allowed_host);
    }
    void SetIsDefaultSearchProvider() override {
      browser_->calls.push_back("set " + host_);
    }
    bool open() const { return open_; }

   private:
    FakeBrowser* const browser_;
    const std::string host_;
    bool open_ = true;
    // Declared after `open_` and so destroyed before it: the disconnect handler cannot outlive the
    // flag it writes.
    mojo::Receiver<mojom::PelvaSearchDefault> receiver_;
  };

  // Routes the frame's requests for this interface to new Host objects. The binder keeps plain
  // pointers to this object and the frame; the fixture's `browser_` outlives the frames, which are
  // locals of the tests.
  void Serve(content::RenderFrame* frame) {
    frame->GetBrowserInterfaceBroker().SetPipeBinderForTesting(
        mojom::PelvaSearchDefault::Name_,
        base::BindRepeating(
            [](FakeBrowser* browser, content::RenderFrame* frame,
               mojo::internal::PipeEndpoint end) {
              // The document's host is read as the pipe is bound, not when Serve is called, so one
              // Serve covers each later navigation of the frame.
              browser->hosts.push_back(std::make_unique<Host>(
                  browser, frame->GetWebFrame()->document_url().host(),
                  mojo::PendingReceiver<mojom::PelvaSearchDefault>(
                      std::move(end))));
            },
            this, frame));
  }

  std::string allowed_host;
  std::vector<std::string> calls;
  // Closed connections stay in the list with open() false, so an index is the order of connecting:
  // hosts[0] is the first page's.
  std::vector<std::unique_ptr<Host>> hosts;
};

// Puts `value` as the global "pelva" of each main-world context, as another
// part of the renderer might before the search functions join.
class PelvaSetter : public content::RenderFrameObserver {
 public:
  // Must be made before the search observer, as observers hear of a new context in the order they
  // were made.
  PelvaSetter(content::RenderFrame* frame, v8::Value value)
      : content::RenderFrameObserver(frame), value_(std::move(value)) {}
  void DidCreateScriptContext(v8::Local<v8::Context> context,
                              int32_t world_id) override {
    if (world_id == 0) {
      context->Global()->Set("pelva", value_);
    }
  }
  // The observer lives on the test's stack, so it must not delete itself when the frame goes.
  void OnDestruct() override {}

 private:
  v8::Value value_;
};

// The marker for a missing context keeps it apart from the empty list, which means that nothing
// was installed; otherwise a frame without a context would pass the negative cases.
std::vector<std::string> PelvaProperties(v8::Local<v8::Context> context) {
  if (context.IsEmpty()) {
    return {"(no context)"};
  }
  v8::Value pelva = context->Global()->Get("pelva");
  return pelva.IsObject() ? pelva.AsObject()->GetPropertyNames()
                          : std::vector<std::string>{};
}

// What the main world's "pelva" holds as its context is made, before the
// page's first script; heard after the observers made before it.
class PelvaAtCreation : public content::RenderFrameObserver {
 public:
  explicit PelvaAtCreation(content::RenderFrame* frame)
      : content::RenderFrameObserver(frame) {}
  void DidCreateScriptContext(v8::Local<v8::Context> context,
                              int32_t world_id) override {
    if (world_id == 0) {
      // A copy of the names as they are at this moment; later changes to the object do not show in
      // it.
      properties = PelvaProperties(context);
    }
  }
  void OnDestruct() override {}

  std::vector<std::string> properties;
};

// Works only on a context whose "pelva" is already an object. The argument is surplus, since
// neither function takes one.
v8::Value Call(v8::Local<v8::Context> context, const char* name) {
  v8::Value function = context->Global()->Get("pelva").AsObject()->Get(name);
  EXPECT_TRUE(function.IsFunction()) << name;
  return function.AsObject()->Call({v8::Value::Number(1)});
}

class PelvaSearchDefaultJSHandlerTest : public testing::Test {
 protected:
  // Observes `frame` as the renderer client does; it owns itself.
  void Observe(content::RenderFrame* frame) {
    // The binder goes in first, so it is there whenever the handler connects.
    browser_.Serve(frame);
    new PelvaSearchRenderFrameObserver(frame, /*world_id=*/0);
  }
  // What the page's "getCanSetDefaultSearchProvider" promise settles with.
  std::string Ask(content::RenderFrame* frame) {
    v8::Value promise =
        Call(frame->GetWebFrame()->MainWorldScriptContext(), kGet);
    // Told apart from a pending promise, so a call that gave undefined does not look like an
    // unanswered one.
    if (!promise.IsObject() || !promise.AsObject()->IsPromise()) {
      return "(no promise)";
    }
    // The request, the fake's reply and the settling of the promise all happen in tasks run here.
    env_.RunUntilIdle();
    const v8::Promise* settled = v8::Promise::Cast(promise);
    // Any state but fulfilled reads as pending, a rejection included.
    if (settled->State() != v8::Promise::kFulfilled) {
      return "(pending)";
    }
    return settled->Result().BooleanValue() ? "true" : "false";
  }

  base::test::TaskEnvironment env_;
  FakeBrowser browser_;
};

// The refused cases each depart from an allowed page in one respect: scheme, host, subdomain,
// subframe or world. The port is not part of the rule, so 8443 on an allowed host still gets the
// functions.
TEST_F(PelvaSearchDefaultJSHandlerTest, OnlyTheMainWorldOfASearchPageGetsThem) {
  enum class Where { kMainFrame, kSubframeOfOtherPage, kIsolatedWorld };
  struct Case {
    GURL url;
    Where where;
    bool installed;
  } const kCases[] = {
      {SearchPage(0), Where::kMainFrame, true},
      {GURL("https://" + SearchHost(0) + ":8443/q?x=1"), Where::kMainFrame,
       true},
      {SearchPage(0, "http"), Where::kMainFrame, false},
      {GURL("https://other.test/"), Where::kMainFrame, false},
      {GURL("https://sub." + SearchHost(0) + "/"), Where::kMainFrame, false},
      {SearchPage(0), Where::kSubframeOfOtherPage, false},
      {SearchPage(0), Where::kIsolatedWorld, false},
  };
  for (const Case& c : kCases) {
    // New frames for each case, so no context or observer of an earlier case can affect the
    // result.
    content::RenderFrame main_frame;
    content::RenderFrame child(&main_frame);
    content::RenderFrame* frame =
        c.where == Where::kSubframeOfOtherPage ? &child : &main_frame;
    Observe(frame);
    // The parent goes to a page off the search hosts first; the child then loads an allowed URL
    // and must still get nothing.
    if (c.where == Where::kSubframeOfOtherPage) {
      main_frame.Navigate({.url = GURL("https://other.test/")});
    }
    frame->Navigate({.url = c.url});
    // The isolated world's context is made on request here, after the page has loaded, and the
    // observer must pass it over.
    v8::Local<v8::Context> context =
        c.where == Where::kIsolatedWorld
            ? frame->GetWebFrame()->EnsureScriptContext(kIsolatedWorld)
            : frame->GetWebFrame()->MainWorldScriptContext();
    // The comparison covers order too: the getter is installed before the setter.
    const std::vector<std::string> expected =
        c.installed ? std::vector<std::string>{kGet, kSet}
                    : std::vector<std::string>{};
    EXPECT_EQ(expected, PelvaProperties(context)) << c.url;
  }
}

// An existing object keeps its own "ads" ahead of the two new names; a number or a string cannot
// hold functions and gives way to a new object.
TEST_F(PelvaSearchDefaultJSHandlerTest,
       TheFunctionsArePutAtCreationJoiningAnObjectOrReplacingAnyOther) {
  struct Case {
    const char* what;
    v8::Value pelva;
    std::vector<std::string> properties;
  } const kCases[] = {
      {"an object",
       v8::Value::FromObject(v8::Object::New()),
       {"ads", kGet, kSet}},
      {"a number", v8::Value::Number(3), {kGet, kSet}},
      {"a string", v8::Value::String("pelva"), {kGet, kSet}},
  };
  for (const Case& c : kCases) {
    if (c.pelva.IsObject()) {
      c.pelva.AsObject()->Set("ads", v8::Value::Boolean(true));
    }
    content::RenderFrame frame;
    // Heard before the search observer, as an earlier-made observer is.
    PelvaSetter setter(&frame, c.pelva);
    Observe(&frame);
    PelvaAtCreation at_creation(&frame);
    frame.Navigate({.url = SearchPage(0)});
    // Checked twice: as the context is made, which shows the functions are there before the page's
    // first script, and again after the load, which shows nothing changed them.
    EXPECT_EQ(c.properties, at_creation.properties) << c.what;
    EXPECT_EQ(c.properties,
              PelvaProperties(frame.GetWebFrame()->MainWorldScriptContext()))
        << c.what;
  }
}

TEST_F(PelvaSearchDefaultJSHandlerTest, ASetNeedsAGestureInTheFrame) {
  for (bool gesture : {false, true}) {
    content::RenderFrame frame;
    Observe(&frame);
    frame.Navigate({.url = SearchPage(0)});
    frame.GetWebFrame()->SetTransientUserActivationForTesting(gesture);
    // The call gives undefined with or without a gesture, so the page cannot tell from it whether
    // the request went out.
    EXPECT_TRUE(Call(frame.GetWebFrame()->MainWorldScriptContext(), kSet)
                    .IsUndefined());
    env_.RunUntilIdle();
    // With the gesture exactly one "set" reaches the browser; without it nothing is sent.
    // `allowed_host` is empty here and plays no part in the record.
    EXPECT_EQ(gesture ? std::vector<std::string>{"set " + SearchHost(0)}
                      : std::vector<std::string>{},
              browser_.calls)
        << gesture;
    // Looking did not use the gesture up.
    EXPECT_EQ(gesture, frame.GetWebFrame()->HasTransientUserActivation());
    if (gesture) {
      EXPECT_TRUE(frame.console_messages().empty());
    } else {
      // A refusal tells the developer once, as a warning; a permitted call leaves the console
      // empty.
      ASSERT_EQ(1u, frame.console_messages().size());
      EXPECT_EQ(blink::mojom::ConsoleMessageLevel::kWarning,
                frame.console_messages()[0].level);
      EXPECT_EQ(
          "setIsDefaultSearchProvider: API can only be initiated by a user "
          "gesture.",
          frame.console_messages()[0].text);
    }
    // `browser_` is shared by both rounds, so its record is emptied to let each be compared alone.
    browser_.calls.clear();
  }
}

TEST_F(PelvaSearchDefaultJSHandlerTest, EachAllowedPageAsksWithItsOwnHost) {
  // Only the second host is allowed, so the answer shows which connection gave it: false means
  // host 0, true means host 1.
  browser_.allowed_host = SearchHost(1);
  content::RenderFrame frame;
  Observe(&frame);
  frame.Navigate({.url = SearchPage(0)});
  EXPECT_EQ("false", Ask(&frame));

  // The same frame moves on. Had the first connection been kept, host 0 would answer again and the
  // result would be "false".
  frame.Navigate({.url = SearchPage(1)});
  EXPECT_EQ("true", Ask(&frame));
  // The first page's connection, and with it its browser host, is gone.
  ASSERT_EQ(2u, browser_.hosts.size());
  EXPECT_FALSE(browser_.hosts[0]->open());
  EXPECT_TRUE(browser_.hosts[1]->open());

  // A page of another host keeps the functions of no page.
  frame.Navigate({.url = GURL("https://other.test/")});
  EXPECT_TRUE(
      PelvaProperties(frame.GetWebFrame()->MainWorldScriptContext()).empty());
  // Two questions and two records: the last navigation asked the browser nothing.
  EXPECT_EQ((std::vector<std::string>{"get " + SearchHost(0),
                                      "get " + SearchHost(1)}),
            browser_.calls);
}

TEST_F(PelvaSearchDefaultJSHandlerTest, AnAnswerThatNeverComesLeavesItPending) {
  content::RenderFrame frame;
  new PelvaSearchRenderFrameObserver(&frame, /*world_id=*/0);
  // No browser binder: the pipe closes unanswered.
  frame.Navigate({.url = SearchPage(0)});
  // The lost reply does not become a "false" for the page; the promise is simply not fulfilled.
  EXPECT_EQ("(pending)", Ask(&frame));
}

}  // namespace
}  // namespace pelva_search
