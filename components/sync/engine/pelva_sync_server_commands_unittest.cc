/*
 * Tests the deletion command and the wait override at three levels: called directly, through the
 * scheduler, and through the whole engine. At the bottom of each sits FakeConnection, which parses
 * and keeps every message and returns a scripted answer, so the tests can count requests and
 * inspect them. Waits are measured on a mocked clock, by checking that nothing is sent a
 * millisecond early. The fixture installs the hooks before any scheduler exists.
 */
#include "components/sync/engine/pelva_sync_server_commands.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/logging.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "base/task/thread_pool.h"
#include "components/sync/engine/data_type_registry.h"
#include "components/sync/engine/server_connection_manager.h"
#include "components/sync/engine/sync_engine_impl.h"
#include "components/sync/engine/sync_cycle.h"
#include "components/sync/engine/sync_cycle_context.h"
#include "components/sync/engine/sync_scheduler_impl.h"
#include "components/sync/protocol/sync.pb.h"
#include "components/sync/test/fake_data_type_processor.h"

namespace syncer {
namespace {

// Answers every post with the scripted status and body, keeping requests.
class FakeConnection : public ServerConnectionManager {
 public:
  // The request is recorded before the answer is given, so failing posts are counted too. The body
  // is handed over whatever the status, which is why the closed port case scripts an empty one.
  HttpResponse PostBuffer(const std::string& request,
                          std::string* response) override {
    sync_pb::ClientToServerMessage message;
    EXPECT_TRUE(message.ParseFromString(request));
    requests.push_back(message);
    *response = body;
    return http;
  }

