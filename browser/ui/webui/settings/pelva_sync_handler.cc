/*
 * Serves the sync section of the settings page: it lists devices, joins a chain from a code, hands
 * out codes and QR images, and resets sync or deletes the account. Each handler checks the
 * argument list, allows JavaScript, fetches the services it needs and answers the callback id in
 * argument 0, either at once or from a callback bound to a weak pointer. Those pointers are
 * invalidated when JavaScript is disallowed, so late answers never reach a reloaded page. Strings
 * and buffers that hold the sync words or the seed are put under a ScopedWipe as they are made.
 */
#include "browser/ui/webui/settings/pelva_sync_handler.h"

#include <optional>
#include <utility>
#include <vector>

#include "base/base64.h"
#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "base/logging.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/utf_string_conversions.h"
#include "base/time/time.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/sync/device_info_sync_service_factory.h"
#include "chrome/browser/sync/sync_service_factory.h"
#include "components/pelva_sync/crypto/crypto.h"
#include "components/pelva_sync/internal/scoped_wipe.h"
#include "components/pelva_sync/qr_code_data.h"
#include "components/pelva_sync/time_limited_words.h"
#include "components/sync/engine/sync_protocol_error.h"
#include "components/sync/service/pelva_sync_service_impl.h"
#include "components/sync/service/sync_user_settings.h"
#include "components/sync_device_info/device_info_sync_service.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/gfx/codec/png_codec.h"

namespace {

using pelva_sync::TimeLimitedWords;
using pelva_sync::internal::ScopedWipe;

// How long a QR code may be scanned.
constexpr base::TimeDelta kQrCodeLifetime = base::Seconds(1800);

std::string GetText(int message_id) {
  return base::UTF16ToUTF8(l10n_util::GetStringUTF16(message_id));
}

// The page's requests carry their callback id first.
bool IsRequest(const base::Value::List& args, size_t size) {
  // The size is compared first, so args[0] is not touched in an empty list. A list that fails is
  // ignored by the handlers without an answer, as there may be no usable callback id.
  return args.size() == size && args[0].is_string();
}

// A request whose argument 1 is text.
bool IsTextRequest(const base::Value::List& args) {
  return IsRequest(args, 2) && args[1].is_string();
}

}  // namespace

// Takes an integer, so 0 can stand for success beside the parse errors. The three named errors get
// their own texts; any other value, known or not, gets the general "wrong code" text.
std::string GetSyncCodeValidationText(int validation_result) {
  using ParseError = TimeLimitedWords::ParseError;
  switch (validation_result) {
    case 0:
      return "OK";
    case static_cast<int>(ParseError::kLegacyCodeRetired):
      return GetText(IDS_PELVA_SYNC_CODE_NO_LONGER_ACCEPTED);
    case static_cast<int>(ParseError::kCodeExpired):
      return GetText(IDS_PELVA_SYNC_CODE_EXPIRED);
    case static_cast<int>(ParseError::kCodeFromFuture):
      return GetText(IDS_PELVA_SYNC_CODE_FROM_FUTURE);
    default:
      return GetText(IDS_PELVA_SYNC_CODE_WRONG);
  }
}

// The generator is held as a callback, and HandleGetQRCode calls it only through this member.
PelvaSyncHandler::PelvaSyncHandler()
    : qr_code_generator_(base::BindRepeating(&qr_code_generator::GenerateBitmap)) {}

PelvaSyncHandler::~PelvaSyncHandler() = default;

