// What a permission stands at for a document: the answer the permission
// controller gives, and what a request reports once the user answered.
//
// Threading: a value; any thread.

#ifndef THIRD_PARTY_BLINK_PUBLIC_MOJOM_PERMISSIONS_PERMISSION_STATUS_MOJOM_H_
#define THIRD_PARTY_BLINK_PUBLIC_MOJOM_PERMISSIONS_PERMISSION_STATUS_MOJOM_H_

namespace blink::mojom {

enum class PermissionStatus {
  GRANTED = 0,
  DENIED = 1,
  ASK = 2,
};

}  // namespace blink::mojom

#endif  // THIRD_PARTY_BLINK_PUBLIC_MOJOM_PERMISSIONS_PERMISSION_STATUS_MOJOM_H_