  // Transport succeeds unless a test says otherwise, so most tests script only the body. The last
  // number is the network error, which the closed port case finds again in the log text.
  HttpResponse http{HttpResponse::SERVER_CONNECTION_OK, 200, 0};
  std::string body;
  std::vector<sync_pb::ClientToServerMessage> requests;
};

// The command's VLOG(1) lines appear only at level 1. The destructor sets 0 rather than the
// earlier level, so an inner instance would silence an outer one.
class ScopedVlog {
 public:
  ScopedVlog() { logging::SetVlogLevel(1); }
  ~ScopedVlog() { logging::SetVlogLevel(0); }
};

// An absent argument leaves the field unset, which differs from a zero or empty value: the command
// logs a field when it is present, so SUCCESS still gives the line "error_code()=0".
std::string Response(std::optional<sync_pb::SyncEnums::ErrorType> code,
                     std::optional<std::string> message) {
  sync_pb::ClientToServerResponse response;
  if (code) {
    response.set_error_code(*code);
  }
  if (message) {
    response.set_error_message(*message);
  }
  return response.SerializeAsString();
}

// Each case sends exactly one request and answers the callback, even when the post fails: the
// command itself never retries. The closed port and the malformed answer look the same to the
// caller, an unknown error with no description, and differ only in the logged post_result, 2
// against 4. Log lines are expected in the order in which the command checks things: post result,
// error code, error message.
TEST(PelvaSyncServerCommandsTest, PermanentlyDeleteAccountAnswers) {
  const struct {
    const char* name;
    HttpResponse http;
    std::string body;
    SyncProtocolErrorType expected_type;
    std::string expected_description;
    std::vector<std::string> expected_lines;
  } kCases[] = {
      {"success", {HttpResponse::SERVER_CONNECTION_OK, 200, 0},
       Response(sync_pb::SyncEnums::SUCCESS, std::nullopt), SYNC_SUCCESS, "",
       {" response.error_code()=0"}},
      {"success with message", {HttpResponse::SERVER_CONNECTION_OK, 200, 0},
       Response(sync_pb::SyncEnums::SUCCESS, "deleted"), SYNC_SUCCESS,
       "deleted",
       {" response.error_code()=0", " response.error_message()=deleted"}},
      {"closed port", {HttpResponse::CONNECTION_UNAVAILABLE, -1, -102}, "",
       UNKNOWN_ERROR, "",
       {" Post ClearServerData failed post_result=2 Network error -102"}},
      {"error code and message", {HttpResponse::SERVER_CONNECTION_OK, 200, 0},
       Response(sync_pb::SyncEnums::TRANSIENT_ERROR, "try later"),
       TRANSIENT_ERROR, "try later",
       {" Post ClearServerData failed post_result=3 Protocol error",
        " response.error_code()=6", " response.error_message()=try later"}},
      {"malformed answer", {HttpResponse::SERVER_CONNECTION_OK, 200, 0},
       "\xff\xff\xff", UNKNOWN_ERROR, "",
       {" Post ClearServerData failed post_result=4 Protocol violation error"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FakeConnection connection;
    connection.http = c.http;
    connection.body = c.body;
    SyncCycleContext context(&connection);
    context.set_account_name("chain account");
    SyncCycle cycle(&context, nullptr);
    ScopedVlog vlog;
    // Created right before the call, since the number of captured lines must match exactly.
    base::test::ScopedLogCapture log;
    // Empty until the callback runs, which separates no answer from a default error. It is read
    // straight after the call with no task loop in between, so the command must answer before it
    // returns.
    std::optional<SyncProtocolError> result;
    PelvaSyncServerCommands::PermanentlyDeleteAccount(
        &cycle, base::BindOnce([](std::optional<SyncProtocolError>* out,
                                  const SyncProtocolError& e) { *out = e; },
                               &result));
    ASSERT_EQ(connection.requests.size(), 1u);
    EXPECT_EQ(connection.requests[0].share(), "chain account");
    EXPECT_EQ(connection.requests[0].message_contents(),
              sync_pb::ClientToServerMessage::CLEAR_SERVER_DATA);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->error_type, c.expected_type);
    EXPECT_EQ(result->error_description, c.expected_description);
    // A hard assertion, because the loop below indexes the entries by the expected count.
    ASSERT_EQ(log.size(), c.expected_lines.size());
    for (size_t i = 0; i < c.expected_lines.size(); ++i) {
      EXPECT_EQ(log.entries()[i].message,
                "[PelvaSync] PermanentlyDeleteAccount" + c.expected_lines[i]);
    }
  }
}

// The context takes the connection's address, so `connection_` has to be declared before it. The
// hooks are static and are not removed afterwards.
class SyncSchedulerTest : public testing::Test {
 protected:
  SyncSchedulerTest() { InstallPelvaSyncEngineHooks(); }

  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  FakeConnection connection_;
  SyncCycleContext context_{&connection_};
};

// No access token is set here, and the deletion is sent all the same; ordinary sync cycles wait
// for a token, as a later test shows.
TEST_F(SyncSchedulerTest, DeleteAccountRunsOnceOnTheSchedulerSequence) {
  connection_.body = Response(sync_pb::SyncEnums::SUCCESS, std::nullopt);
  SyncSchedulerImpl scheduler(&context_);
  int answers = 0;
  scheduler.SchedulePermanentlyDeleteAccount(base::BindOnce(
      [](int* answers, const SyncProtocolError&) { ++*answers; }, &answers));
  EXPECT_EQ(answers, 0) << "posted, not run within the call";
  task_environment_.RunUntilIdle();
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(connection_.requests.size(), 1u);
}

// The deletion is only a posted task when the scheduler goes away. It is dropped with it: nothing
// reaches the connection, and the callback is destroyed without running.
TEST_F(SyncSchedulerTest, DeleteAccountAfterShutdownNeverAnswers) {
  auto scheduler = std::make_unique<SyncSchedulerImpl>(&context_);
  bool answered = false;
  scheduler->SchedulePermanentlyDeleteAccount(base::BindOnce(
      [](bool* answered, const SyncProtocolError&) { *answered = true; },
      &answered));
  scheduler.reset();
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(answered);
  EXPECT_TRUE(connection_.requests.empty());
}

// The second case fails twice with the same message and must still wait three seconds, so the wait
// does not grow. The third text lacks only the final "yet" and gets the usual backoff, which shows
// that the match is exact.
TEST_F(SyncSchedulerTest, NigoriRootFolderErrorWaitsThreeSecondsThrottled) {
  using Mode = WaitInterval::BlockingMode;
  const struct {
    const char* description;
    bool already_throttled;
    Mode expected_mode;
    base::TimeDelta expected_length;
  } kCases[] = {
      {kNigoriRootFolderNotReady, false, Mode::THROTTLED, base::Seconds(3)},
      {kNigoriRootFolderNotReady, true, Mode::THROTTLED, base::Seconds(3)},
      {"nigori root folder entity is not ready", false,
       Mode::EXPONENTIAL_BACKOFF, SyncSchedulerImpl::kInitialBackoff},
      {"", false, Mode::EXPONENTIAL_BACKOFF,
       SyncSchedulerImpl::kInitialBackoff},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.description);
    SyncSchedulerImpl scheduler(&context_);
    SyncProtocolError error;
    // Brings the scheduler into a throttled wait first, so that the failure below has one to
    // replace.
    if (c.already_throttled) {
      error.error_description = kNigoriRootFolderNotReady;
      scheduler.OnSyncCycleFailed(error);
    }
    error.error_description = c.description;
    scheduler.OnSyncCycleFailed(error);
    ASSERT_TRUE(scheduler.wait_interval());
    EXPECT_EQ(scheduler.wait_interval()->mode, c.expected_mode);
    EXPECT_EQ(scheduler.wait_interval()->length, c.expected_length);
  }
}

// A default error has an empty description, so the hook leaves the scheduler's own wait alone: the
// first failure gives the initial backoff and the second doubles it.
TEST_F(SyncSchedulerTest, OtherFailuresBackOffExponentially) {
  SyncSchedulerImpl scheduler(&context_);
  SyncProtocolError error;
  scheduler.OnSyncCycleFailed(error);
  scheduler.OnSyncCycleFailed(error);
  EXPECT_EQ(scheduler.wait_interval()->length,
            SyncSchedulerImpl::kInitialBackoff * 2);
}

// Unlike Response(), this puts the text into the nested error record. The sync cycle's failure
// takes its description from there, whereas the deletion command uses the top-level error message.
std::string ErrorResponse(const std::string& description) {
  sync_pb::ClientToServerResponse response;
  response.set_error_code(sync_pb::SyncEnums::TRANSIENT_ERROR);
  response.mutable_error()->set_error_type(sync_pb::SyncEnums::TRANSIENT_ERROR);
  response.mutable_error()->set_error_description(description);
  return response.SerializeAsString();
}

// A scheduler whose context has one connected data type, as the sync
// manager sets it up.
struct SchedulerWithOneType {
  // The context must know the registry before the type connects. With a token already set,
  // connecting is enough to get the first cycle going; the tests make no further call for it.
  explicit SchedulerWithOneType(FakeConnection* connection)
      : context(connection) {
    context.set_data_type_registry(&registry);
    registry.ConnectDataType(DEVICE_INFO, processor.Activation());
  }
  // Detaches the registry while it still exists: members are destroyed in reverse order, so the
  // registry goes before the context that points to it.
  ~SchedulerWithOneType() { context.set_data_type_registry(nullptr); }

