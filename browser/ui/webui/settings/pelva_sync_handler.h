// The settings page's sync section: start or join a chain with its code
// words or a QR code, list the chain's devices and remove one, leave the
// chain, and delete the chain's account on the server. While the page may be
// called it follows the device list and sends "device-info-changed" with it.
//
//   web_ui->AddMessageHandler(std::make_unique<PelvaSyncHandler>());
//
// Every message is a request whose argument 0 is the page's callback id; one
// with another count or kind of arguments does nothing. The chain's seed, its
// words and its hex form are secrets: nothing here logs them, and the QR
// image's address, which encodes the seed, is logged by its length only.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_SETTINGS_PELVA_SYNC_HANDLER_H_
#define BROWSER_UI_WEBUI_SETTINGS_PELVA_SYNC_HANDLER_H_

#include <stdint.h>

#include <string>

#include "base/containers/span.h"
#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "base/scoped_observation.h"
#include "base/types/expected.h"
#include "base/values.h"
#include "chrome/browser/ui/webui/settings/settings_page_ui_handler.h"
#include "components/qr_code_generator/bitmap_generator.h"
#include "components/sync_device_info/device_info_tracker.h"

class Profile;

namespace syncer {
class DeviceInfoSyncService;
class PelvaSyncServiceImpl;
struct SyncProtocolError;
}  // namespace syncer

inline constexpr char kSyncGetDeviceListMessage[] = "SyncGetDeviceList";
inline constexpr char kSyncSetupSetSyncCodeMessage[] = "SyncSetupSetSyncCode";
inline constexpr char kSyncSetupGetSyncCodeMessage[] = "SyncSetupGetSyncCode";
inline constexpr char kSyncSetupGetPureSyncCodeMessage[] =
    "SyncSetupGetPureSyncCode";
inline constexpr char kSyncGetQRCodeMessage[] = "SyncGetQRCode";
inline constexpr char kSyncSetupResetMessage[] = "SyncSetupReset";
inline constexpr char kSyncDeleteDeviceMessage[] = "SyncDeleteDevice";
inline constexpr char kSyncPermanentlyDeleteAccountMessage[] =
    "SyncPermanentlyDeleteAccount";
inline constexpr char kDeviceInfoChangedEvent[] = "device-info-changed";
// What "SyncGetQRCode" rejects a code with that gives no seed.
inline constexpr char kInvalidSyncCodeText[] = "invalid sync code";
inline constexpr char kQrCodeDataUrlPrefix[] = "data:image/png;base64,";

// The section's texts; the English ones are listed in browser/CMakeLists.txt
// for the resource pack.
inline constexpr int IDS_PELVA_SYNC_CODE_WRONG = 59048;
inline constexpr int IDS_PELVA_SYNC_CODE_EMPTY = 59049;
inline constexpr int IDS_PELVA_SYNC_CODE_SET_FAILED = 59050;
inline constexpr int IDS_PELVA_SYNC_ACCOUNT_DELETE_FAILED = 59051;
inline constexpr int IDS_PELVA_SYNC_CODE_NO_LONGER_ACCEPTED = 59052;
inline constexpr int IDS_PELVA_SYNC_CODE_EXPIRED = 59053;
inline constexpr int IDS_PELVA_SYNC_CODE_FROM_FUTURE = 59054;
inline constexpr int IDS_PELVA_SYNC_JOIN_CHAIN_FAILED = 59068;

// The text shown for a code's validation result (0 valid, then the failures
// of TimeLimitedWords::ParseError).
std::string GetSyncCodeValidationText(int validation_result);

class PelvaSyncHandler : public settings::SettingsPageUIHandler,
                         public syncer::DeviceInfoTracker::Observer {
 public:
  using QrCodeGenerator = base::RepeatingCallback<
      base::expected<SkBitmap, qr_code_generator::Error>(
          base::span<const uint8_t>)>;

  PelvaSyncHandler();
  PelvaSyncHandler(const PelvaSyncHandler&) = delete;
  PelvaSyncHandler& operator=(const PelvaSyncHandler&) = delete;
  ~PelvaSyncHandler() override;

  // REQUIRES: the WebUI has web contents.
  void RegisterMessages() override;

  // syncer::DeviceInfoTracker::Observer:
  void OnDeviceInfoChange() override;

  // One dictionary per device of the chain, with "isCurrentDevice", "guid"
  // and "supportsSelfDelete"; allows script calls.
  base::Value::List GetSyncDeviceList();

  void set_qr_code_generator_for_testing(QrCodeGenerator generator) {
    qr_code_generator_ = std::move(generator);
  }

 protected:
  void OnJavascriptAllowed() override;
  void OnJavascriptDisallowed() override;

 private:
  // The chain's service where sync is allowed for the profile; else null.
  syncer::PelvaSyncServiceImpl* GetSyncService() const;
  syncer::DeviceInfoSyncService* GetDeviceInfoSyncService() const;

  void HandleGetDeviceList(const base::Value::List& args);
  void HandleSetSyncCode(const base::Value::List& args);
  void HandleGetSyncCode(const base::Value::List& args);
  void HandleGetPureSyncCode(const base::Value::List& args);
  void HandleGetQRCode(const base::Value::List& args);
  void HandleReset(const base::Value::List& args);
  void HandleDeleteDevice(const base::Value::List& args);
  void HandlePermanentlyDeleteAccount(const base::Value::List& args);

  void OnJoinChainResult(base::Value callback_id, bool success);
  void OnResetDone(base::Value callback_id);
  void OnAccountDeleted(base::Value callback_id,
                        const syncer::SyncProtocolError& result);

  Profile* profile_ = nullptr;
  QrCodeGenerator qr_code_generator_;
  base::ScopedObservation<syncer::DeviceInfoTracker,
                          syncer::DeviceInfoTracker::Observer>
      device_info_tracker_observation_{this};
  base::WeakPtrFactory<PelvaSyncHandler> weak_ptr_factory_{this};
};

#endif  // BROWSER_UI_WEBUI_SETTINGS_PELVA_SYNC_HANDLER_H_