void PelvaSyncHandler::RegisterMessages() {
  // Done here and not in the constructor, because web_ui() is set only when the handler is added
  // to a WebUI. The service getters rely on profile_, so they must not run earlier.
  profile_ = Profile::FromBrowserContext(
      web_ui()->GetWebContents()->GetBrowserContext());
  const struct {
    const char* message;
    void (PelvaSyncHandler::*handler)(const base::Value::List&);
  } kMessages[] = {
      {kSyncGetDeviceListMessage, &PelvaSyncHandler::HandleGetDeviceList},
      {kSyncSetupSetSyncCodeMessage, &PelvaSyncHandler::HandleSetSyncCode},
      {kSyncSetupGetSyncCodeMessage, &PelvaSyncHandler::HandleGetSyncCode},
      {kSyncSetupGetPureSyncCodeMessage,
       &PelvaSyncHandler::HandleGetPureSyncCode},
      {kSyncGetQRCodeMessage, &PelvaSyncHandler::HandleGetQRCode},
      {kSyncSetupResetMessage, &PelvaSyncHandler::HandleReset},
      {kSyncDeleteDeviceMessage, &PelvaSyncHandler::HandleDeleteDevice},
      {kSyncPermanentlyDeleteAccountMessage,
       &PelvaSyncHandler::HandlePermanentlyDeleteAccount},
  };
  for (const auto& entry : kMessages) {
    // Unretained holds because the WebUI owns both this handler and the callbacks, and runs them
    // only while it exists.
    web_ui()->RegisterMessageCallback(
        entry.message, base::BindRepeating(entry.handler,
                                           base::Unretained(this)));
  }
}

// Runs when a handler's AllowJavascript() call first takes effect, so device changes are observed
// only for a page that can receive them. Without a service or tracker nothing is observed, and the
// requests still work.
void PelvaSyncHandler::OnJavascriptAllowed() {
  syncer::DeviceInfoSyncService* device_info = GetDeviceInfoSyncService();
  syncer::DeviceInfoTracker* tracker =
      device_info ? device_info->GetDeviceInfoTracker() : nullptr;
  if (tracker) {
    // A scoped observation must be empty before Observe(), so any earlier one is ended first.
    device_info_tracker_observation_.Reset();
    device_info_tracker_observation_.Observe(tracker);
  }
}

void PelvaSyncHandler::OnJavascriptDisallowed() {
  device_info_tracker_observation_.Reset();
  // A reloaded page asks again: answers meant for the old one are dropped,
  // never given to a new request that happens to have the same id.
  weak_ptr_factory_.InvalidateWeakPtrs();
}

// Pushes the whole list as an event, with no request behind it. The check comes first because
// GetSyncDeviceList allows JavaScript itself, and a change in the background must not do that for
// a page that is not ready.
void PelvaSyncHandler::OnDeviceInfoChange() {
  if (IsJavascriptAllowed()) {
    FireWebUIListener(kDeviceInfoChangedEvent,
                      base::Value(GetSyncDeviceList()));
  }
}

// Null when sync is not allowed for the profile, and also when the profile's service is absent or
// of another class, since the cast then fails. Callers have to handle null, and they answer it
// differently.
syncer::PelvaSyncServiceImpl* PelvaSyncHandler::GetSyncService() const {
  if (!SyncServiceFactory::IsSyncAllowed(profile_)) {
    return nullptr;
  }
  return dynamic_cast<syncer::PelvaSyncServiceImpl*>(
      SyncServiceFactory::GetForProfile(profile_));
}

syncer::DeviceInfoSyncService* PelvaSyncHandler::GetDeviceInfoSyncService()
    const {
  return DeviceInfoSyncServiceFactory::GetForProfile(profile_);
}

// Shared by the page's request and the change event. An empty list is returned when the profile
// has no device info service.
base::Value::List PelvaSyncHandler::GetSyncDeviceList() {
  AllowJavascript();
  base::Value::List devices;
  syncer::DeviceInfoSyncService* device_info = GetDeviceInfoSyncService();
  if (!device_info) {
    return devices;
  }
  // May be null; then no entry is marked as the current device, and supportsSelfDelete depends on
  // each device alone.
  const syncer::DeviceInfo* local =
      device_info->GetLocalDeviceInfoProvider()->GetLocalDeviceInfo();
  for (const auto& device :
       device_info->GetDeviceInfoTracker()->GetAllPelvaDeviceInfo()) {
    const bool is_current = local && local->guid() == device->guid();
    base::Value::Dict entry = device->ToValue();
    entry.Set("isCurrentDevice", is_current);
    entry.Set("guid", device->guid());
    // A device never removes itself from this page.
    entry.Set("supportsSelfDelete",
              !is_current && device->is_self_delete_supported());
    devices.Append(std::move(entry));
  }
  return devices;
}

