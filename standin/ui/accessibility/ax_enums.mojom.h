// The roles a view announces to assistive technology, with the platform's
// numbers where a caller depends on them.
//
//   view->SetAccessibleRole(ax::mojom::Role::kDialog);
//
// Plain values.

#ifndef STANDIN_UI_ACCESSIBILITY_AX_ENUMS_MOJOM_H_
#define STANDIN_UI_ACCESSIBILITY_AX_ENUMS_MOJOM_H_

namespace ax::mojom {

enum class Role : int {
  kNone = 0,
  kButton,
  kDialog,
  kAlertDialog,
  // What a separator between controls reports.
  kSplitter = 157,
};

// The events a view raises for assistive technology.
enum class Event : int {
  kNone = 0,
  kAlert,
};

}  // namespace ax::mojom

#endif  // STANDIN_UI_ACCESSIBILITY_AX_ENUMS_MOJOM_H_
