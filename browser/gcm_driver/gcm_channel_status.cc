/*
 * Keeps one snapshot of a preference per profile and hands it to that profile's messaging driver.
 * The preference is read just when the profile carries no object yet, so the driver receives the
 * stored value even if the preference has changed since.
 */
#include "browser/gcm_driver/gcm_channel_status.h"

#include <memory>

#include "chrome/browser/gcm/gcm_profile_service_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"

namespace gcm {

// static
GcmChannelStatus* GcmChannelStatus::GetForProfile(Profile* profile) {
  auto* status =
      static_cast<GcmChannelStatus*>(profile->GetUserData(kGcmChannelStatusKey));
  if (!status) {
    auto created = std::make_unique<GcmChannelStatus>(
        profile, profile->GetPrefs()->GetBoolean(kPelvaGCMChannelStatus));
    // Take the raw pointer first: the move below leaves `created` empty.
    status = created.get();
    profile->SetUserData(kGcmChannelStatusKey, std::move(created));
  }
  return status;
}

GcmChannelStatus::GcmChannelStatus(Profile* profile, bool enabled)
    : profile_(profile), gcm_enabled_(enabled) {}

GcmChannelStatus::~GcmChannelStatus() = default;

void GcmChannelStatus::ApplyToGcmDriver() {
  // The incognito test must precede the factory lookup, because the lookup can build a service.
  if (!profile_ || profile_->IsIncognitoProfile()) {
    return;
  }
  GCMProfileService* service = GCMProfileServiceFactory::GetForProfile(profile_);
  if (!service || !service->driver()) {
    return;
  }
  service->driver()->SetEnabled(gcm_enabled_);
}

}  // namespace gcm