void PelvaSyncHandler::HandleGetDeviceList(const base::Value::List& args) {
  if (!IsRequest(args, 1)) {
    return;
  }
  ResolveJavascriptCallback(args[0], base::Value(GetSyncDeviceList()));
}

// Answers at once only on failure. After SetSyncCode succeeds the request stays open until
// OnJoinChainResult settles it, so the page waits for the join itself and not just for the words
// to be accepted.
void PelvaSyncHandler::HandleSetSyncCode(const base::Value::List& args) {
  if (!IsTextRequest(args)) {
    return;
  }
  AllowJavascript();
  // A reference into args, valid during this call only; the callback bound below therefore gets a
  // clone.
  const base::Value& callback_id = args[0];
  const std::string& code = args[1].GetString();
  if (code.empty()) {
    LOG(ERROR) << "No sync code parameter provided!";
    RejectJavascriptCallback(callback_id,
                             base::Value(GetText(IDS_PELVA_SYNC_CODE_EMPTY)));
    return;
  }
  // The date is enforced here, so an expired code or one from the future is refused before the
  // service sees it.
  auto pure_words = TimeLimitedWords::Parse(
      code, TimeLimitedWords::DateCheck::kEnforce);
  if (!pure_words.has_value()) {
    // The number goes to the log and its text to both log and page; the code itself is not logged.
    const int result = static_cast<int>(pure_words.error());
    const std::string text = GetSyncCodeValidationText(result);
    LOG(ERROR) << "Could not validate a sync code, validation_result="
               << result << " " << text;
    RejectJavascriptCallback(callback_id, base::Value(text));
    return;
  }
  ScopedWipe wipe_words(*pure_words);
  syncer::PelvaSyncServiceImpl* sync_service = GetSyncService();
  if (!sync_service) {
    LOG(ERROR) << "Cannot get sync_service";
    RejectJavascriptCallback(
        callback_id, base::Value(GetText(IDS_PELVA_SYNC_CODE_SET_FAILED)));
    return;
  }
  // Set first: the service may answer while the words are being taken.
  sync_service->SetJoinChainResultCallback(
      base::BindOnce(&PelvaSyncHandler::OnJoinChainResult,
                     weak_ptr_factory_.GetWeakPtr(), callback_id.Clone()));
  // The service receives the parsed words, without the part of the code that limits its time.
  if (!sync_service->SetSyncCode(*pure_words)) {
    // No join follows: the request is answered here, once.
    sync_service->SetJoinChainResultCallback(base::NullCallback());
    RejectJavascriptCallback(
        callback_id, base::Value(GetText(IDS_PELVA_SYNC_CODE_SET_FAILED)));
    return;
  }
  // Reached only when the words were taken. The setup is marked complete once and left alone if it
  // already is, as when a further code is entered.
  syncer::SyncUserSettings* settings = sync_service->GetUserSettings();
  if (!settings->IsInitialSyncFeatureSetupComplete()) {
    settings->SetInitialSyncFeatureSetupComplete();
  }
}

// Bound with the cloned callback id, and settles the request that HandleSetSyncCode left open.
void PelvaSyncHandler::OnJoinChainResult(base::Value callback_id,
                                         bool success) {
  // A reloaded page no longer waits for the answer.
  if (!IsJavascriptAllowed()) {
    return;
  }
  if (success) {
    ResolveJavascriptCallback(callback_id, base::Value(true));
  } else {
    RejectJavascriptCallback(
        callback_id, base::Value(GetText(IDS_PELVA_SYNC_JOIN_CHAIN_FAILED)));
  }
}

