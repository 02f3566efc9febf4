/*
 * Scripts callback lists to check how a request stage is skipped, run in order, paused, resumed
 * and finished. A typical test moves its lists into a handler, starts a stage with a record from
 * Ctx and a completion from Record, drains the posted tasks and then looks at what the Completion
 * saw. The scripted callbacks hold raw pointers to test locals or fixture members, so those must
 * live as long as a task or continuation can still reach them. The last test runs the handler's
 * own lists instead.
 */
#include "browser/net/pelva_request_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "components/static_redirect_helper/static_redirect_settings.h"
#include "net/base/net_errors.h"
#include "net/http/http_request_headers.h"
#include "net/http/http_response_headers.h"
#include "net/http/http_util.h"
#include "url/gurl.h"

namespace pelva {
namespace {

// What a stage's completion saw: nothing yet, or its result.
struct Completion {
  // Optional because net::OK is 0: unset means the completion never ran, 0 means it ran with
  // success.
  std::optional<int> rv;
  int runs = 0;
};

// Binds a raw pointer, so `completion` must outlive the returned callback's last possible run.
// Dropping the callback unrun leaves the struct untouched.
net::CompletionOnceCallback Record(Completion* completion) {
  return base::BindOnce(
      [](Completion* c, int rv) {
        c->rv = rv;
        ++c->runs;
      },
      completion);
}

// Fills the record by hand, so the other fields keep their defaults: Palisar up, not blocked, no
// tab origin. The handler keys completions by `id`, so two requests in flight on one handler need
// different ids.
std::shared_ptr<PelvaRequestInfo> Ctx(const std::string& url,
                                      uint64_t id = 1) {
  auto ctx = std::make_shared<PelvaRequestInfo>();
  ctx->request_url = GURL(url);
  ctx->request_identifier = id;
  return ctx;
}

// A before-URL-request callback that logs its run and answers `rv`.
OnBeforeURLRequestCallback Answer(std::vector<int>* log, int tag, int rv) {
  // The three bound arguments come first, leaving `next_callback` and the record as the callback's
  // own parameters. Both are ignored, so an `rv` of ERR_IO_PENDING would leave the stage paused
  // for good.
  return base::BindRepeating(
      [](std::vector<int>* log, int tag, int rv, const ResponseCallback&,
         std::shared_ptr<PelvaRequestInfo>) {
        log->push_back(tag);
        return rv;
      },
      log, tag, rv);
}

class PelvaRequestHandlerTest : public testing::Test {
 protected:
  // Completions are posted, so a task loop must exist before a stage starts. As a base-class
  // member it is ready before a derived fixture's constructor runs.
  base::test::TaskEnvironment task_environment_;
};

TEST_F(PelvaRequestHandlerTest, SkippedStagesAnswerZeroAndNeverComplete) {
  std::vector<int> log;
  PelvaRequestHandler::CallbackLists lists;
  lists.before_url_request.push_back(Answer(&log, 1, net::OK));
  lists.before_start_transaction.push_back(base::BindRepeating(
      [](std::vector<int>* log, net::HttpRequestHeaders*,
         const ResponseCallback&, std::shared_ptr<PelvaRequestInfo>) {
        log->push_back(2);
        return 0;
      },
      &log));
  PelvaRequestHandler handler(std::move(lists));
  PelvaRequestHandler empty(PelvaRequestHandler::CallbackLists{});

  struct Case {
    const char* url;
    PelvaRequestHandler* handler;
    int stage;  // 0 before URL request, 1 before start, 2 headers received
    int expected_rv;
    std::optional<int> expected_completion;
  } const kCases[] = {
      {"https://a.com/", &empty, 0, 0, std::nullopt},
      {"https://a.com/", &empty, 1, 0, std::nullopt},
      {"https://a.com/", &empty, 2, 0, std::nullopt},
      {"chrome://settings/", &handler, 0, 0, std::nullopt},
      {"chrome-extension://abc/x.js", &handler, 1, 0, std::nullopt},
      // Internal pages always take the asynchronous path here.
      {"chrome://settings/", &empty, 2, -1, 0},
      {"chrome-extension://abc/x.js", &empty, 2, 0, std::nullopt},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.url << " stage " << c.stage);
    Completion completion;
    net::HttpRequestHeaders headers;
    GURL new_url;
    scoped_refptr<net::HttpResponseHeaders> override_headers;
    auto ctx = Ctx(c.url);
    int rv = 0;
    if (c.stage == 0) {
      rv = c.handler->OnBeforeURLRequest(ctx, Record(&completion), &new_url);
    } else if (c.stage == 1) {
      rv = c.handler->OnBeforeStartTransaction(ctx, Record(&completion),
                                               &headers);
    } else {
      rv = c.handler->OnHeadersReceived(ctx, Record(&completion), nullptr,
                                        &override_headers, &new_url);
    }
    EXPECT_EQ(rv, c.expected_rv);
    // Draining first gives the nullopt rows their meaning: a wrongly posted completion would have
    // run by now, while `completion` is still in scope.
    base::RunLoop().RunUntilIdle();
    EXPECT_EQ(completion.rv, c.expected_completion);
  }
  EXPECT_TRUE(log.empty());
}

// Each callback logs its index. For {0, -20, 0}, callback 0 answers 0, callback 1 answers -20
// (ERR_BLOCKED_BY_CLIENT) and callback 2 never runs, so the log is {0, 1} and the completion gets
// -20.
TEST_F(PelvaRequestHandlerTest, ListRunsInOrderAndCompletesOnALaterTask) {
  struct Case {
    const char* name;
    std::vector<int> answers;
    std::vector<int> expected_log;
    int expected_rv;
  } const kCases[] = {
      {"all continue", {0, 0, 0}, {0, 1, 2}, net::OK},
      {"blocked stops the list", {0, -20, 0}, {0, 1}, net::ERR_BLOCKED_BY_CLIENT},
      {"other error stops the list", {-3, 0}, {0}, net::ERR_ABORTED},
  };
  for (const Case& c : kCases) {
    std::vector<int> log;
    PelvaRequestHandler::CallbackLists lists;
    for (size_t i = 0; i < c.answers.size(); ++i) {
      lists.before_url_request.push_back(
          Answer(&log, static_cast<int>(i), c.answers[i]));
    }
    PelvaRequestHandler handler(std::move(lists));
    Completion completion;
    GURL new_url;
    // The record is a temporary and the test keeps no reference, so the stage has to hold its own
    // until it finishes.
    EXPECT_EQ(handler.OnBeforeURLRequest(Ctx("https://a.com/"),
                                         Record(&completion), &new_url),
              net::ERR_IO_PENDING)
        << c.name;
    EXPECT_FALSE(completion.rv) << c.name << ": ran inline";
    base::RunLoop().RunUntilIdle();
    EXPECT_EQ(log, c.expected_log) << c.name;
    EXPECT_EQ(completion.rv, c.expected_rv) << c.name;
    EXPECT_EQ(completion.runs, 1) << c.name;
  }
}

// The callback answers 0 in each row, so the result comes from what it wrote into the record. An
// ad block with mock data ends in OK, the same block without it ends in ERR_BLOCKED_BY_CLIENT, and
// kOtherBlocked ends in that error with or without mock data.
TEST_F(PelvaRequestHandlerTest, VerdictAndNewUrlAtTheEndOfTheFirstStage) {
  struct Case {
    BlockedBy blocked_by;
    const char* mock_data_url;
    const char* new_url_spec;
    int expected_rv;
    const char* expected_new_url;
  } const kCases[] = {
      {BlockedBy::kNotBlocked, "", "", net::OK, ""},
      {BlockedBy::kNotBlocked, "data:,x", "", net::OK, ""},
      {BlockedBy::kAdBlocked, "data:,x", "", net::OK, ""},
      {BlockedBy::kAdBlocked, "", "", net::ERR_BLOCKED_BY_CLIENT, ""},
      {BlockedBy::kOtherBlocked, "data:,x", "", net::ERR_BLOCKED_BY_CLIENT,
       ""},
      {BlockedBy::kOtherBlocked, "", "", net::ERR_BLOCKED_BY_CLIENT, ""},
      // A new URL equal to the request's own is no redirect.
      {BlockedBy::kNotBlocked, "", "https://a.com/x?fbclid=1", net::OK, ""},
      {BlockedBy::kNotBlocked, "", "https://a.com/x", net::OK,
       "https://a.com/x"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << "blocked_by " << static_cast<int>(c.blocked_by)
                 << " mock '" << c.mock_data_url << "' new '"
                 << c.new_url_spec << "'");
    PelvaRequestHandler::CallbackLists lists;
    lists.before_url_request.push_back(base::BindRepeating(
        [](const Case* c, const ResponseCallback&,
           std::shared_ptr<PelvaRequestInfo> ctx) {
          ctx->blocked_by = c->blocked_by;
          ctx->mock_data_url = c->mock_data_url;
          ctx->new_url_spec = c->new_url_spec;
          return 0;
        },
        &c));
    PelvaRequestHandler handler(std::move(lists));
    Completion completion;
    GURL new_url;
    handler.OnBeforeURLRequest(Ctx("https://a.com/x?fbclid=1"),
                               Record(&completion), &new_url);
    base::RunLoop().RunUntilIdle();
    EXPECT_EQ(completion.rv, c.expected_rv);
    // GURL("") is empty, so the rows without a redirect require `new_url` to stay untouched.
    EXPECT_EQ(new_url, GURL(c.expected_new_url));
  }
}

// A callback that pends and keeps its continuation for the test to run.
struct Pending {
  // A repeating callback, which lets a test run it again after the request or the handler has
  // gone.
  ResponseCallback next;
  // Lets a test write `pending_error` before resuming, and keeps the record alive past the stage.
  std::shared_ptr<PelvaRequestInfo> ctx;
};

// The first callback parks its continuation in `pending`; the second logs 1. An empty log
// therefore means the list is still paused or was ended, and {1} means it went on past the first
// callback.
PelvaRequestHandler::CallbackLists PendingThenLogged(Pending* pending,
                                                     std::vector<int>* log) {
  PelvaRequestHandler::CallbackLists lists;
  lists.before_url_request.push_back(base::BindRepeating(
      [](Pending* pending, const ResponseCallback& next,
         std::shared_ptr<PelvaRequestInfo> ctx) {
        pending->next = next;
        pending->ctx = ctx;
        return int{net::ERR_IO_PENDING};
      },
      pending));
  lists.before_url_request.push_back(Answer(log, 1, net::OK));
  return lists;
}

// A stage whose first callback pends, started on a fresh handler.
class PendingStageTest : public PelvaRequestHandlerTest {
 protected:
  // Taking the addresses of `pending_` and `log_` here works because both are declared before
  // `handler_`, which is also destroyed before them. The stage starts in the constructor, so each
  // test begins with the list already paused.
  PendingStageTest()
      : handler_(std::make_unique<PelvaRequestHandler>(
            PendingThenLogged(&pending_, &log_))) {
    handler_->OnBeforeURLRequest(Ctx("https://a.com/"), Record(&completion_),
                                 &new_url_);
  }

