// The enumerations of the module "pelva_palisar.mojom" that the Palisar panel
// and the per-tab Palisar data share: the panel's modes, values 0 to 2 on the
// wire. The module's interfaces are declared beside them as they are built.

#ifndef COMPONENTS_PELVA_PALISAR_CORE_COMMON_PELVA_PALISAR_MOJOM_H_
#define COMPONENTS_PELVA_PALISAR_CORE_COMMON_PELVA_PALISAR_MOJOM_H_

#include <stdint.h>

namespace pelva_palisar::mojom {

enum class AdBlockMode : int32_t {
  AGGRESSIVE = 0,
  STANDARD = 1,
  ALLOW = 2,
  kMaxValue = ALLOW,
};

enum class FingerprintMode : int32_t {
  STRICT = 0,
  STANDARD = 1,
  ALLOW = 2,
  kMaxValue = ALLOW,
};

enum class CookieBlockMode : int32_t {
  CROSS_SITE_BLOCKED = 0,
  BLOCKED = 1,
  ALLOW = 2,
  kMaxValue = ALLOW,
};

enum class HttpsUpgradeMode : int32_t {
  STRICT = 0,
  STANDARD = 1,
  DISABLED = 2,
  kMaxValue = DISABLED,
};

}  // namespace pelva_palisar::mojom

#endif  // COMPONENTS_PELVA_PALISAR_CORE_COMMON_PELVA_PALISAR_MOJOM_H_
