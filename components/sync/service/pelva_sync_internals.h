// The sync-internals page data with the chain's own section, "Tessal Sync":
// whether a seed is set or fails to decrypt, whether the OS-level
// encryption is available, and the leave-chain log.
//
//   base::Value::Dict about = AddPelvaSyncAboutInformation(
//       /*include_sensitive_data=*/false, sync_service, "stable");
//
// Threading: the UI thread.

#ifndef COMPONENTS_SYNC_SERVICE_PELVA_SYNC_INTERNALS_H_
#define COMPONENTS_SYNC_SERVICE_PELVA_SYNC_INTERNALS_H_

#include <string>

#include "base/values.h"

namespace syncer {

class PelvaSyncServiceImpl;

inline constexpr char kPelvaSyncSectionTitle[] = "Tessal Sync";

// The platform's page data, then, with a service, the chain's section.
base::Value::Dict AddPelvaSyncAboutInformation(bool include_sensitive_data,
                                               PelvaSyncServiceImpl* service,
                                               const std::string& channel);

}  // namespace syncer

#endif  // COMPONENTS_SYNC_SERVICE_PELVA_SYNC_INTERNALS_H_
