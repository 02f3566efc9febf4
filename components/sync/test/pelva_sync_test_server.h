// A sync server for tests on 127.0.0.1 at a free port. It checks every
// request's token (an Ed25519 signature over the time text by the key in
// the token, that key being the account) and its "PelvaServiceKey" header,
// records each request, keeps each account's entities (commit and
// get-updates, progress tokens being the last version seen), answers
// clear-server-data by deleting the account, and tells a deleted account's
// later requests to stop syncing. Tests
// script failures that the next requests get, in order.
//
//   PelvaSyncTestServer server(kServiceKey);
//   ASSERT_TRUE(server.Start());
//   GURL sync_url = server.sync_url();            // ".../v2"
//   server.ScriptFailure({.http_status = 500});
//
// Threading: requests are served on the server's threads; every other call
// from the test's thread. The server stops and joins when destroyed.

#ifndef COMPONENTS_SYNC_TEST_PELVA_SYNC_TEST_SERVER_H_
#define COMPONENTS_SYNC_TEST_PELVA_SYNC_TEST_SERVER_H_

#include <stdint.h>

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/thread_annotations.h"
#include "components/sync/protocol/sync.pb.h"
#include "services/network/test/loopback_server.h"
#include "url/gurl.h"

namespace syncer {

class PelvaSyncTestServer {
 public:
  struct Failure {
    // Answered with this status and no body when set.
    std::optional<int> http_status;
    // The answer breaks off after its headers.
    bool drop_connection = false;
    // Otherwise a response with these.
    sync_pb::SyncEnums::ErrorType error_code = sync_pb::SyncEnums::SUCCESS;
    std::optional<std::string> error_message;
    std::optional<sync_pb::SyncEnums::Action> action;
    // Raw bytes sent instead of any response (malformed or huge answers).
    std::optional<std::string> raw_body;
  };

  struct Request {
    sync_pb::ClientToServerMessage message;
    // The token's public key in upper-case hex; empty when unreadable.
    std::string account;
    bool token_verified = false;
    bool service_key_matched = false;
  };

  explicit PelvaSyncTestServer(std::string service_key);
  PelvaSyncTestServer(const PelvaSyncTestServer&) = delete;
  PelvaSyncTestServer& operator=(const PelvaSyncTestServer&) = delete;
  ~PelvaSyncTestServer();

  [[nodiscard]] bool Start();
  GURL sync_url() const { return server_.GetURL("/v2"); }

  void ScriptFailure(Failure failure);
  std::vector<Request> requests() const;
  bool IsAccountDeleted(const std::string& account) const;
  // The account's entities with their device-info specifics, deletions
  // included, by client tag hash.
  std::vector<sync_pb::SyncEntity> entities(const std::string& account) const;

 private:
  struct Account {
    int64_t last_version = 0;
    // By client tag hash.
    std::map<std::string, sync_pb::SyncEntity> entities;
  };

  void Handle(const httplib::Request& req, httplib::Response& res);
  void Commit(Account& account,
              const sync_pb::CommitMessage& commit,
              sync_pb::CommitResponse* response);
  void GetUpdates(const Account& account,
                  const sync_pb::GetUpdatesMessage& get_updates,
                  sync_pb::GetUpdatesResponse* response);

  const std::string service_key_;
  network::test::LoopbackServer server_;
  mutable std::mutex mutex_;
  std::deque<Failure> failures_ GUARDED_BY(mutex_);
  std::vector<Request> requests_ GUARDED_BY(mutex_);
  std::set<std::string> deleted_accounts_ GUARDED_BY(mutex_);
  std::map<std::string, Account> accounts_ GUARDED_BY(mutex_);
};

// The account of `authorization` ("Bearer " and the token) when its
// signature verifies, otherwise nullopt.
std::optional<std::string> VerifyPelvaSyncToken(const std::string& authorization);

}  // namespace syncer

#endif  // COMPONENTS_SYNC_TEST_PELVA_SYNC_TEST_SERVER_H_
