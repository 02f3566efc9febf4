/*
 * Tracks the selected index over a model the combobox does not own, and sizes itself to the
 * model's longest item.
 */
#include "ui/views/controls/combobox.h"

#include <algorithm>

#include "base/check_op.h"
#include "ui/views/controls/label.h"

namespace views {

namespace {
// Room for the arrow beside the widest item.
constexpr int kArrowWidth = 20;
}  // namespace

Combobox::Combobox(ui::ComboboxModel* model) {
  if (model) {
    SetModel(model);
  }
}

Combobox::~Combobox() = default;

// Needs a non-null model, as it is read at once. The old selection is dropped without running the
// callback.
void Combobox::SetModel(ui::ComboboxModel* model) {
  model_ = model;
  selected_index_ = model_->GetDefaultIndex();
}

void Combobox::SelectByUserForTesting(size_t index) {
  CHECK(model_);
  CHECK_LT(index, model_->GetItemCount());
  // Picking the selected item again does not run the callback.
  if (selected_index_ == index) {
    return;
  }
  selected_index_ = index;
  if (callback_) {
    callback_.Run();
  }
}

gfx::Size Combobox::CalculatePreferredSize() const {
  int width = 0;
  // Without a model the loop is skipped, leaving only the arrow's width.
  for (size_t i = 0; model_ && i < model_->GetItemCount(); ++i) {
    width = std::max(width, static_cast<int>(model_->GetItemAt(i).size()) *
                                Label::kCharWidth);
  }
  return gfx::Size(width + kArrowWidth, Label::kLineHeight + 8);
}

}  // namespace views
