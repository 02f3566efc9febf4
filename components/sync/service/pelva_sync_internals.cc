/*
 * Takes the platform's page data and appends one more section to its "details" list, filled from
 * the service's seed, encryptor and prefs. The seed is decrypted only to learn its state, and its
 * text does not go into the page.
 */
#include "components/sync/service/pelva_sync_internals.h"

#include "components/pelva_sync/internal/scoped_wipe.h"
#include "components/pelva_sync/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/sync/service/pelva_sync_service_impl.h"
#include "components/sync/service/sync_internals_util.h"

namespace syncer {

base::Value::Dict AddPelvaSyncAboutInformation(bool include_sensitive_data,
                                               PelvaSyncServiceImpl* service,
                                               const std::string& channel) {
  base::Value::Dict about = sync_ui_util::ConstructAboutInformation(
      include_sensitive_data, service, channel);
  base::Value::List* details = about.FindList("details");
  // Without a service or a "details" list the platform's data goes back unchanged.
  if (!service || !details) {
    return about;
  }
  sync_ui_util::AboutSection section(kPelvaSyncSectionTitle,
                                     /*is_sensitive=*/false);
  auto seed = service->GetSeed();
  const bool undecryptable =
      !seed.has_value() &&
      seed.error() == pelva_sync::PelvaSyncPrefs::SeedError::kSeedUnreadable;
  // Must be taken before the block below, whose end wipes the seed.
  const bool has_seed = seed.has_value() && !seed->empty();
  if (seed.has_value()) {
    // Only whether it is empty matters here.
    pelva_sync::internal::ScopedWipe wipe(*seed);
  }
  // A stored seed that fails to decrypt still counts as set, and the extra stat below then tells
  // the two cases apart. An empty seed gives false and no extra stat.
  section.AddStat("Passphrase is set")
      .Set(base::Value(has_seed || undecryptable));
  if (undecryptable) {
    section.AddStat("Passphrase decryption failed").Set(base::Value(true));
  }
  // A null encryptor is shown as encryption not being available.
  const os_crypt_async::Encryptor* encryptor = service->encryptor();
  section.AddStat("OS encryption available")
      .Set(base::Value(encryptor && encryptor->IsEncryptionAvailable()));
  section.AddStat("Leave chain details")
      .Set(base::Value(service->prefs()->GetString(
          pelva_sync::prefs::kSyncLeaveChainDetails)));
  details->Append(section.ToValue());
  return about;
}

}  // namespace syncer