  SyncCycleContext context;
  SyncSchedulerImpl scheduler{&context};
  // Holds the scheduler unretained, which requires the registry to be declared after it and so
  // destroyed before it.
  DataTypeRegistry registry{base::BindRepeating(
      &SyncSchedulerImpl::ScheduleSyncCycle, base::Unretained(&scheduler))};
  FakeDataTypeProcessor processor;
};

// Connecting a type without a token sends nothing, but the wish to sync is not lost: once the
// token is set and the scheduler is told, exactly one request goes out.
TEST_F(SyncSchedulerTest, NoCycleRunsBeforeThereIsAToken) {
  FakeConnection connection;
  connection.body = Response(sync_pb::SyncEnums::SUCCESS, std::nullopt);
  SchedulerWithOneType sync(&connection);
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(connection.requests.empty());

  connection.SetAccessToken("token");
  sync.scheduler.OnCredentialsUpdated();
  task_environment_.RunUntilIdle();
  EXPECT_EQ(connection.requests.size(), 1u);
}

// Follows a failure through to its retry. With the root folder message, the second request must
// come at three seconds: none at 2.999, one at 3.000. Other errors and an answer that cannot be
// parsed wait for the initial backoff instead.
TEST_F(SyncSchedulerTest, FailedCycleRunsAgainWhenTheWaitEnds) {
  const struct {
    const char* name;
    std::string body;
    std::optional<base::TimeDelta> expected_wait;
  } kCases[] = {
      {"nigori root folder", ErrorResponse(kNigoriRootFolderNotReady),
       kNigoriRootFolderWait},
      {"other error", ErrorResponse("busy"),
       SyncSchedulerImpl::kInitialBackoff},
      {"unusable answer", "\xff", SyncSchedulerImpl::kInitialBackoff},
      {"success", Response(sync_pb::SyncEnums::SUCCESS, std::nullopt),
       std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FakeConnection connection;
    connection.body = c.body;
    // Set before the type connects, so the first cycle runs at once and the wait is measured from
    // there.
    connection.SetAccessToken("token");
    SchedulerWithOneType sync(&connection);
    task_environment_.RunUntilIdle();
    ASSERT_EQ(connection.requests.size(), 1u);
    EXPECT_EQ(connection.requests[0].message_contents(),
              sync_pb::ClientToServerMessage::GET_UPDATES);
    EXPECT_TRUE(connection.requests[0].has_get_updates());
    // After a success no wait is pending, so a whole hour must pass without another request.
    if (!c.expected_wait) {
      task_environment_.FastForwardBy(base::Hours(1));
      EXPECT_EQ(connection.requests.size(), 1u) << "no retry after success";
      continue;
    }
    task_environment_.FastForwardBy(*c.expected_wait - base::Milliseconds(1));
    EXPECT_EQ(connection.requests.size(), 1u);
    task_environment_.FastForwardBy(base::Milliseconds(1));
    EXPECT_EQ(connection.requests.size(), 2u);
  }
}

class NullHost : public SyncEngineHost {
 public:
  void OnEngineInitialized(bool success) override { initialized = success; }
  void OnSyncCycleCompleted() override {}
  void OnActionableProtocolError(const SyncProtocolError&) override {}
  bool initialized = false;
};

// The deletion crosses sequences twice: from the test's sequence to the engine's own runner, where
// the message is sent, and back with the answer. The account's email must arrive as the message's
// share.
TEST_F(SyncSchedulerTest, EngineCarriesDeletionToTheSyncSequenceAndBack) {
  auto connection = std::make_unique<FakeConnection>();
  connection->body = Response(sync_pb::SyncEnums::SUCCESS, std::nullopt);
  // The engine takes ownership of the connection; this pointer stays usable because the engine
  // lives until the end of the test.
  FakeConnection* connection_ptr = connection.get();
  SyncEngineImpl engine(base::ThreadPool::CreateSequencedTaskRunner({}),
                        std::move(connection));
  NullHost host;
  CoreAccountInfo account;
  account.email = "chain account";
  engine.Initialize(&host, account, "guid");
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(host.initialized);

  auto ui_runner = base::SequencedTaskRunner::GetCurrentDefault();
  // Three outcomes: empty if the callback never ran, false if it ran on the wrong sequence or with
  // an error, true only if both were right.
  std::optional<bool> answered_on_ui;
  engine.PermanentlyDeleteAccount(base::BindOnce(
      [](scoped_refptr<base::SequencedTaskRunner> ui,
         std::optional<bool>* out, const SyncProtocolError& error) {
        *out = ui->RunsTasksInCurrentSequence() &&
               error.error_type == SYNC_SUCCESS;
      },
      ui_runner, &answered_on_ui));
  task_environment_.RunUntilIdle();
  EXPECT_EQ(answered_on_ui, true);
  ASSERT_EQ(connection_ptr->requests.size(), 1u);
  EXPECT_EQ(connection_ptr->requests[0].share(), "chain account");
}

// The test's sequence runs no tasks between the request and Shutdown(), so an answer could only be
// delivered after the engine has shut down, and by then it must be dropped.
TEST_F(SyncSchedulerTest, EngineShutDownBeforeTheTaskNeverAnswers) {
  SyncEngineImpl engine(base::ThreadPool::CreateSequencedTaskRunner({}),
                        std::make_unique<FakeConnection>());
  NullHost host;
  engine.Initialize(&host, CoreAccountInfo(), "guid");
  bool answered = false;
  engine.PermanentlyDeleteAccount(base::BindOnce(
      [](bool* answered, const SyncProtocolError&) { *answered = true; },
      &answered));
  engine.Shutdown();
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace syncer
