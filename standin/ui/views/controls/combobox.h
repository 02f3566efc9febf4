// A drop-down list over a model: the selected index starts at the model's
// default and the callback runs when the user picks another.
//
//   auto* box = parent->AddChildView(std::make_unique<views::Combobox>(model));
//   box->SetCallback(base::BindRepeating(&OnPicked));
//   box->SelectByUserForTesting(2);
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTROLS_COMBOBOX_H_
#define STANDIN_UI_VIEWS_CONTROLS_COMBOBOX_H_

#include <optional>

#include "base/functional/callback.h"
#include "ui/base/models/combobox_model.h"
#include "ui/views/view.h"

namespace views {

class Combobox : public View {
  VIEWS_METADATA("Combobox", View)

 public:
  // `model` must outlive the combobox; null: set it with SetModel().
  explicit Combobox(ui::ComboboxModel* model = nullptr);
  ~Combobox() override;

  void SetModel(ui::ComboboxModel* model);
  ui::ComboboxModel* GetModel() const { return model_; }
  std::optional<size_t> GetSelectedIndex() const { return selected_index_; }
  // Without the callback.
  void SetSelectedIndex(std::optional<size_t> index) {
    selected_index_ = index;
  }
  void SetCallback(base::RepeatingClosure callback) {
    callback_ = std::move(callback);
  }
  // As the user's pick: selects and runs the callback.
  void SelectByUserForTesting(size_t index);

 protected:
  gfx::Size CalculatePreferredSize() const override;

 private:
  ui::ComboboxModel* model_ = nullptr;
  std::optional<size_t> selected_index_;
  base::RepeatingClosure callback_;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTROLS_COMBOBOX_H_
