// How a window blocks its parent while it is shown.
//
//   dialog->SetModalType(ui::mojom::ModalType::kWindow);
//
// Plain values.

#ifndef STANDIN_UI_BASE_MOJOM_UI_BASE_TYPES_MOJOM_H_
#define STANDIN_UI_BASE_MOJOM_UI_BASE_TYPES_MOJOM_H_

namespace ui::mojom {

enum class ModalType : int {
  kNone = 0,
  // Blocks its parent window.
  kWindow = 1,
  // Blocks the tab it belongs to.
  kChild = 2,
  kSystem = 3,
};

// What opened a menu.
enum class MenuSourceType : int {
  kNone = 0,
  kMouse = 1,
  kKeyboard = 2,
  kTouch = 3,
};

}  // namespace ui::mojom

#endif  // STANDIN_UI_BASE_MOJOM_UI_BASE_TYPES_MOJOM_H_
