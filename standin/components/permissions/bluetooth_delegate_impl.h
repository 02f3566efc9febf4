// The Bluetooth delegate of the permissions layer; what depends on the
// browser layer comes through its client.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_PERMISSIONS_BLUETOOTH_DELEGATE_IMPL_H_
#define STANDIN_COMPONENTS_PERMISSIONS_BLUETOOTH_DELEGATE_IMPL_H_

#include <memory>
#include <utility>

#include "content/public/browser/bluetooth_delegate.h"

namespace permissions {

class BluetoothDelegateImpl : public content::BluetoothDelegate {
 public:
  class Client {
   public:
    virtual ~Client() = default;
  };

  explicit BluetoothDelegateImpl(std::unique_ptr<Client> client)
      : client_(std::move(client)) {}
  BluetoothDelegateImpl(const BluetoothDelegateImpl&) = delete;
  BluetoothDelegateImpl& operator=(const BluetoothDelegateImpl&) = delete;
  ~BluetoothDelegateImpl() override = default;

 private:
  std::unique_ptr<Client> client_;
};

}  // namespace permissions

#endif  // STANDIN_COMPONENTS_PERMISSIONS_BLUETOOTH_DELEGATE_IMPL_H_
