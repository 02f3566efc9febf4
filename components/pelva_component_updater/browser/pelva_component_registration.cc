/*
 * Decides whether certain platform components may register. A filter looks an id up in a fixed,
 * sorted table and answers true to have it skipped, in which case the registration's callback does
 * not run either. Widevine has its own path: the opt-in preference is read at the moment of the
 * call, so opting in later takes effect only when RegisterWidevineComponent() is called again.
 */
#include "components/pelva_component_updater/browser/pelva_component_registration.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "base/logging.h"
#include "components/component_updater/component_installer.h"
#include "components/component_updater/widevine_cdm_component_installer_policy.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"

namespace pelva_component_updater {

namespace {

constexpr auto kUnsupportedComponentIds = std::to_array<std::string_view>({
    "bjbcblmdcnggnibecjikpoljcgkbgphl", "bklopemakmnopmghhmccadeonafabnal",
    "ceofaddefefcbblgcgnibnonglccbfja", "cmahhnpholdijhjokonmfdjbfmklppij",
    "dhlpobdgcjafebgbbhjdnapejmpkgiie", "eeigpngbgcognadeebkilcpcaedhellh",
    "fklghjjljmnfjoepjmlobpekiapffcja", "gcmjkmgdlgnkkcocmoeiminaijmmjnii",
    "gonpemdgkjcecdgbnaabipppbmgfggbe", "hajigopbbjhghbfimgkfmpenfkclmohk",
    "imefjhfbkmcmebodilednhmaccmincoa", "ldfkbgjbencjpgjfleiooeldhjdapggh",
    "llkgjffcdpffmhiakmfcdcblohccpfmo", "ninodabcejpeglfjbkhdplaoglpcbffj",
    "obedbbhbpmojnkanicioggnmelmoomoc", "ojhpjlocmbogdgmfpkhlaaeamibhnphh",
    "pficcddpglkpaaihklmahepgjmefdnom",
});
// Adding or removing an id means changing this count too, and a new id must go in at its sorted
// place, or the build fails.
static_assert(kUnsupportedComponentIds.size() == 17);
// Binary search needs the order.
static_assert(std::is_sorted(kUnsupportedComponentIds.begin(),
                             kUnsupportedComponentIds.end()));

}  // namespace

bool IsUnsupportedComponent(const std::string& component_id) {
  // Ids are compared whole and case-sensitively, so a prefix or an empty id is not found.
  return std::binary_search(kUnsupportedComponentIds.begin(),
                            kUnsupportedComponentIds.end(), component_id);
}

bool SkipUnsupportedComponent(const std::string& component_id) {
  if (!IsUnsupportedComponent(component_id)) {
    return false;
  }
  VLOG(1) << "Skipping registration of Pelva-unsupported component "
          << component_id << ".";
  return true;
}

void RegisterWidevineComponent(component_updater::ComponentUpdateService* cus,
                               PrefService* local_state,
                               base::OnceClosure callback) {
  // Returning here destroys `callback` without running it, so a caller cannot wait for it to learn
  // that nothing was registered.
  if (!local_state->GetBoolean(kWidevineOptedIn)) {
    return;
  }
  auto installer = base::MakeRefCounted<component_updater::ComponentInstaller>(
      std::make_unique<
          component_updater::WidevineCdmComponentInstallerPolicy>());
  installer->Register(cus, std::move(callback));
}

}  // namespace pelva_component_updater
