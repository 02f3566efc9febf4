// The sync chain's profile preferences: their registration and clean-up
// (the chain's live keys, and the first-generation sync's keys, declared only
// so that their stored values can be removed at start-up), and
// PelvaSyncPrefs, which stores the seed encrypted and keeps the leave-chain
// log.
//
//   pelva_sync::RegisterPelvaSyncProfilePrefs(registry);
//   PelvaSyncPrefs sync_prefs(prefs, PelvaSyncPrefs::kLeaveChainLogOff);
//   if (sync_prefs.SetSeed(pure_words, encryptor)) { ... }
//   auto words = sync_prefs.GetSeed(&encryptor);
//
// The seed's words are secrets: never logged; the caller wipes what it gets.
// Threading: UI thread.

#ifndef COMPONENTS_PELVA_SYNC_PELVA_SYNC_PREFS_H_
#define COMPONENTS_PELVA_SYNC_PELVA_SYNC_PREFS_H_

#include <string>
#include <string_view>

#include "base/types/expected.h"

class PrefRegistrySimple;
class PrefService;

namespace os_crypt_async {
class Encryptor;
}

namespace pelva_sync {

class PelvaSyncPrefs {
 public:
  enum class SeedError {
    kEncryptorNotReady = 1,
    kSeedUnreadable = 2,
  };

  // The leave-chain log switch: this value turns the log off.
  static constexpr int kLeaveChainLogOff = 1;
  // The log keeps its last this many characters.
  static constexpr size_t kLeaveChainDetailsMaxSize = 500;

  // `pref_service` outlives this object.
  PelvaSyncPrefs(PrefService* pref_service, int leave_chain_log_switch);
  PelvaSyncPrefs(const PelvaSyncPrefs&) = delete;
  PelvaSyncPrefs& operator=(const PelvaSyncPrefs&) = delete;
  ~PelvaSyncPrefs();

  // The stored pure words; empty when the device is in no chain. A null
  // `encryptor` is one not yet handed over.
  base::expected<std::string, SeedError> GetSeed(
      const os_crypt_async::Encryptor* encryptor) const;
  // Encrypts `pure_words` and stores the ciphertext in Base64; false (and
  // nothing stored) when encryption fails.
  [[nodiscard]] bool SetSeed(std::string_view pure_words,
                             const os_crypt_async::Encryptor& encryptor);

  // Clears the seed and the decrypt-notice flag.
  void ClearPelvaSyncPrefs();

  // Appends "<UTC time> <file base name>(<line>) <function>" to the log.
  void AddLeaveChainDetail(const char* file, int line, const char* func);
  std::string GetLeaveChainDetails() const;

 private:
  PrefService* const pref_service_;
  const int leave_chain_log_switch_;
};

void RegisterPelvaSyncProfilePrefs(PrefRegistrySimple* registry);
void RegisterPelvaSyncPrefsForMigration(PrefRegistrySimple* registry);

// Clears the first-generation keys (all but the last compaction time) and
// the leave-chain log.
void ClearObsoleteSyncPrefs(PrefService* prefs);

}  // namespace pelva_sync

#endif  // COMPONENTS_PELVA_SYNC_PELVA_SYNC_PREFS_H_
