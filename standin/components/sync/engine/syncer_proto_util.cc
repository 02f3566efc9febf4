/*
 * Completes, sends and parses the messages of a sync cycle, and translates the server's error and
 * action enums into the engine's own. Callers set the share and contents, add the required fields,
 * then post. The context carries the store birthday from one request to the next: each answer that
 * has one updates it, and later messages send it back. A failed result says which stage failed,
 * while the details of a server error are read from the response.
 */
#include "components/sync/engine/syncer_proto_util.h"

#include <string>

#include "base/strings/string_number_conversions.h"
#include "components/sync/engine/sync_cycle.h"

namespace syncer {

namespace {

// A value outside the listed cases ends as UNKNOWN_ERROR, so it still counts as a failure.
SyncProtocolErrorType ToErrorType(sync_pb::SyncEnums::ErrorType type) {
  switch (type) {
    case sync_pb::SyncEnums::SUCCESS:
      return SYNC_SUCCESS;
    case sync_pb::SyncEnums::NOT_MY_BIRTHDAY:
      return NOT_MY_BIRTHDAY;
    case sync_pb::SyncEnums::THROTTLED:
      return THROTTLED;
    case sync_pb::SyncEnums::CLEAR_PENDING:
      return CLEAR_PENDING;
    case sync_pb::SyncEnums::TRANSIENT_ERROR:
      return TRANSIENT_ERROR;
    case sync_pb::SyncEnums::MIGRATION_DONE:
      return MIGRATION_DONE;
    case sync_pb::SyncEnums::DISABLED_BY_ADMIN:
      return DISABLED_BY_ADMIN;
    case sync_pb::SyncEnums::PARTIAL_FAILURE:
      return PARTIAL_FAILURE;
    case sync_pb::SyncEnums::CLIENT_DATA_OBSOLETE:
      return CLIENT_DATA_OBSOLETE;
    case sync_pb::SyncEnums::ENCRYPTION_OBSOLETE:
      return ENCRYPTION_OBSOLETE;
    case sync_pb::SyncEnums::UNKNOWN:
      return UNKNOWN_ERROR;
  }
  return UNKNOWN_ERROR;
}

// UNKNOWN_ACTION means there is nothing to do: the scheduler tells its observer only of errors
// with another action.
ClientAction ToClientAction(sync_pb::SyncEnums::Action action) {
  switch (action) {
    case sync_pb::SyncEnums::UPGRADE_CLIENT:
      return UPGRADE_CLIENT;
    case sync_pb::SyncEnums::DISABLE_SYNC_ON_CLIENT:
      return DISABLE_SYNC_ON_CLIENT;
    case sync_pb::SyncEnums::STOP_SYNC_FOR_DISABLED_ACCOUNT:
      return STOP_SYNC_FOR_DISABLED_ACCOUNT;
    case sync_pb::SyncEnums::RESET_LOCAL_SYNC_DATA:
      return RESET_LOCAL_SYNC_DATA;
    case sync_pb::SyncEnums::UNKNOWN_ACTION:
      return UNKNOWN_ACTION;
  }
  return UNKNOWN_ACTION;
}

}  // namespace

// Declared in syncer_error.h but defined here.
std::string SyncerError::ToString() const {
  switch (type_) {
    case Type::kSuccess:
      return "Success";
    case Type::kHttpError:
      return "HTTP error " + base::NumberToString(code_);
    case Type::kNetworkError:
      return "Network error " + base::NumberToString(code_);
    case Type::kProtocolError:
      return "Protocol error";
    case Type::kProtocolViolationError:
      return "Protocol violation error";
  }
  return "Unknown";
}

// static
void SyncerProtoUtil::AddRequiredFieldsToClientToServerMessage(
    const SyncCycle* cycle,
    sync_pb::ClientToServerMessage* msg) {
  // Looks like a no-op, but assigning the field marks it as present. Protobuf does not serialize a
  // default value that was never set, so without this the version would not be sent.
  msg->set_protocol_version(msg->protocol_version());
  // Until the server has named a birthday, the field is left out rather than sent empty.
  if (!cycle->context()->birthday().empty()) {
    msg->set_store_birthday(cycle->context()->birthday());
  }
  // The call alone creates the submessage, so it is sent even though it is empty.
  msg->mutable_client_status();
}

// static
SyncerError SyncerProtoUtil::PostClientToServerMessage(
    const sync_pb::ClientToServerMessage& msg,
    sync_pb::ClientToServerResponse* response,
    SyncCycle* cycle,
    DataTypeSet* partial_failure_data_types) {
  // Checked before any traffic: an incomplete message never reaches the connection.
  if (!msg.has_share() || !msg.has_message_contents()) {
    return SyncerError::ProtocolViolationError();
  }
  std::string request;
  if (!msg.SerializeToString(&request)) {
    return SyncerError::ProtocolViolationError();
  }
  std::string body;
  const HttpResponse http =
      cycle->context()->connection_manager()->PostBuffer(request, &body);
  // No connection gives a network code; any other status but OK gives the HTTP code.
  if (http.server_status == HttpResponse::CONNECTION_UNAVAILABLE) {
    return SyncerError::NetworkError(http.net_error_code);
  }
  if (http.server_status != HttpResponse::SERVER_CONNECTION_OK) {
    return SyncerError::HttpError(http.http_status_code);
  }
  // Parsed into a local, so that a body that is too large or malformed leaves `response` as the
  // caller passed it. The size is tested first, and an oversized body is not parsed at all.
  sync_pb::ClientToServerResponse parsed;
  if (body.size() > ServerConnectionManager::kMaxResponseBytes ||
      !parsed.ParseFromString(body)) {
    return SyncerError::ProtocolViolationError();
  }
  *response = std::move(parsed);
  // Done before the error check, so a birthday that comes with an error is kept too.
  if (response->has_store_birthday()) {
    cycle->context()->set_birthday(response->store_birthday());
  }
  if (ToErrorType(response->error_code()) != SYNC_SUCCESS) {
    const SyncProtocolError error =
        GetProtocolErrorFromResponse(*response, cycle->context());
    // The delegate, which may be null, hears of errors the server reported, not of transport or
    // parsing failures.
    if (cycle->delegate()) {
      cycle->delegate()->OnSyncProtocolError(error);
    }
    return SyncerError::ProtocolError();
  }
  return SyncerError::Success();
}

// static
SyncProtocolError SyncerProtoUtil::GetProtocolErrorFromResponse(
    const sync_pb::ClientToServerResponse& response,
    SyncCycleContext* context) {
  SyncProtocolError error;
  // The detailed error wins over the bare code. With only a THROTTLED code, the result is
  // THROTTLED with no description and no action.
  if (response.has_error()) {
    error.error_type = ToErrorType(response.error().error_type());
    error.error_description = response.error().error_description();
    error.action = ToClientAction(response.error().action());
    return error;
  }
  error.error_type = ToErrorType(response.error_code());
  error.action = UNKNOWN_ACTION;
  return error;
}

}  // namespace syncer
