// The items a combobox offers.
//
//   class Model : public ui::ComboboxModel { ... };
//
// Threading: the UI thread.

#ifndef STANDIN_UI_BASE_MODELS_COMBOBOX_MODEL_H_
#define STANDIN_UI_BASE_MODELS_COMBOBOX_MODEL_H_

#include <cstddef>
#include <optional>
#include <string>

namespace ui {

class ComboboxModel {
 public:
  virtual ~ComboboxModel() = default;
  virtual size_t GetItemCount() const = 0;
  // REQUIRES: index < GetItemCount().
  virtual std::u16string GetItemAt(size_t index) const = 0;
  virtual std::optional<size_t> GetDefaultIndex() const { return 0; }
};

}  // namespace ui

#endif  // STANDIN_UI_BASE_MODELS_COMBOBOX_MODEL_H_
