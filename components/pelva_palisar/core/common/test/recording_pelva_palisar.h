// A frame's PelvaPalisar for tests: writes down each call as text,
// "allowed once: a b" or "reduce language on" / "reduce language off".

#ifndef COMPONENTS_PELVA_PALISAR_CORE_COMMON_TEST_RECORDING_PELVA_PALISAR_H_
#define COMPONENTS_PELVA_PALISAR_CORE_COMMON_TEST_RECORDING_PELVA_PALISAR_H_

#include <string>
#include <vector>

#include "components/pelva_palisar/core/common/pelva_palisar.mojom.h"

namespace pelva_palisar::mojom {

class RecordingPelvaPalisar : public PelvaPalisar {
 public:
  void SetScriptsAllowedOnce(const std::vector<std::string>& origins) override {
    std::string call = "allowed once:";
    for (const std::string& origin : origins) {
      call += " " + origin;
    }
    calls.push_back(call);
  }
  void SetReduceLanguage(bool enabled) override {
    calls.push_back(enabled ? "reduce language on" : "reduce language off");
  }

  std::vector<std::string> calls;
};

}  // namespace pelva_palisar::mojom

#endif  // COMPONENTS_PELVA_PALISAR_CORE_COMMON_TEST_RECORDING_PELVA_PALISAR_H_
