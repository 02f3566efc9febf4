// The chain's engine against the loopback sync server on real threads: the
// account-deletion command carries a verifying token and the service key,
// and every kind of bad answer ends as the unknown error.

#include "components/sync/service/pelva_sync_engine_factory.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "base/functional/callback_helpers.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "base/test/test_future.h"
#include "base/time/time.h"
#include "components/sync/engine/pelva_sync_server_commands.h"
#include "components/sync/engine/server_connection_manager.h"
#include "components/sync/service/pelva_sync_auth_manager.h"
#include "components/sync/test/fake_data_type_processor.h"
#include "components/sync/test/pelva_sync_test_server.h"

namespace syncer {
namespace {

// Given to both the test server and the engines, which is what lets service_key_matched hold.
constexpr char kServiceKey[] =
    "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
// Twenty-three times "abandon" and a closing "art": 24 words, the length of a full sync code.
constexpr char kSeedWords[] =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon "
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon "
    "abandon abandon abandon abandon abandon art";

// The tests read their results from callbacks and processors, so the host can ignore the engine's
// events.
class NullHost : public SyncEngineHost {
 public:
  void OnEngineInitialized(bool success) override {}
  void OnSyncCycleCompleted() override {}
  void OnActionableProtocolError(const SyncProtocolError&) override {}
};

// GetHeader returns an optional, so the cases tell a header that is missing from one that is
// present but empty. The key with a line break must be dropped whole; sent as it stands, it would
// start a second header line.
TEST(PelvaSyncRequestHeadersTest, OnlyUsableKeysBecomeTheHeader) {
  const struct {
    std::string key;
    std::optional<std::string> expected;
  } kCases[] = {
      {kServiceKey, kServiceKey},
      {"", std::nullopt},
      {"abc\r\nX-Forged: 1", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(PelvaSyncRequestHeaders(c.key).GetHeader("PelvaServiceKey"),
              c.expected);
  }
}

class PelvaSyncEngineLoopbackTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallPelvaSyncEngineHooks();
    // A fatal failure here skips the test body but still runs TearDown, where resetting the null
    // `engine_` does nothing.
    ASSERT_TRUE(server_.Start());
    auth_.DeriveSigningKeys(kSeedWords);
    auth_.GenerateAccessToken(base::Time::Now());
    // Without a token the later checks on token_verified would fail for an unrelated reason, so
    // the setup stops here.
    ASSERT_FALSE(auth_.access_token().empty());
    account_ = auth_.GetAccountInfo().account_info;

    engine_ = MakePelvaSyncEngineFactory(
                  server_.sync_url(), network::SharedURLLoaderFactory::Create(),
                  kServiceKey)
                  .Run();
    engine_->Initialize(&host_, account_, "guid");
    engine_->UpdateCredentials(auth_.access_token());
  }

  void TearDown() override {
    // The backend goes on the sync sequence; nothing may outlive the test.
    engine_.reset();
    // Lets the tasks that the engine's destruction leaves on the pool and the main thread finish
    // while the server and the auth manager still exist.
    task_environment_.RunUntilIdle();
  }

  // Makes the asynchronous reply a return value: Take() runs the main thread's loop until the
  // callback has stored its result.
  SyncProtocolError DeleteAccount() {
    base::test::TestFuture<const SyncProtocolError&> future;
    engine_->PermanentlyDeleteAccount(future.GetCallback());
    return future.Take();
  }

