/*
 * Keeps a process-wide pointer to the embedder's hooks, which it does not own, and falls back to a
 * default object while none is installed. The pointer is read on each call, so callers should not
 * keep the returned reference across an uninstall.
 */
#include "third_party/blink/renderer/core/frame/vremming_site_hooks.h"

#include <numeric>

#include "base/no_destructor.h"

namespace blink {
namespace {

VremmingSiteHooks*& InstalledHooks() {
  static VremmingSiteHooks* hooks = nullptr;
  return hooks;
}

}  // namespace

std::vector<size_t> VremmingSiteHooks::MediaDeviceOrder(
    ExecutionContext& context,
    size_t count) {
  std::vector<size_t> order(count);
  // Keeps the platform's order: a count of 3 gives 0, 1, 2, and 0 gives an empty list.
  std::iota(order.begin(), order.end(), 0);
  return order;
}

void SetVremmingSiteHooks(VremmingSiteHooks* hooks) {
  InstalledHooks() = hooks;
}

VremmingSiteHooks& GetVremmingSiteHooks() {
  static base::NoDestructor<VremmingSiteHooks> platform_values;
  VremmingSiteHooks* hooks = InstalledHooks();
  return hooks ? *hooks : *platform_values;
}

}  // namespace blink
