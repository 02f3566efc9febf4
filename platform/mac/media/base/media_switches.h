// The system's media feature.
//
//   if (base::FeatureList::IsEnabled(media::kTessalSoftwareVp9Av1)) ...

#ifndef PLATFORM_MAC_MEDIA_BASE_MEDIA_SWITCHES_H_
#define PLATFORM_MAC_MEDIA_BASE_MEDIA_SWITCHES_H_

#include "base/feature_list.h"

namespace media {

// Offers VP9 and AV1 to pages. Off: older Macs decode neither in hardware,
// and software decoding of them costs more than the codecs pages fall back
// to.
BASE_DECLARE_FEATURE(kTessalSoftwareVp9Av1);

}  // namespace media

#endif  // PLATFORM_MAC_MEDIA_BASE_MEDIA_SWITCHES_H_