// Gives the page the time-limited form of the words, stamped with the current time;
// HandleGetPureSyncCode gives the bare words. Asking may create the sync code, so this is not a
// pure read.
void PelvaSyncHandler::HandleGetSyncCode(const base::Value::List& args) {
  if (!IsRequest(args, 1)) {
    return;
  }
  AllowJavascript();
  syncer::PelvaSyncServiceImpl* sync_service = GetSyncService();
  // Without a service the words are empty, and they go through the same generation and error path
  // as any others.
  std::string pure_words =
      sync_service ? sync_service->GetOrCreateSyncCode() : std::string();
  ScopedWipe wipe_words(pure_words);
  auto code = TimeLimitedWords::GenerateForDate(pure_words, base::Time::Now());
  if (!code.has_value()) {
    LOG(ERROR) << "Failed to generate time limited sync code, "
               << TimeLimitedWords::GenerateErrorToText(code.error());
    // Rejected with a none value: the reason is only in the log.
    RejectJavascriptCallback(args[0], base::Value());
    return;
  }
  ScopedWipe wipe_code(*code);
  ResolveJavascriptCallback(args[0], base::Value(*code));
}

void PelvaSyncHandler::HandleGetPureSyncCode(const base::Value::List& args) {
  if (!IsRequest(args, 1)) {
    return;
  }
  AllowJavascript();
  syncer::PelvaSyncServiceImpl* sync_service = GetSyncService();
  std::string pure_words =
      sync_service ? sync_service->GetOrCreateSyncCode() : std::string();
  ScopedWipe wipe_words(pure_words);
  // Always resolved, never rejected: without a service the page receives an empty string.
  ResolveJavascriptCallback(args[0], base::Value(pure_words));
}

// Turns the code into an image in steps: words, seed, hex, JSON with an expiry time, bitmap, PNG,
// data URL. A code that cannot be read is rejected, while a failure to draw or encode the image
// resolves with false, so the page can tell the two apart.
void PelvaSyncHandler::HandleGetQRCode(const base::Value::List& args) {
  if (!IsTextRequest(args)) {
    return;
  }
  AllowJavascript();
  const base::Value& callback_id = args[0];
  // The page's code came from "SyncSetupGetSyncCode"; its day is not asked
  // again here.
  auto pure_words = TimeLimitedWords::Parse(
      args[1].GetString(), TimeLimitedWords::DateCheck::kSkip);
  // Declared with its wipe before decoding, so that bytes written by a failed decoding are covered
  // as well.
  std::vector<uint8_t> seed;
  ScopedWipe wipe_seed(seed);
  if (!pure_words.has_value() ||
      !pelva_sync::crypto::MnemonicToBytes32(*pure_words, &seed)) {
    // The words may have parsed and only their decoding failed; they are wiped here, because the
    // wipe further down is not reached on this path.
    if (pure_words.has_value()) {
      ScopedWipe wipe_words(*pure_words);
    }
    LOG(ERROR) << "invalid sync code when generating qr code";
    RejectJavascriptCallback(callback_id, base::Value(kInvalidSyncCodeText));
    return;
  }
  ScopedWipe wipe_words(*pure_words);

  // Two hex characters per byte: a 32-byte seed becomes 64 characters.
  std::string seed_hex = base::HexEncode(seed);
  ScopedWipe wipe_hex(seed_hex);
  // The lifetime is 1800 seconds, so an image made at 12:00 carries an expiry of 12:30.
  std::string json =
      pelva_sync::QrCodeData(seed_hex, base::Time::Now() + kQrCodeLifetime)
          .ToJson();
  ScopedWipe wipe_json(json);

  auto image = qr_code_generator_.Run(base::as_byte_span(json));
  if (!image.has_value()) {
    VLOG(1) << "QR code generator failure: "
            << static_cast<int>(image.error());
    ResolveJavascriptCallback(callback_id, base::Value(false));
    return;
  }
  std::optional<std::vector<uint8_t>> png =
      gfx::PNGCodec::EncodeBGRASkBitmap(*image, /*discard_transparency=*/false);
  if (!png) {
    VLOG(1) << "QR code generator failure: PNG encoding";
    ResolveJavascriptCallback(callback_id, base::Value(false));
    return;
  }
  ScopedWipe wipe_png(*png);
  // The address holds the seed: only its length goes to the log.
  std::string encoded = base::Base64Encode(*png);
  ScopedWipe wipe_encoded(encoded);
  std::string data_url = kQrCodeDataUrlPrefix + encoded;
  VLOG(1) << "QR code data url made, " << data_url.size() << " characters";
  // The wipe of data_url is set up after this call, so the text is intact when it is put into the
  // answer.
  ResolveJavascriptCallback(callback_id, base::Value(data_url));
  ScopedWipe wipe_url(data_url);
}

