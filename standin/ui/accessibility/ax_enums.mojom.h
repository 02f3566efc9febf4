// Accessibility roles a view reports, with the platform's numbers.
//
// Threading: constants only.

#ifndef STANDIN_UI_ACCESSIBILITY_AX_ENUMS_MOJOM_H_
#define STANDIN_UI_ACCESSIBILITY_AX_ENUMS_MOJOM_H_

namespace ax::mojom {

enum class Role {
  kNone = 0,
  // What a separator between controls reports.
  kSplitter = 157,
};

}  // namespace ax::mojom

#endif  // STANDIN_UI_ACCESSIBILITY_AX_ENUMS_MOJOM_H_
