/*
 * Passes the serial number through the embedder's hook, but returns it unchanged without a context
 * or when missing or empty.
 */
#include "third_party/blink/renderer/modules/webusb/usb_device.h"

#include "third_party/blink/renderer/core/frame/vremming_site_hooks.h"

namespace blink {

std::optional<std::u16string> USBDevice::serialNumber() const {
  if (!context_ || !serial_number_ || serial_number_->empty()) {
    return serial_number_;
  }
  return GetVremmingSiteHooks().UsbSerialNumber(*context_, serial_number_);
}

}  // namespace blink
