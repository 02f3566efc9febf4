#include "browser/ui/views/bookmarks/saved_tab_groups/pelva_saved_tab_group_button.h"

#include "base/check.h"

namespace {

// Between two items of the bar.
constexpr int32_t kGap = 8;

int32_t WidthOf(const views::View& view) {
  return view.GetPreferredSize().width();
}

}  // namespace

// static
const views::ClassMetaData* PelvaSavedTabGroupButton::MetaDataInstance() {
  static const views::ClassMetaData data{
      "PelvaSavedTabGroupButton", SavedTabGroupButton::MetaData(),
      "pelva/browser/ui/views/bookmarks/saved_tab_groups/"
      "pelva_saved_tab_group_button"};
  return &data;
}

const views::ClassMetaData* PelvaSavedTabGroupButton::GetClassMetaData()
    const {
  return MetaDataInstance();
}

std::vector<views::View*> CollectSavedTabGroupButtons(const views::View& bar) {
  std::vector<views::View*> buttons;
  for (const auto& child : bar.children()) {
    if (child->IsA(PelvaSavedTabGroupButton::MetaDataInstance())) {
      buttons.push_back(child.get());
    }
  }
  return buttons;
}

int32_t CalculateSavedTabGroupDropIndex(const views::View& bar, int32_t x) {
  std::vector<views::View*> buttons = CollectSavedTabGroupButtons(bar);
  int32_t sum = 0;
  for (size_t i = 0; i < buttons.size(); ++i) {
    sum += WidthOf(*buttons[i]) + kGap;
    if (sum > x) {
      return static_cast<int32_t>(i) - 1;
    }
  }
  return static_cast<int32_t>(buttons.size()) - 1;
}

int32_t GetSavedTabGroupDropX(const SavedTabGroupBar& bar, int32_t x) {
  const views::View* leading = bar.leading_view();
  if (!leading) {
    return 0;
  }
  const int32_t start = WidthOf(*leading) + kGap;
  if (x - start < 0) {
    return 0;
  }
  const int32_t index = CalculateSavedTabGroupDropIndex(bar, x - start);
  if (index < 0) {
    return start;
  }
  // Only the buttons: `start` already holds the leading view, which may be
  // one of the bar's children too.
  std::vector<views::View*> buttons = CollectSavedTabGroupButtons(bar);
  CHECK_LT(static_cast<size_t>(index), buttons.size());
  int32_t drop_x = start;
  for (int32_t i = 0; i <= index; ++i) {
    drop_x += WidthOf(*buttons[static_cast<size_t>(i)]) + kGap;
  }
  return drop_x;
}
