/*
 * These tests run the handlers on a real worker thread against a fake browser on the main thread.
 * The fixture adds a context as a worker's start would, calls its function on the worker thread,
 * then lets each thread in turn do its part before reading the promise. Script values are touched
 * only on the worker thread, and the fake's records only on the main one. RunAndWait blocks the
 * main thread, which is why its lambdas may capture locals by reference.
 */
#include "components/pelva_search/renderer/pelva_search_fallback_js_handlers.h"

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/memory/scoped_refptr.h"
#include "base/strings/string_number_conversions.h"
#include "base/task/sequenced_task_runner.h"
#include "base/test/bind.h"
#include "base/test/task_environment.h"
#include "components/pelva_search/common/pelva_search_fallback.mojom.h"
#include "components/pelva_search/common/pelva_search_utils.h"
#include "content/public/test/test_worker_thread.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "third_party/blink/public/common/thread_safe_browser_interface_broker_proxy.h"
#include "url/gurl.h"
#include "v8/include/v8-exception.h"
#include "v8/include/v8-isolate.h"
#include "v8/include/v8-promise.h"
#include "v8/include/v8.h"

namespace pelva_search {
namespace {

constexpr char kFetch[] = "fetchBackupResults";

// The scope has a path, as only its scheme and host should matter.
GURL SearchScope(const std::string& scheme = "https") {
  return GURL(scheme + "://" + AllowedSearchHostsForTesting().front() + "/sw/");
}

// The browser's end, on the main thread: records each fetch and answers
// with its query reversed.
class FakeBrowser : public mojom::PelvaSearchFallback {
 public:
  // Keeps the runner of the constructing thread, so the fake must be made on the main thread once
  // the task environment exists.
  FakeBrowser() : main_(base::SequencedTaskRunner::GetCurrentDefault()) {}

  // The binder runs on the asking worker thread; the host lives here.
  void Serve(blink::ThreadSafeBrowserInterfaceBrokerProxy* broker) {
    broker->SetBinderForTesting(
        mojom::PelvaSearchFallback::Name_,
        base::BindRepeating(
            [](scoped_refptr<base::SequencedTaskRunner> main,
               FakeBrowser* browser, mojo::internal::PipeEndpoint end) {
              // A receiver takes its calls on the thread where it is bound, so binding is posted
              // to the main thread. The unretained pointer holds because the fixture stops the
              // worker and drains these tasks before the fake goes.
              main->PostTask(
                  FROM_HERE,
                  base::BindOnce(&FakeBrowser::Bind, base::Unretained(browser),
                                 std::move(end)));
            },
            main_, base::Unretained(this)));
  }

  void FetchBackupResults(const std::string& query,
                          const std::string& language,
                          const std::string& country,
                          const std::string& geo,
                          bool safe_search,
                          int32_t page_index,
                          FetchBackupResultsCallback callback) override {
    // One line per fetch, with an empty field left between bars: "a b", "en", "us", "", false, -1
    // gives "a b|en|us||unsafe|-1".
    fetches.push_back(query + "|" + language + "|" + country + "|" + geo + "|" +
                      (safe_search ? "safe" : "unsafe") + "|" +
                      base::NumberToString(page_index));
    // Reversing ties the reply to its query: "abc" must come back as "cba", which a fixed text
    // could not show.
    std::move(callback).Run(std::string(query.rbegin(), query.rend()));
  }

  // Closed connections stay in the list with `open` false and add 0, so the count falls when a
  // handler goes.
  size_t open_connections() const {
    size_t open = 0;
    for (const auto& connection : connections_) {
      open += connection->open;
    }
    return open;
  }

  std::vector<std::string> fetches;

