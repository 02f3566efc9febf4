// CoreBluetooth's authorization (CBCentralManager.authorization, macOS
// 10.15): 0 not determined, 1 restricted, 2 denied, 3 allowed always, as a
// test sets it.
//
//   CBManagerAuthorization a = CBCentralManager::authorization();
//
// Threading: any thread.

#ifndef STANDIN_MAC_CORE_BLUETOOTH_CB_CENTRAL_MANAGER_H_
#define STANDIN_MAC_CORE_BLUETOOTH_CB_CENTRAL_MANAGER_H_

using CBManagerAuthorization = int;

class CBCentralManager {
 public:
  static CBManagerAuthorization authorization();
};

namespace mac {
void SetBluetoothAuthorizationForTesting(CBManagerAuthorization value);
}  // namespace mac

#endif  // STANDIN_MAC_CORE_BLUETOOTH_CB_CENTRAL_MANAGER_H_
