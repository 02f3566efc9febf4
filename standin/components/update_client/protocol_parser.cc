/*
 * Turns an update check into JSON text, and the server's JSON answer into typed results. When
 * reading, the size, the syntax and the outer members are checked first, then ParseApp() takes the
 * entries of the apps list one after the other. The first failure ends the reading with an error
 * text, so a caller gets either complete Results or the reason for the refusal. Nothing is kept
 * between calls: what a function returns follows from its arguments.
 */
#include "components/update_client/protocol_parser.h"

#include <utility>

#include "base/json/json_reader.h"
#include "base/json/json_writer.h"
#include "base/strings/string_number_conversions.h"
#include "base/values.h"
#include "base/version.h"
#include "components/update_client/update_context.h"

namespace update_client {

namespace {

constexpr int kMaxRetryAfterSeconds = 24 * 60 * 60;
constexpr size_t kAppIdLength = 32;

// Wants exactly 32 characters from 'a' to 'p'. An id of the right length that starts with "zzzz"
// fails on its first letter, and so would an upper-case one.
bool IsAppId(const std::string& id) {
  if (id.size() != kAppIdLength) {
    return false;
  }
  for (char c : id) {
    if (c < 'a' || c > 'p') {
      return false;
    }
  }
  return true;
}

// Upper-case digits are refused, not converted, so a digest that passes has a single spelling.
bool IsLowerHexSha256(const std::string& text) {
  if (text.size() != 64) {
    return false;
  }
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  return true;
}

// A member that must be a string when present; `present` tells which.
base::expected<const std::string*, std::string> OptionalString(
    const base::Value::Dict& dict,
    std::string_view key) {
  // Three outcomes: an error for a wrong type, a null pointer for a missing member, else a pointer
  // into `dict`, which has to outlive it. A JSON null counts as present and is refused, since it
  // is no string.
  const base::Value* value = dict.Find(key);
  if (!value) {
    return nullptr;
  }
  if (!value->is_string()) {
    return base::unexpected(std::string(key) + " is not a string");
  }
  return &value->GetString();
}

base::expected<ProtocolParser::Result, std::string> ParseApp(
    const base::Value& value) {
  if (!value.is_dict()) {
    return base::unexpected("an app is not an object");
  }
  const base::Value::Dict& app = value.GetDict();
  ProtocolParser::Result result;
  auto id = OptionalString(app, "id");
  auto status = OptionalString(app, "status");
  // A missing id, one of the wrong type and a malformed one share this message. The tests run left
  // to right, so `**id` is read once the pointer is known to be there; the status message below
  // relies on that too.
  if (!id.has_value() || !*id || !IsAppId(**id)) {
    return base::unexpected("an app has no valid id");
  }
  if (!status.has_value() || !*status) {
    return base::unexpected("app " + **id + " has no status");
  }
  result.extension_id = **id;
  result.status = **status;
  auto version = OptionalString(app, "version");
  auto url = OptionalString(app, "url");
  auto sha256 = OptionalString(app, "sha256");
  // Types are checked before the status decides which members count, so a "noupdate" app with
  // "size": "1" is refused although its size would go unused.
  if (!version.has_value() || !url.has_value() || !sha256.has_value()) {
    return base::unexpected("app " + result.extension_id +
                            " has a member of the wrong type");
  }
  const base::Value* size = app.Find("size");
  if (size && !size->is_int()) {
    return base::unexpected("app " + result.extension_id +
                            " has a size that is no integer");
  }
  // A status other than "ok" ends here with the id and status alone. A version or url sent along
  // is dropped, and size stays 0.
  if (result.status != "ok") {
    return result;
  }
  if (!*version || !base::Version(**version).IsValid()) {
    return base::unexpected("app " + result.extension_id +
                            " has no valid version");
  }
  if (!*url) {
    return base::unexpected("app " + result.extension_id + " has no url");
  }
  const GURL crx_url(**url);
  if (!crx_url.is_valid() || !crx_url.SchemeIsHTTPOrHTTPS()) {
    return base::unexpected("app " + result.extension_id +
                            " has no valid url");
  }
  if (!*sha256 || !IsLowerHexSha256(**sha256)) {
    return base::unexpected("app " + result.extension_id +
                            " has no valid sha256");
  }
  // Accepts 1 to 268435456 bytes (256 << 20); 0 and 268435457 are refused. The null test has to
  // stay in front of GetInt().
  if (!size || size->GetInt() <= 0 || size->GetInt() > kMaxPackageBytes) {
    return base::unexpected("app " + result.extension_id +
                            " has no valid size");
  }
  result.manifest_version = **version;
  result.crx_url = crx_url;
  result.hash_sha256 = **sha256;
  result.size = size->GetInt();
  return result;
}

}  // namespace

// The header declares copy operations and a destructor, so the language generates no move
// operations: std::move() on a Result or Results copies it.
ProtocolParser::Result::Result() = default;
ProtocolParser::Result::Result(const Result&) = default;
ProtocolParser::Result& ProtocolParser::Result::operator=(const Result&) =
    default;
ProtocolParser::Result::~Result() = default;

ProtocolParser::Results::Results() = default;
ProtocolParser::Results::Results(const Results&) = default;
ProtocolParser::Results& ProtocolParser::Results::operator=(const Results&) =
    default;
ProtocolParser::Results::~Results() = default;

std::string BuildUpdateCheckRequest(
    const UpdateContext& context,
    const std::vector<std::string>& ids,
    const std::map<std::string, std::string>& attributes) {
  base::Value::List apps;
  for (const std::string& id : ids) {
    base::Value::Dict app;
    app.Set("id", id);
    // An id the context does not know still gets an entry, with nothing but the id in it.
    auto it = context.components.find(id);
    if (it != context.components.end()) {
      const Component& component = it->second;
      app.Set("version", component.previous_version.IsValid()
                             ? component.previous_version.GetString()
                             : std::string("0.0.0.0"));
      app.Set("fingerprint", component.previous_fp);
    }
    apps.Append(std::move(app));
  }
  // Attributes go into an object of their own, so one named "version" cannot overwrite the
  // request's member of that name.
  base::Value::Dict extra;
  for (const auto& [name, value] : attributes) {
    extra.Set(name, value);
  }
  base::Value::Dict request;
  request.Set("prodid", context.config->GetProdId());
  request.Set("version", context.config->GetBrowserVersion().GetString());
  request.Set("foreground", context.is_foreground);
  request.Set("attributes", std::move(extra));
  request.Set("apps", std::move(apps));
  base::Value::Dict root;
  root.Set("request", std::move(request));
  std::string json;
  // Only strings, booleans and containers: writing cannot fail.
  CHECK(base::JSONWriter::Write(base::Value(std::move(root)), &json));
  return json;
}

base::expected<ProtocolParser::Results, std::string> ParseUpdateCheckResponse(
    std::string_view json) {
  // Tested before parsing, which bounds the work spent on a huge text. Exactly 1048576 bytes still
  // pass.
  if (json.size() > kMaxUpdateCheckResponseBytes) {
    return base::unexpected("the response is too large");
  }
  base::JSONReader::Result root =
      base::JSONReader::ReadAndReturnValueWithError(json, base::JSON_PARSE_RFC);
  if (!root.has_value()) {
    return base::unexpected("the response is no JSON: " +
                            root.error().message);
  }
  if (!root->is_dict()) {
    return base::unexpected("the response is not an object");
  }
  const base::Value::Dict& dict = root->GetDict();
  ProtocolParser::Results results;
  // Optional, but once present it needs both integers. Without it both fields keep their -1.
  if (const base::Value* daystart = dict.Find("daystart")) {
    if (!daystart->is_dict()) {
      return base::unexpected("daystart is not an object");
    }
    const base::Value* seconds = daystart->GetDict().Find("elapsed_seconds");
    const base::Value* days = daystart->GetDict().Find("elapsed_days");
    if (!seconds || !seconds->is_int() || !days || !days->is_int()) {
      return base::unexpected("daystart lacks its integers");
    }
    results.daystart_elapsed_seconds = seconds->GetInt();
    results.daystart_elapsed_days = days->GetInt();
  }
  // Required, yet an empty list is accepted and gives an empty `list`. Unknown members beside it
  // are ignored, as nothing looks them up.
  const base::Value* apps = dict.Find("apps");
  if (!apps || !apps->is_list()) {
    return base::unexpected("the response has no apps list");
  }
  if (apps->GetList().size() > kMaxUpdateCheckResponseApps) {
    return base::unexpected("the response lists too many apps");
  }
  // One bad app discards the apps already read. The results keep the order of the response, and an
  // id listed twice yields two entries.
  for (const base::Value& app : apps->GetList()) {
    base::expected<ProtocolParser::Result, std::string> result = ParseApp(app);
    if (!result.has_value()) {
      return base::unexpected(result.error());
    }
    results.list.push_back(std::move(*result));
  }
  return results;
}

int ParseRetryAfterSeconds(std::string_view value) {
  int seconds = 0;
  // Zero and negative numbers join text such as "soon" in giving 0, so a result above 0 is a wait
  // the server asked for.
  if (!base::StringToInt(value, &seconds) || seconds <= 0) {
    return 0;
  }
  return std::min(seconds, kMaxRetryAfterSeconds);
}

}  // namespace update_client
