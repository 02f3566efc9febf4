// The browser layer's client of the Bluetooth delegate.

#ifndef STANDIN_CHROME_BROWSER_BLUETOOTH_CHROME_BLUETOOTH_DELEGATE_IMPL_CLIENT_H_
#define STANDIN_CHROME_BROWSER_BLUETOOTH_CHROME_BLUETOOTH_DELEGATE_IMPL_CLIENT_H_

#include "components/permissions/bluetooth_delegate_impl.h"

class ChromeBluetoothDelegateImplClient
    : public permissions::BluetoothDelegateImpl::Client {};

#endif  // STANDIN_CHROME_BROWSER_BLUETOOTH_CHROME_BLUETOOTH_DELEGATE_IMPL_CLIENT_H_
