// The push-messaging choice of a profile as it stood when the profile's
// services started ("pelva.gcm.channel_status"); the settings page shows it
// as "pushMessagingEnabledAtStartup", and a change waits for the next run.
// Attached to the profile, which owns it.
//
//   GcmChannelStatus::GetForProfile(profile)->ApplyToGcmDriver();
//
// Threading: the UI thread.

#ifndef BROWSER_GCM_DRIVER_GCM_CHANNEL_STATUS_H_
#define BROWSER_GCM_DRIVER_GCM_CHANNEL_STATUS_H_

#include "base/supports_user_data.h"

class Profile;

namespace gcm {

inline constexpr char kGcmChannelStatusKey[] = "pelva_gcm_channel_status";

class GcmChannelStatus : public base::SupportsUserData::Data {
 public:
  // The profile's object, made with the current choice on first call.
  static GcmChannelStatus* GetForProfile(Profile* profile);

  GcmChannelStatus(Profile* profile, bool enabled);
  ~GcmChannelStatus() override;

  bool IsGcmEnabled() const { return gcm_enabled_; }
  // Hands the snapshot to the profile's driver; nothing for an incognito
  // profile, or one without a service or driver.
  void ApplyToGcmDriver();

 private:
  Profile* const profile_;
  const bool gcm_enabled_;
};

}  // namespace gcm

#endif  // BROWSER_GCM_DRIVER_GCM_CHANNEL_STATUS_H_
