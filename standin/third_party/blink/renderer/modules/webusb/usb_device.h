// A USB device as a page sees it; only its serial number is modelled.
//
//   blink::USBDevice device(&window, u"SN-1");
//   device.serialNumber();
//
// Threading: the context's thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBUSB_USB_DEVICE_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBUSB_USB_DEVICE_H_

#include <optional>
#include <string>
#include <utility>

#include "base/memory/raw_ptr.h"

namespace blink {

class ExecutionContext;

class USBDevice {
 public:
  // `context` may be null; it outlives the device otherwise. A device may
  // have no serial number.
  USBDevice(ExecutionContext* context,
            std::optional<std::u16string> serial_number)
      : context_(context), serial_number_(std::move(serial_number)) {}

  std::optional<std::u16string> serialNumber() const;

 private:
  raw_ptr<ExecutionContext> context_;
  const std::optional<std::u16string> serial_number_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBUSB_USB_DEVICE_H_
