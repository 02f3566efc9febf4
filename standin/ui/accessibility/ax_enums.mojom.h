// The roles a view announces to assistive technology.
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
};

}  // namespace ax::mojom

#endif  // STANDIN_UI_ACCESSIBILITY_AX_ENUMS_MOJOM_H_