  Pending pending_;
  std::vector<int> log_;
  Completion completion_;
  GURL new_url_;
  std::unique_ptr<PelvaRequestHandler> handler_;
};

// The first drain shows that nothing moves the list on by itself. Running the continuation goes on
// with the second callback rather than repeating the first.
TEST_F(PendingStageTest, PendingCallbackResumesTheList) {
  base::RunLoop().RunUntilIdle();
  EXPECT_FALSE(completion_.rv);
  EXPECT_TRUE(log_.empty());
  pending_.next.Run();
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(log_, std::vector<int>{1});
  EXPECT_EQ(completion_.rv, net::OK);
}

TEST_F(PendingStageTest, PendingErrorEndsTheStageWithoutTheRest) {
  // No task has run yet, so this line relies on the first callback having run inside
  // OnBeforeURLRequest; otherwise `ctx` would still be null.
  pending_.ctx->pending_error = net::ERR_ABORTED;
  pending_.next.Run();
  base::RunLoop().RunUntilIdle();
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(completion_.rv, net::ERR_ABORTED);
  EXPECT_EQ(completion_.runs, 1);
}

// `pending_.ctx` keeps the record alive throughout, so it is the forgotten completion, not a dead
// record, that must stop the first late run.
TEST_F(PendingStageTest, LateContinuationOfAGoneRequestDoesNothing) {
  handler_->OnURLRequestDestroyed(pending_.ctx);
  pending_.next.Run();
  base::RunLoop().RunUntilIdle();
  EXPECT_TRUE(log_.empty());
  EXPECT_FALSE(completion_.rv);
  // And after the handler itself is gone.
  handler_.reset();
  // The continuation is bound weakly to the handler, so this run is a no-op instead of a use of a
  // destroyed object.
  pending_.next.Run();
  base::RunLoop().RunUntilIdle();
  EXPECT_TRUE(log_.empty());
  EXPECT_FALSE(completion_.rv);
}

// The request goes to tracker.com. With page.com as the tab origin it is third-party and gets
// override headers; with an empty tab origin the override stays null.
TEST_F(PelvaRequestHandlerTest, SecurityHeadersGoEvenWhenNoListRuns) {
  PelvaRequestHandler empty(PelvaRequestHandler::CallbackLists{});
  auto original = base::MakeRefCounted<net::HttpResponseHeaders>(
      net::HttpUtil::AssembleRawHeaders(
          "HTTP/1.1 200 OK\r\nStrict-Transport-Security: max-age=9\r\n"));
  for (const char* tab_origin : {"https://page.com/", ""}) {
    auto ctx = Ctx("https://tracker.com/x.js");
    ctx->tab_origin = GURL(tab_origin);
    scoped_refptr<net::HttpResponseHeaders> override_headers;
    GURL unsafe;
    Completion completion;
    // OK means the stage was skipped and the completion dropped, so the override must already be
    // set when the call returns. No tasks are drained before the check below.
    EXPECT_EQ(empty.OnHeadersReceived(ctx, Record(&completion), original.get(),
                                      &override_headers, &unsafe),
              net::OK);
    // Without a page nothing is third-party.
    EXPECT_EQ(!!override_headers, *tab_origin != '\0') << tab_origin;
  }
}

// The record stays in a local so that the `new_url_spec` written by the callback can be read after
// the stage. Even a callback that fails at once is reported through the completion, so the entry
// still answers ERR_IO_PENDING.
TEST_F(PelvaRequestHandlerTest, SystemListsApplyTheStaticRedirects) {
  PelvaRequestHandler handler(/*tokens=*/nullptr);
  Completion completion;
  GURL new_url;
  auto ctx = Ctx(std::string("https://") +
                 static_redirect_helper::kClientServicesHost + "/any/path");
  EXPECT_EQ(handler.OnBeforeURLRequest(ctx, Record(&completion), &new_url),
            net::ERR_IO_PENDING);
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(completion.rv, net::ERR_BLOCKED_BY_CLIENT);
  // A callback's error ends the stage at once: the answer stays in the
  // record and no redirect target is handed out.
  EXPECT_TRUE(GURL(ctx->new_url_spec).host_piece().ends_with(".invalid"))
      << ctx->new_url_spec;
  EXPECT_TRUE(new_url.is_empty());
}

}  // namespace
}  // namespace pelva
