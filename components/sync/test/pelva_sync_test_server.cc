/*
 * Takes each posted command through a fixed order: parse the body, check the token and key header,
 * record the request, use up at most one scripted failure, then answer. Accounts live in memory
 * under the hex of the public key that verified the token. Commits number entities with a
 * per-account counter, and update requests use that counter as their progress token, so a client
 * gets what changed since its last token. One mutex guards the records, failures and accounts,
 * which server threads change while the test reads them.
 */
#include "components/sync/test/pelva_sync_test_server.h"

#include <openssl/evp.h>

#include <memory>
#include <utility>

#include "base/base64.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/string_split.h"

namespace syncer {

namespace {

struct PkeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxDeleter {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

bool VerifyEd25519(const std::vector<uint8_t>& public_key,
                   const std::string& message,
                   const std::vector<uint8_t>& signature) {
  std::unique_ptr<EVP_PKEY, PkeyDeleter> key(EVP_PKEY_new_raw_public_key(
      EVP_PKEY_ED25519, nullptr, public_key.data(), public_key.size()));
  std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx(EVP_MD_CTX_new());
  // Ed25519 hashes internally, so no digest is named, and the message must be verified in one call
  // rather than in pieces.
  if (!key || !ctx ||
      EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) !=
          1) {
    return false;
  }
  return EVP_DigestVerify(
             ctx.get(), signature.data(), signature.size(),
             reinterpret_cast<const uint8_t*>(message.data()),
             message.size()) == 1;
}

}  // namespace

std::optional<std::string> VerifyPelvaSyncToken(
    const std::string& authorization) {
  constexpr std::string_view kBearer = "Bearer ";
  if (!authorization.starts_with(kBearer)) {
    return std::nullopt;
  }
  std::string body;
  if (!base::Base64Decode(authorization.substr(kBearer.size()), &body)) {
    return std::nullopt;
  }
  // Empty parts are kept, so a stray separator changes the count and the token is refused.
  const std::vector<std::string> parts = base::SplitString(
      body, "|", base::KEEP_WHITESPACE, base::SPLIT_WANT_ALL);
  std::vector<uint8_t> time_text;
  std::vector<uint8_t> signature;
  std::vector<uint8_t> public_key;
  // An Ed25519 signature is 64 bytes (128 hex digits) and a public key 32 (64 digits); other sizes
  // are refused before any cryptography runs. The signature covers the decoded time text, not its
  // hex.
  if (parts.size() != 3 || !base::HexStringToBytes(parts[0], &time_text) ||
      !base::HexStringToBytes(parts[1], &signature) ||
      !base::HexStringToBytes(parts[2], &public_key) ||
      signature.size() != 64 || public_key.size() != 32) {
    return std::nullopt;
  }
  if (!VerifyEd25519(public_key,
                     std::string(time_text.begin(), time_text.end()),
                     signature)) {
    return std::nullopt;
  }
  // The key's hex is returned as the token spelled it, and accounts are looked up by that exact
  // text.
  return parts[2];
}

PelvaSyncTestServer::PelvaSyncTestServer(std::string service_key)
    : service_key_(std::move(service_key)) {
  // The route is registered before Start, so the first request already finds its handler.
  server_.http().Post("/v2/command/",
                      [this](const httplib::Request& req,
                             httplib::Response& res) { Handle(req, res); });
}

PelvaSyncTestServer::~PelvaSyncTestServer() = default;

bool PelvaSyncTestServer::Start() {
  return server_.Start();
}

void PelvaSyncTestServer::ScriptFailure(Failure failure) {
  std::lock_guard<std::mutex> lock(mutex_);
  failures_.push_back(std::move(failure));
}

std::vector<PelvaSyncTestServer::Request> PelvaSyncTestServer::requests()
    const {
  // The result is a copy made under the lock, so the test can inspect it while further requests
  // arrive.
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

bool PelvaSyncTestServer::IsAccountDeleted(const std::string& account) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return deleted_accounts_.contains(account);
}

std::vector<sync_pb::SyncEntity> PelvaSyncTestServer::entities(
    const std::string& account) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<sync_pb::SyncEntity> all;
  // Looked up with find, so asking about an unknown account returns an empty list and does not
  // create it. The map yields entities in tag order, not commit order.
  auto it = accounts_.find(account);
  if (it != accounts_.end()) {
    for (const auto& [tag, entity] : it->second.entities) {
      all.push_back(entity);
    }
  }
  return all;
}