void PelvaSyncHandler::HandleReset(const base::Value::List& args) {
  if (!IsRequest(args, 1)) {
    return;
  }
  AllowJavascript();
  syncer::PelvaSyncServiceImpl* sync_service = GetSyncService();
  syncer::DeviceInfoSyncService* device_info = GetDeviceInfoSyncService();
  // Without either service no reset is started, and the page is still told true.
  if (!sync_service || !device_info) {
    ResolveJavascriptCallback(args[0], base::Value(true));
    return;
  }
  // The reset finishes later, and OnResetDone then answers. The id is cloned because args does not
  // outlive this call.
  syncer::ResetSync(sync_service, device_info,
                    base::BindOnce(&PelvaSyncHandler::OnResetDone,
                                   weak_ptr_factory_.GetWeakPtr(),
                                   args[0].Clone()));
}

void PelvaSyncHandler::OnResetDone(base::Value callback_id) {
  if (!IsJavascriptAllowed()) {
    return;
  }
  ResolveJavascriptCallback(callback_id, base::Value(true));
}

// The answer true means that the request was handled, not that the device is gone: the deletion
// runs on with a callback that does nothing, and outside an active sync it is not started at all.
void PelvaSyncHandler::HandleDeleteDevice(const base::Value::List& args) {
  if (!IsTextRequest(args)) {
    return;
  }
  AllowJavascript();
  const std::string& guid = args[1].GetString();
  if (guid.empty()) {
    LOG(ERROR) << "No device id to remove!";
    // An empty id is rejected with false, whereas missing services below resolve with false; the
    // page sees a failed request in one case and a negative answer in the other.
    RejectJavascriptCallback(args[0], base::Value(false));
    return;
  }
  syncer::PelvaSyncServiceImpl* sync_service = GetSyncService();
  syncer::DeviceInfoSyncService* device_info = GetDeviceInfoSyncService();
  if (!sync_service || !device_info) {
    ResolveJavascriptCallback(args[0], base::Value(false));
    return;
  }
  // Outside an active sync nothing could reach the server; the page reads
  // the list again on "device-info-changed" either way.
  if (sync_service->GetTransportState() ==
      syncer::SyncServiceImpl::TransportState::ACTIVE) {
    device_info->GetDeviceInfoTracker()->DeleteDeviceInfo(guid,
                                                          base::DoNothing());
  }
  ResolveJavascriptCallback(args[0], base::Value(true));
}

// Unlike HandleReset, a missing service is an error here, since the page must not take the account
// for deleted.
void PelvaSyncHandler::HandlePermanentlyDeleteAccount(
    const base::Value::List& args) {
  if (!IsRequest(args, 1)) {
    return;
  }
  AllowJavascript();
  syncer::PelvaSyncServiceImpl* sync_service = GetSyncService();
  if (!sync_service) {
    RejectJavascriptCallback(
        args[0], base::Value(GetText(IDS_PELVA_SYNC_ACCOUNT_DELETE_FAILED)));
    return;
  }
  sync_service->PermanentlyDeleteAccount(
      base::BindOnce(&PelvaSyncHandler::OnAccountDeleted,
                     weak_ptr_factory_.GetWeakPtr(), args[0].Clone()));
}

void PelvaSyncHandler::OnAccountDeleted(
    base::Value callback_id,
    const syncer::SyncProtocolError& result) {
  if (!IsJavascriptAllowed()) {
    return;
  }
  // Success is read from an empty error description; otherwise that description is what the page
  // receives as the reason.
  if (result.error_description.empty()) {
    ResolveJavascriptCallback(callback_id, base::Value(true));
  } else {
    RejectJavascriptCallback(callback_id,
                             base::Value(result.error_description));
  }
}
