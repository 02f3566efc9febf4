/*
 * Turns a chain's seed words into an Ed25519 key pair, and that pair into the account and access
 * token that sync uses. DeriveSigningKeys() fills the pair; GetAccountInfo() then reports the
 * public key as the account, while RequestAccessToken() asks for the network time and passes it to
 * GenerateAccessToken() for signing. Empty key vectors stand for "no chain", the state before the
 * first derivation and after ResetKeys(). Changes to keys or token are announced through
 * NotifyCredentialsChanged().
 */
#include "components/sync/service/pelva_sync_auth_manager.h"

#include <openssl/crypto.h>

#include <array>

#include "base/base64.h"
#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/strings/string_number_conversions.h"
#include "components/pelva_sync/crypto/crypto.h"
#include "components/pelva_sync/network_time_helper.h"

namespace syncer {

namespace {

// The same on every device and in every version: every client of a chain
// must derive the same keys from its seed.
constexpr std::array<uint8_t, 64> kSigningKeySalt = {
    0x3e, 0xf8, 0x33, 0xca, 0xf3, 0x76, 0x75, 0x5e, 0x8b, 0xcf, 0xff,
    0x15, 0x7e, 0x26, 0xc3, 0x1f, 0x52, 0x83, 0xd0, 0x5c, 0x94, 0xe2,
    0x6b, 0x8b, 0x3c, 0x49, 0xd8, 0xfd, 0xa1, 0x6d, 0x71, 0x16, 0xd8,
    0xa9, 0x12, 0x71, 0x70, 0xb6, 0xc0, 0xfe, 0xc2, 0xb1, 0x48, 0x54,
    0xb3, 0xe1, 0xdd, 0x56, 0x83, 0x85, 0x0b, 0xac, 0x02, 0xce, 0x43,
    0xc9, 0x7b, 0x60, 0xdc, 0x85, 0x49, 0xf9, 0xc2, 0x13};
constexpr std::string_view kSigningKeyInfo = "sync-auth-key";

// The mail domain of the chain's accounts, a build setting.
constexpr char kMailDomain[] = TESSAL_SYNC_MAIL_DOMAIN;

// OPENSSL_cleanse() is used because a plain memset() before the bytes are dropped may be optimised
// away. It has to come before clear(), after which size() is 0 and nothing would be overwritten.
void Wipe(std::vector<uint8_t>& bytes) {
  OPENSSL_cleanse(bytes.data(), bytes.size());
  bytes.clear();
}

}  // namespace

PelvaSyncAuthManager::PelvaSyncAuthManager(
    signin::IdentityManager* identity_manager,
    const AccountStateChangedCallback& account_state_changed,
    const CredentialsChangedCallback& credentials_changed)
    : SyncAuthManager(identity_manager,
                      account_state_changed,
                      credentials_changed) {}

PelvaSyncAuthManager::~PelvaSyncAuthManager() {
  Wipe(public_key_);
  Wipe(private_key_);
}

void PelvaSyncAuthManager::DeriveSigningKeys(const std::string& seed) {
  VLOG(1) << __func__;
  if (seed.empty()) {
    return;
  }
  std::vector<uint8_t> seed_bytes;
  if (!pelva_sync::crypto::MnemonicToBytes32(seed, &seed_bytes)) {
    // A failed conversion may have written part of the seed already.
    Wipe(seed_bytes);
    return;
  }
  // The new pair is built in locals, so a failed derivation leaves the members, and with them the
  // current account, unchanged.
  std::vector<uint8_t> public_key;
  std::vector<uint8_t> private_key;
  bool derived = pelva_sync::crypto::DeriveSigningKeysFromSeed(
      seed_bytes, kSigningKeySalt,
      base::span<const uint8_t>(reinterpret_cast<const uint8_t*>(kSigningKeyInfo.data()),
                 kSigningKeyInfo.size()),
      &public_key, &private_key);
  Wipe(seed_bytes);
  if (!derived) {
    LOG(ERROR) << "Deriving the sync signing keys failed";
    return;
  }
  // Moving into the members would release their old buffers with the previous keys still in them,
  // so those are overwritten first.
  Wipe(public_key_);
  Wipe(private_key_);
  public_key_ = std::move(public_key);
  private_key_ = std::move(private_key);
  // Comes after both keys are in place, so a listener that calls GetAccountInfo() sees the new
  // account.
  NotifyCredentialsChanged();
}

void PelvaSyncAuthManager::ResetKeys() {
  VLOG(1) << __func__;
  Wipe(public_key_);
  Wipe(private_key_);
  // A token of the chain left behind must not be sent again.
  OPENSSL_cleanse(access_token_.data(), access_token_.size());
  access_token_.clear();
  NotifyCredentialsChanged();
}

// Empty on purpose, like the two below: the override keeps the base class's handling from running.
void PelvaSyncAuthManager::OnRefreshTokenUpdatedForAccount(
    const CoreAccountInfo& account_info) {}

void PelvaSyncAuthManager::OnRefreshTokenRemovedForAccount(
    const CoreAccountId& account_id) {}

void PelvaSyncAuthManager::OnRefreshTokensLoaded() {}

SyncAccountInfo PelvaSyncAuthManager::GetAccountInfo() const {
  SyncAccountInfo info;
  if (public_key_.empty()) {
    return info;
  }
  // An Ed25519 public key has 32 bytes, which gives 64 uppercase hex digits; the email below
  // splits them into two halves of 32.
  const std::string client_id = base::HexEncode(public_key_);
  info.account_info.account_id = CoreAccountId::FromString(client_id);
  info.account_info.gaia = client_id;
  // The blanks keep the text from being a usable address.
  info.account_info.email = client_id.substr(0, 32) + " " +
                            client_id.substr(32) + " @" + kMailDomain;
  info.is_sync_consented = true;
  VLOG(1) << "pelva client id=" << client_id;
  return info;
}

void PelvaSyncAuthManager::RequestAccessToken() {
  VLOG(1) << __func__;
  // The answer can arrive in a later task; the weak pointer drops it if the manager has been
  // destroyed by then.
  pelva_sync::NetworkTimeHelper::GetInstance()->GetNetworkTime(
      base::BindOnce(&PelvaSyncAuthManager::GenerateAccessToken,
                     weak_ptr_factory_.GetWeakPtr()));
}

void PelvaSyncAuthManager::GenerateAccessToken(const base::Time& time) {
  // The signed message is this decimal text: 123999 microseconds after the epoch gives "123", and
  // a null time gives "0".
  const std::string timestamp =
      time.is_null() ? "0"
                     : base::NumberToString(time.InMillisecondsSinceUnixEpoch());
  // Checked here rather than at the request, since ResetKeys() may run while the time is still
  // being fetched.
  if (public_key_.empty() || private_key_.empty()) {
    return;
  }
  VLOG(1) << "timestamp=" << timestamp;
  std::vector<uint8_t> signature;
  if (!pelva_sync::crypto::SignEd25519(
          base::span<const uint8_t>(reinterpret_cast<const uint8_t*>(timestamp.data()),
                     timestamp.size()),
          private_key_, &signature)) {
    LOG(ERROR) << "Signing the sync access token failed";
    return;
  }
  // The service key goes in a header of its own (PelvaServiceKeyHeaderValue),
  // never inside the token.
  std::string body = base::HexEncode(timestamp) + "|" +
                     base::HexEncode(signature) + "|" +
                     base::HexEncode(public_key_);
  OPENSSL_cleanse(access_token_.data(), access_token_.size());
  access_token_ = base::Base64Encode(body);
  NotifyCredentialsChanged();
}

std::optional<std::string> PelvaServiceKeyHeaderValue(
    std::string_view service_key) {
  // The length 3 is needed: without it the view would end at the NUL, and that character would not
  // be searched for.
  if (service_key.empty() ||
      service_key.find_first_of(std::string_view("\r\n\0", 3)) !=
          std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(service_key);
}

}  // namespace syncer
