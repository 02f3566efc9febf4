// The embedder's answers to Web Bluetooth: which devices a site may use and
// how the user is asked. The browser holds one for its lifetime.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_BLUETOOTH_DELEGATE_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_BLUETOOTH_DELEGATE_H_

namespace content {

class BluetoothDelegate {
 public:
  virtual ~BluetoothDelegate() = default;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_BLUETOOTH_DELEGATE_H_
