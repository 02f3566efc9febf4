/*
 * Records each find and add, then answers with the scripted status if one is set or else passes
 * the call to the backing keychain. One lock guards the record and both statuses.
 */
#include "crypto/test/recording_apple_keychain.h"

namespace crypto {

RecordingAppleKeychain::RecordingAppleKeychain(const AppleKeychain* backing)
    : backing_(backing ? backing : &own_backing_) {}

RecordingAppleKeychain::~RecordingAppleKeychain() = default;

base::expected<std::vector<uint8_t>, OSStatus>
RecordingAppleKeychain::FindGenericPassword(
    std::string_view service_name,
    std::string_view account_name) const {
  std::optional<OSStatus> scripted;
  {
    // Recording the call and reading the status form one step under the lock, which is released
    // before the backing keychain is called.
    base::AutoLock hold(lock_);
    calls_.push_back({Call::kFind, std::string(service_name),
                      std::string(account_name)});
    scripted = find_status_;
  }
  if (scripted) {
    return base::unexpected(*scripted);
  }
  return backing_->FindGenericPassword(service_name, account_name);
}

OSStatus RecordingAppleKeychain::AddGenericPassword(
    std::string_view service_name,
    std::string_view account_name,
    base::span<const uint8_t> password) const {
  std::optional<OSStatus> scripted;
  {
    base::AutoLock hold(lock_);
    calls_.push_back({Call::kAdd, std::string(service_name),
                      std::string(account_name)});
    scripted = add_status_;
  }
  // The call is already recorded by now, so a scripted failure still shows up in calls().
  if (scripted) {
    return *scripted;
  }
  return backing_->AddGenericPassword(service_name, account_name, password);
}

void RecordingAppleKeychain::set_find_status(OSStatus status) {
  base::AutoLock hold(lock_);
  find_status_ = status;
}

void RecordingAppleKeychain::set_add_status(OSStatus status) {
  base::AutoLock hold(lock_);
  add_status_ = status;
}

std::vector<RecordingAppleKeychain::Call> RecordingAppleKeychain::calls()
    const {
  // Returns a copy, since another thread may append to calls_ once the lock is released.
  base::AutoLock hold(lock_);
  return calls_;
}

}  // namespace crypto