  // Declared first, so it is destroyed last: the members below may need its task runners until
  // they are gone.
  base::test::TaskEnvironment task_environment_;
  PelvaSyncTestServer server_{kServiceKey};
  PelvaSyncAuthManager auth_{nullptr, base::DoNothing(), base::DoNothing()};
  CoreAccountInfo account_;
  NullHost host_;
  std::unique_ptr<SyncEngine> engine_;
};

TEST_F(PelvaSyncEngineLoopbackTest, DeleteAccountCarriesTokenAndKey) {
  const SyncProtocolError result = DeleteAccount();
  EXPECT_EQ(result.error_type, SYNC_SUCCESS);
  EXPECT_EQ(result.error_description, "");
  const auto requests = server_.requests();
  // Fatal, because the lines below index the first request.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].token_verified);
  EXPECT_TRUE(requests[0].service_key_matched);
  // The request names the account by its email in `share`, while the server files it under the
  // gaia id checked below.
  EXPECT_EQ(requests[0].message.share(), account_.email);
  EXPECT_EQ(requests[0].message.message_contents(),
            sync_pb::ClientToServerMessage::CLEAR_SERVER_DATA);
  EXPECT_TRUE(server_.IsAccountDeleted(requests[0].account));
  EXPECT_EQ(requests[0].account, account_.gaia);
}

// All cases go through the same engine, so a bad answer must also leave it able to send the next
// request. The last case is the contrast: an error that the server itself words keeps its own type
// and text instead of becoming UNKNOWN_ERROR.
TEST_F(PelvaSyncEngineLoopbackTest, BadAnswersGiveTheUnknownError) {
  using Failure = PelvaSyncTestServer::Failure;
  const struct {
    const char* name;
    Failure failure;
    SyncProtocolErrorType expected_type;
    std::string expected_description;
  } kCases[] = {
      {"http 500", {.http_status = 500}, UNKNOWN_ERROR, ""},
      {"dropped", {.drop_connection = true}, UNKNOWN_ERROR, ""},
      {"malformed", {.raw_body = std::string("\x0a\xff\xff\xff", 4)},
       UNKNOWN_ERROR, ""},
      {"truncated",
       {.raw_body = sync_pb::ClientToServerResponse().SerializeAsString() +
                    std::string("\x2a\x10trunc", 7)},
       UNKNOWN_ERROR, ""},
      {"huge",
       {.raw_body =
            std::string(ServerConnectionManager::kMaxResponseBytes + 1, 0)},
       UNKNOWN_ERROR, ""},
      {"error code and message",
       {.error_code = sync_pb::SyncEnums::TRANSIENT_ERROR,
        .error_message = "try later"},
       TRANSIENT_ERROR, "try later"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    server_.ScriptFailure(c.failure);
    const SyncProtocolError result = DeleteAccount();
    EXPECT_EQ(result.error_type, c.expected_type);
    EXPECT_EQ(result.error_description, c.expected_description);
  }
  // Six cases must make six requests. A retry inside the engine would raise the count; retries
  // belong to PelvaSyncServiceImpl.
  EXPECT_EQ(server_.requests().size(), std::size(kCases));
}

// Runs the main thread's tasks until `done` holds, woken by `processor`.
void RunUntil(FakeDataTypeProcessor& processor,
              const std::function<bool()>& done) {
  // `done` is tested before each wait, so a condition that already holds returns at once. A
  // RunLoop can run only once, hence a new loop and a new closure for every change.
  while (!done()) {
    base::RunLoop loop;
    processor.set_on_change(loop.QuitClosure());
    loop.Run();
  }
  // Drops the closure of the last loop, which no longer exists.
  processor.set_on_change({});
}

// The guid goes into both the tag hash and the specifics, so an entity can be recognised on either
// side: "guid-a" gives the tag "tag-guid-a", which the server answers with the id "id:tag-guid-a".
CommitRequestData DeviceEntity(const std::string& guid) {
  CommitRequestData change;
  change.entity.set_client_tag_hash("tag-" + guid);
  change.entity.mutable_specifics()->mutable_device_info()->set_cache_guid(
      guid);
  change.sequence_number = 1;
  return change;
}

// One engine commits an entity, then a second engine with the same account and token but another
// guid has to download it.
TEST_F(PelvaSyncEngineLoopbackTest, CommittedEntitiesReachTheOtherClient) {
  FakeDataTypeProcessor first;
  engine_->ConnectDataType(DEVICE_INFO, first.Activation());
  // The commit queue reaches the processor asynchronously after ConnectDataType, so nothing can be
  // enqueued before this wait ends.
  RunUntil(first, [&] { return first.commit_queue() != nullptr; });
  CommitRequestDataList changes;
  changes.push_back(DeviceEntity("guid-a"));
  first.commit_queue()->EnqueueForCommit(std::move(changes));
  RunUntil(first, [&] { return !first.committed().empty(); });
  EXPECT_EQ(first.committed()[0].client_tag_hash, "tag-guid-a");
  EXPECT_EQ(first.committed()[0].id, "id:tag-guid-a");

  auto second = MakePelvaSyncEngineFactory(
                    server_.sync_url(),
                    network::SharedURLLoaderFactory::Create(), kServiceKey)
                    .Run();
  second->Initialize(&host_, account_, "guid-b");
  second->UpdateCredentials(auth_.access_token());
  FakeDataTypeProcessor other;
  second->ConnectDataType(DEVICE_INFO, other.Activation());
  RunUntil(other, [&] { return !other.updates().empty(); });
  EXPECT_EQ(other.updates()[0].specifics().device_info().cache_guid(),
            "guid-a");
  EXPECT_TRUE(other.state().initial_sync_done());
  // The server's one version so far.
  EXPECT_EQ(first.committed()[0].response_version, 1);
  // The token equals the version of the one commit, so the second client has caught up with the
  // first.
  EXPECT_EQ(other.state().progress_marker().token(), "1");

  for (const auto& request : server_.requests()) {
    EXPECT_TRUE(request.token_verified);
    EXPECT_TRUE(request.service_key_matched);
  }
  // Locals go in reverse order of declaration, so without this reset `other` would be destroyed
  // while the second engine is still connected to it.
  second.reset();
}

}  // namespace
}  // namespace syncer