 private:
  // One pipe from a worker. All of them deliver to the same FakeBrowser, so `fetches` mixes the
  // calls of every worker in order of arrival.
  struct Connection {
    Connection(FakeBrowser* browser, mojo::internal::PipeEndpoint end)
        : receiver(browser,
                   mojo::PendingReceiver<mojom::PelvaSearchFallback>(
                       std::move(end))) {
      // The handler points into this object, which its unique_ptr keeps in place as the list
      // grows.
      receiver.set_disconnect_handler(
          base::BindOnce([](bool* open) { *open = false; }, &open));
    }
    mojo::Receiver<mojom::PelvaSearchFallback> receiver;
    bool open = true;
  };

  void Bind(mojo::internal::PipeEndpoint end) {
    connections_.push_back(std::make_unique<Connection>(this, std::move(end)));
  }

  const scoped_refptr<base::SequencedTaskRunner> main_;
  std::vector<std::unique_ptr<Connection>> connections_;
};

// What a call of the function gave: what it threw, or the state of its
// promise once the browser answered.
struct Outcome {
  // Empty when the call threw nothing.
  std::string thrown;
  std::string result;  // "(undefined)", "(pending)" or the promise's text.
};

class PelvaSearchFallbackJSHandlersTest : public testing::Test {
 protected:
  // The broker is set before any context is added, since a handler takes the broker when it is
  // made.
  PelvaSearchFallbackJSHandlersTest() {
    handlers_.SetBrowserInterfaceBroker(broker_.get());
    browser_.Serve(broker_.get());
  }
  ~PelvaSearchFallbackJSHandlersTest() override {
    // Stopping the worker first ends its handlers on their own thread. The main thread then runs
    // the binds and disconnects still queued, which use `browser_`, while that is still alive.
    worker_.Stop();
    env_.RunUntilIdle();
  }

  // A service worker's context on the worker thread, told to the holder as
  // the renderer client's hook does.
  v8::Context* AddWorker(const GURL& scope) {
    v8::Context* context = nullptr;
    worker_.RunAndWait(base::BindLambdaForTesting([&] {
      contexts_.push_back(std::make_unique<v8::Context>());
      context = contexts_.back().get();
      // The handle wraps a plain pointer; `contexts_` owns the context, so the returned pointer is
      // good until that list is cleared.
      handlers_.AddForContext(v8::Local<v8::Context>(context), scope);
    }));
    return context;
  }
  // Only tells the holder. The context itself stays in `contexts_`, so a test can still call the
  // function afterwards.
  void RemoveWorker(v8::Context* context, const GURL& scope) {
    worker_.RunAndWait(base::BindLambdaForTesting([&] {
      handlers_.RemoveForContext(v8::Local<v8::Context>(context), scope);
    }));
  }
  // A "pelva" that is absent or not an object gives an empty list, the same as nothing installed.
  std::vector<std::string> Pelva(v8::Context* context) {
    std::vector<std::string> names;
    worker_.RunAndWait(base::BindLambdaForTesting([&] {
      v8::Value pelva = context->Global()->Get("pelva");
      if (pelva.IsObject()) {
        names = pelva.AsObject()->GetPropertyNames();
      }
    }));
    return names;
  }

  // Calls the worker's "fetchBackupResults" on its thread, then lets the
  // browser answer.
  Outcome Fetch(v8::Context* context, std::vector<v8::Value> arguments) {
    Outcome outcome;
    // Outlives both lambdas, so that the later one can read how the promise settled.
    v8::Value promise;
    worker_.RunAndWait(base::BindLambdaForTesting([&] {
      // Catches the TypeError the page would see, so that its message can be compared.
      v8::TryCatch try_catch(v8::Isolate::GetCurrent());
      v8::Value function =
          context->Global()->Get("pelva").AsObject()->Get(kFetch);
      promise = function.AsObject()->Call(arguments);
      outcome.thrown = try_catch.Message();
    }));
    // The main thread binds the pipe and answers; only then does the worker have a reply to take
    // in, which Flush lets it do. Reading the promise before both steps could find it still
    // pending.
    env_.RunUntilIdle();
    worker_.Flush();
    worker_.RunAndWait(base::BindLambdaForTesting([&] {
      // A call that threw and one that returned undefined both end here; `thrown` tells them
      // apart.
      if (!promise.IsObject()) {
        outcome.result = "(undefined)";
      } else if (v8::Promise::Cast(promise)->State() !=
                 v8::Promise::kFulfilled) {
        outcome.result = "(pending)";
      } else {
        outcome.result = v8::Promise::Cast(promise)->Result().StringValue();
      }
      // Lets go of the promise on the worker thread, where it was made, not on the main thread as
      // this method returns.
      promise = v8::Value();
    }));
    return outcome;
  }
  void ClearContexts() {
    worker_.RunAndWait(base::BindLambdaForTesting([&] { contexts_.clear(); }));
  }

