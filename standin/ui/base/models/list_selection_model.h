// The selection of a list (the tabs of a strip): the selected indices, the
// active one and the anchor of a range selection.
//
//   ui::ListSelectionModel selection;
//   selection.SetSelectedIndex(2);  // 2 alone, active and anchor
//
// A plain value.

#ifndef STANDIN_UI_BASE_MODELS_LIST_SELECTION_MODEL_H_
#define STANDIN_UI_BASE_MODELS_LIST_SELECTION_MODEL_H_

#include <stddef.h>

#include <optional>
#include <set>

namespace ui {

class ListSelectionModel {
 public:
  using SelectedIndices = std::set<size_t>;

  ListSelectionModel() = default;
  ListSelectionModel(const ListSelectionModel&) = default;
  ListSelectionModel& operator=(const ListSelectionModel&) = default;

  void SetSelectedIndex(std::optional<size_t> index) {
    selected_indices_.clear();
    if (index) {
      selected_indices_.insert(*index);
    }
    active_ = anchor_ = index;
  }
  void AddIndexToSelection(size_t index) { selected_indices_.insert(index); }

  const SelectedIndices& selected_indices() const { return selected_indices_; }
  std::optional<size_t> active() const { return active_; }
  bool IsSelected(size_t index) const {
    return selected_indices_.contains(index);
  }

  bool operator==(const ListSelectionModel&) const = default;

 private:
  SelectedIndices selected_indices_;
  std::optional<size_t> active_;
  std::optional<size_t> anchor_;
};

}  // namespace ui

#endif  // STANDIN_UI_BASE_MODELS_LIST_SELECTION_MODEL_H_
