/*
 * Binds a filter in front of a key-system callback; the filter edits the list it owns, then hands
 * it on.
 */
#include "renderer/palisar/pelva_key_systems.h"

#include <utility>

#include "base/functional/bind.h"
#include "components/pelva_drm/renderer/pelva_widevine_request_notifier.h"
#include "renderer/palisar/pelva_renderer_settings_observer.h"

namespace {

void FilterWidevine(const media::GetSupportedKeySystemsCB& callback,
                    media::KeySystemInfos key_systems) {
  if (!PelvaRendererConfiguration::GetSettings().widevine_enabled) {
    std::erase_if(key_systems, [](const auto& info) {
      return info->GetBaseKeySystemName() == pelva_drm::kWidevineKeySystem;
    });
  }
  // Runs even when the filter has emptied the list, so the requester still gets an answer.
  callback.Run(std::move(key_systems));
}

}  // namespace

media::GetSupportedKeySystemsCB WrapWithWidevineFilter(
    media::GetSupportedKeySystemsCB callback) {
  return base::BindRepeating(&FilterWidevine, std::move(callback));
}