  // Comes first because `browser_` asks for the current task runner as it is made.
  base::test::TaskEnvironment env_;
  const scoped_refptr<blink::ThreadSafeBrowserInterfaceBrokerProxy> broker_ =
      base::MakeRefCounted<blink::ThreadSafeBrowserInterfaceBrokerProxy>();
  FakeBrowser browser_;
  PelvaSearchFallbackJSHandlers handlers_;
  // Made on the worker thread; dropped there, or after it stopped.
  std::vector<std::unique_ptr<v8::Context>> contexts_;
  content::TestWorkerThread worker_;
};

// Both ends of the host list are tried, the last with port 444 to show that ports do not count.
// Plain http, another host and an empty URL get nothing.
TEST_F(PelvaSearchFallbackJSHandlersTest, OnlyWorkersOfTheSearchHostsGetIt) {
  struct Case {
    GURL scope;
    bool installed;
  } const kCases[] = {
      {SearchScope(), true},
      {GURL("https://" + AllowedSearchHostsForTesting().back() + ":444/"),
       true},
      {SearchScope("http"), false},
      {GURL("https://other.test/sw/"), false},
      {GURL(), false},
  };
  for (const Case& c : kCases) {
    v8::Context* context = AddWorker(c.scope);
    EXPECT_EQ(c.installed ? std::vector<std::string>{kFetch}
                          : std::vector<std::string>{},
              Pelva(context))
        << c.scope;
    // For a refused scope this finds nothing to remove, so it also checks that an unmatched
    // removal does no harm.
    RemoveWorker(context, c.scope);
  }
  ClearContexts();
}

TEST_F(PelvaSearchFallbackJSHandlersTest,
       ArgumentsConvertBeforeAnythingIsSent) {
  // Indexes in the messages count from zero: the language is 1 and the page index is 5.
  const std::string kConversion =
      "TypeError: Error processing argument at index ";
  auto text = [](const char* value) { return v8::Value::String(value); };
  struct Case {
    std::vector<v8::Value> arguments;
    Outcome outcome;
    // The record expected from FakeBrowser. The string "no" as safe search is sent as "safe",
    // since a non-empty string is truthy, while a number is not taken for a string.
    std::string sent;  // Empty: nothing.
  } const kCases[] = {
      {{text("a b"), text("en"), text("us"), text(""),
        v8::Value::Boolean(false), v8::Value::Number(-1)},
       {"", "b a"},
       "a b|en|us||unsafe|-1"},
      // Extra arguments are ignored.
      {{text("q"), text(""), text(""), text("geo"), text("no"),
        v8::Value::Number(2), text("extra")},
       {"", "q"},
       "q|||geo|safe|2"},
      {{text("q"), text(""), text(""), text(""), v8::Value::Boolean(true)},
       {"TypeError: Insufficient number of arguments.", "(undefined)"},
       ""},
      {{text("q"), text(""), text(""), text(""), v8::Value::Boolean(true),
        v8::Value::Number(1.5)},
       {kConversion + "5, conversion failure from 1.5", "(undefined)"},
       ""},
      {{text("q"), v8::Value::Number(7), text(""), text(""),
        v8::Value::Boolean(true), v8::Value::Number(0)},
       {kConversion + "1, conversion failure from 7", "(undefined)"},
       ""},
  };
  // One context serves all the cases, so a failed conversion must also leave the function usable
  // for the next call.
  v8::Context* context = AddWorker(SearchScope());
  for (const Case& c : kCases) {
    // Emptied for each case, so a failing one must show no fetch at all.
    browser_.fetches.clear();
    Outcome outcome = Fetch(context, c.arguments);
    EXPECT_EQ(c.outcome.thrown, outcome.thrown) << c.sent;
    EXPECT_EQ(c.outcome.result, outcome.result) << c.sent;
    EXPECT_EQ(c.sent.empty() ? std::vector<std::string>{}
                             : std::vector<std::string>{c.sent},
              browser_.fetches)
        << c.sent;
  }
  // One connection served every fetch.
  EXPECT_EQ(1u, browser_.open_connections());
  ClearContexts();
}

TEST_F(PelvaSearchFallbackJSHandlersTest, RemovingAContextKeepsTheOthers) {
  const std::vector<v8::Value> kArguments = {
      v8::Value::String("abc"),  v8::Value::String(""),
      v8::Value::String(""),     v8::Value::String(""),
      v8::Value::Boolean(false), v8::Value::Number(0)};
  // Three handlers in one thread's list; taking out the middle one shows that neither neighbour is
  // lost.
  v8::Context* first = AddWorker(SearchScope());
  v8::Context* second = AddWorker(SearchScope());
  v8::Context* third = AddWorker(SearchScope());
  RemoveWorker(second, SearchScope());
  // Another scope's removal does not touch them.
  RemoveWorker(first, GURL("https://other.test/"));
  EXPECT_EQ("cba", Fetch(first, kArguments).result);
  // The function is still on the second context's "pelva", but its handler is gone.
  EXPECT_EQ("(undefined)", Fetch(second, kArguments).result);
  EXPECT_EQ("cba", Fetch(third, kArguments).result);
  // Each handler has its own connection: the first and third opened one each, the second none.
  EXPECT_EQ(2u, browser_.open_connections());
  ClearContexts();
}

TEST_F(PelvaSearchFallbackJSHandlersTest, AStoppingWorkerThreadDropsItsList) {
  // The fetch opens a connection, as a handler that was never called would have none to lose.
  v8::Context* context = AddWorker(SearchScope());
  EXPECT_EQ("q",
            Fetch(context, {v8::Value::String("q"), v8::Value::String(""),
                            v8::Value::String(""), v8::Value::String(""),
                            v8::Value::Boolean(false), v8::Value::Number(0)})
                .result);
  EXPECT_EQ(1u, browser_.open_connections());
  worker_.Stop();
  // The closing of the pipe is heard on the main thread, so its tasks must run before the count is
  // read.
  env_.RunUntilIdle();
  // Its handlers went, and their connections with them.
  EXPECT_EQ(0u, browser_.open_connections());
}

TEST_F(PelvaSearchFallbackJSHandlersTest, NoBrokerGivesUndefined) {
  PelvaSearchFallbackJSHandlers without_broker;
  v8::Context* context = nullptr;
  worker_.RunAndWait(base::BindLambdaForTesting([&] {
    contexts_.push_back(std::make_unique<v8::Context>());
    context = contexts_.back().get();
    // Called directly, because AddWorker uses the fixture's holder, which has a broker.
    without_broker.AddForContext(v8::Local<v8::Context>(context),
                                 SearchScope());
  }));
  // The function is installed all the same, and valid arguments reach the connection step, which
  // fails without throwing.
  EXPECT_EQ("(undefined)",
            Fetch(context, {v8::Value::String("q"), v8::Value::String(""),
                            v8::Value::String(""), v8::Value::String(""),
                            v8::Value::Boolean(false), v8::Value::Number(0)})
                .result);
  EXPECT_TRUE(browser_.fetches.empty());
  ClearContexts();
}

}  // namespace
}  // namespace pelva_search