void PelvaSyncTestServer::Handle(const httplib::Request& req,
                                 httplib::Response& res) {
  Request record;
  const bool parsed = record.message.ParseFromString(req.body);
  const std::optional<std::string> account =
      VerifyPelvaSyncToken(req.get_header_value("Authorization"));
  record.token_verified = account.has_value();
  record.account = account.value_or("");
  record.service_key_matched =
      req.get_header_value("PelvaServiceKey") == service_key_;

  // Parsing and signature checks are done before locking; from here to the end requests are
  // handled one at a time. Commit and GetUpdates rely on this lock being held.
  std::lock_guard<std::mutex> lock(mutex_);
  // Recorded before any answer is chosen, so refused and deliberately failed requests show up in
  // requests() too.
  requests_.push_back(record);
  std::optional<Failure> failure;
  if (!failures_.empty()) {
    failure = std::move(failures_.front());
    failures_.pop_front();
  }
  // When a failure sets several fields, a dropped connection wins over a status, a status over a
  // raw body, and a raw body over an error code. These three are answered even when the token or
  // key is wrong.
  if (failure && failure->drop_connection) {
    // The headers go out, then the connection closes before the body.
    res.set_content_provider(
        64, "application/octet-stream",
        [](size_t, size_t, httplib::DataSink&) { return false; });
    return;
  }
  if (failure && failure->http_status) {
    res.status = *failure->http_status;
    return;
  }
  if (failure && failure->raw_body) {
    res.set_content(*failure->raw_body, "application/octet-stream");
    return;
  }
  sync_pb::ClientToServerResponse response;
  // A body that does not parse gets 400 even if its token is bad too; a bad token or key alone
  // gets 401. A scripted error code is already used up by then.
  if (!parsed || !record.token_verified || !record.service_key_matched) {
    res.status = !parsed ? 400 : 401;
    return;
  }
  // The scripted answer replaces the command, so a commit met by one stores nothing, even if the
  // error code is left at SUCCESS.
  if (failure) {
    response.set_error_code(failure->error_code);
    if (failure->error_message) {
      response.set_error_message(*failure->error_message);
    }
    if (failure->action) {
      response.mutable_error()->set_error_type(failure->error_code);
      response.mutable_error()->set_action(*failure->action);
      if (failure->error_message) {
        response.mutable_error()->set_error_description(
            *failure->error_message);
      }
    }
  } else if (deleted_accounts_.contains(record.account)) {
    // Tested ahead of the command, so a later commit cannot bring a deleted account back.
    response.set_error_code(sync_pb::SyncEnums::DISABLED_BY_ADMIN);
    response.mutable_error()->set_error_type(
        sync_pb::SyncEnums::DISABLED_BY_ADMIN);
    response.mutable_error()->set_action(
        sync_pb::SyncEnums::STOP_SYNC_FOR_DISABLED_ACCOUNT);
  } else {
    switch (record.message.message_contents()) {
      case sync_pb::ClientToServerMessage::CLEAR_SERVER_DATA:
        deleted_accounts_.insert(record.account);
        accounts_.erase(record.account);
        break;
      case sync_pb::ClientToServerMessage::COMMIT:
        // Indexing creates the account on its first use, so a new key needs no registration.
        Commit(accounts_[record.account], record.message.commit(),
               response.mutable_commit());
        break;
      case sync_pb::ClientToServerMessage::GET_UPDATES:
        GetUpdates(accounts_[record.account], record.message.get_updates(),
                   response.mutable_get_updates());
        break;
    }
    response.set_error_code(sync_pb::SyncEnums::SUCCESS);
  }
  res.set_content(response.SerializeAsString(), "application/octet-stream");
}

void PelvaSyncTestServer::Commit(Account& account,
                                 const sync_pb::CommitMessage& commit,
                                 sync_pb::CommitResponse* response) {
  for (const sync_pb::SyncEntity& entry : commit.entries()) {
    // A second commit with the same tag overwrites the first entity but gets a new version, so
    // clients past the old version receive it again.
    sync_pb::SyncEntity& stored = account.entities[entry.client_tag_hash()];
    stored = entry;
    stored.set_id_string("id:" + entry.client_tag_hash());
    stored.set_version(++account.last_version);
    sync_pb::CommitResponse::EntryResponse* answer =
        response->add_entryresponse();
    answer->set_response_type(sync_pb::CommitResponse::SUCCESS);
    answer->set_id_string(stored.id_string());
    answer->set_version(stored.version());
  }
}

void PelvaSyncTestServer::GetUpdates(
    const Account& account,
    const sync_pb::GetUpdatesMessage& get_updates,
    sync_pb::GetUpdatesResponse* response) {
  for (const auto& marker : get_updates.from_progress_marker()) {
    int64_t since = 0;
    // A failed conversion can leave a partial number behind, such as 12 for "12x", so it is reset
    // and the client gets everything from the start.
    if (!marker.token().empty() && !base::StringToInt64(marker.token(), &since)) {
      since = 0;
    }
    for (const auto& [tag, entity] : account.entities) {
      // The entity's type is the field its specifics carry.
      const int type = entity.specifics().has_device_info() ? 3
                       : entity.specifics().has_bookmark()  ? 1
                                                            : 0;
      // With token "5" and a last version of 7, entities of the marker's type at versions 6 and 7
      // are sent, and the next token is "7".
      if (type == marker.data_type_id() && entity.version() > since) {
        *response->add_entries() = entity;
      }
    }
    sync_pb::DataTypeProgressMarker* next =
        response->add_new_progress_marker();
    next->set_data_type_id(marker.data_type_id());
    // The token is the account's last version, even if that belongs to another type; the skipped
    // versions hold nothing for this marker.
    next->set_token(base::NumberToString(account.last_version));
  }
}

}  // namespace syncer
