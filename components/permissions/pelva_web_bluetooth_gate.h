// Whether a page may use Web Bluetooth: never while "PelvaWebBluetoothAPI"
// is off, else as the platform decides (its kill switch, then the page's
// Bluetooth-guard setting).
//
//   if (GetWebBluetoothAllowed(map, requesting, embedding) !=
//       WebBluetoothAllowed::kAllowed) return;
//
// Threading: the UI thread.

#ifndef COMPONENTS_PERMISSIONS_PELVA_WEB_BLUETOOTH_GATE_H_
#define COMPONENTS_PERMISSIONS_PELVA_WEB_BLUETOOTH_GATE_H_

class HostContentSettingsMap;

namespace url {
class Origin;
}

namespace permissions {

enum class WebBluetoothAllowed {
  kAllowed = 0,
  kBlockedByPolicy = 1,
  kGloballyDisabled = 2,
};

// `map` is the page's profile's.
WebBluetoothAllowed GetWebBluetoothAllowed(HostContentSettingsMap* map,
                                           const url::Origin& requesting_origin,
                                           const url::Origin& embedding_origin);

}  // namespace permissions

#endif  // COMPONENTS_PERMISSIONS_PELVA_WEB_BLUETOOTH_GATE_H_
