/*
 * Draws a saved tab group's button in its group's colour and works out where a dragged button
 * would land in the bar. UpdateButtonLayout() sets colours, background, border and size together
 * from the widget's and the group's state. The drop functions find the buttons by class metadata
 * and add up preferred widths and gaps from left to right. GetSavedTabGroupDropX() takes off the
 * leading view, asks CalculateSavedTabGroupDropIndex() for a button and turns the answer back into
 * an x position.
 */
#include "browser/ui/views/bookmarks/saved_tab_groups/pelva_saved_tab_group_button.h"

#include <memory>
#include <utility>

#include "base/check.h"
#include "chrome/browser/ui/tabs/tab_group_theme.h"
#include "ui/color/color_provider.h"
#include "ui/views/background.h"
#include "ui/views/border.h"
#include "ui/views/controls/highlight_path_generator.h"
#include "ui/views/widget/widget.h"

namespace {

// Between two items of the bar, as the bar lays them out.
constexpr int32_t kGap = SavedTabGroupBar::kBetweenButtonsSpacing;

// Reads the preferred width and not the current bounds, so the drop sums don't depend on a layout
// having run.
int32_t WidthOf(const views::View& view) {
  return view.GetPreferredSize().width();
}

}  // namespace

PelvaSavedTabGroupButton::PelvaSavedTabGroupButton() {
  views::InstallRoundRectHighlightPathGenerator(this, gfx::Insets(),
                                                kCornerRadius);
}

PelvaSavedTabGroupButton::PelvaSavedTabGroupButton(
    const tab_groups::SavedTabGroup& group,
    PressedCallback callback,
    Browser* browser,
    bool animations_enabled)
    : SavedTabGroupButton(group,
                          std::move(callback),
                          browser,
                          animations_enabled) {
  views::InstallRoundRectHighlightPathGenerator(this, gfx::Insets(),
                                                kCornerRadius);
}

PelvaSavedTabGroupButton::~PelvaSavedTabGroupButton() = default;

void PelvaSavedTabGroupButton::UpdateButtonLayout() {
  // The text colour depends on whether the window is active, so nothing can be styled without a
  // widget.
  const views::Widget* widget = GetWidget();
  if (!widget) {
    return;
  }
  const ui::ColorId text_color_id =
      GetTabGroupBookmarkColorId(tab_group_color_id(), widget->IsActive());
  SetEnabledTextColorIds(text_color_id);
  // The disabled state is set separately because the call above covers only the enabled states.
  SetTextColorId(STATE_DISABLED, text_color_id);

  const ui::ColorProvider* provider = GetColorProvider();
  const SkColor text_color =
      provider ? provider->GetColor(text_color_id) : ui::kPlaceholderColor;
  constexpr int kBorderThickness = 1;
  SetBackground(views::CreateRoundedRectBackground(
      SkColorSetA(text_color, kFillAlpha), kCornerRadius, kBorderThickness));
  // An empty border of the outline's width keeps an open group's button
  // the size of a closed one's.
  std::unique_ptr<views::Border> border =
      is_group_in_tabstrip()
          ? views::CreateRoundedRectBorder(kBorderThickness, kCornerRadius,
                                           SkColorSetA(text_color,
                                                       kOutlineAlpha))
          : views::CreateEmptyBorder(gfx::Insets(kBorderThickness));
  SetBorder(views::CreatePaddedBorder(std::move(border),
                                      gfx::Insets::TLBR(4, 8, 4, 8)));

  // Clears the size pinned by the previous run before a new one is set. This follows SetBorder()
  // because the border's insets count towards the calculated size.
  SetPreferredSize(std::nullopt);
  SetPreferredSize(GetText().empty() ? kUntitledSize
                                     : CalculatePreferredSize());
}

// static
const views::ClassMetaData* PelvaSavedTabGroupButton::MetaDataInstance() {
  // One object for the whole process: IsA() recognises the class by finding this data on a view's
  // chain of parents.
  static const views::ClassMetaData data{
      "PelvaSavedTabGroupButton", SavedTabGroupButton::MetaData(),
      "pelva/browser/ui/views/bookmarks/saved_tab_groups/"
      "pelva_saved_tab_group_button"};
  return &data;
}

const views::ClassMetaData* PelvaSavedTabGroupButton::GetClassMetaData()
    const {
  // Without this override the buttons would report the base class's data, and
  // CollectSavedTabGroupButtons() would pass them over.
  return MetaDataInstance();
}

std::unique_ptr<SavedTabGroupButton> CreatePelvaSavedTabGroupButton(
    const tab_groups::SavedTabGroup& group,
    views::Button::PressedCallback callback,
    Browser* browser,
    bool animations_enabled) {
  return std::make_unique<PelvaSavedTabGroupButton>(
      group, std::move(callback), browser, animations_enabled);
}

// Returns the buttons in child order, which the drop index relies on. The bar still owns them, so
// the pointers last only as long as its children do.
std::vector<views::View*> CollectSavedTabGroupButtons(const views::View& bar) {
  std::vector<views::View*> buttons;
  for (const auto& child : bar.children()) {
    if (child->IsA(PelvaSavedTabGroupButton::MetaDataInstance())) {
      buttons.push_back(child.get());
    }
  }
  return buttons;
}

// Returns the index of the button the drop goes after, or -1 for before the first or when there
// are none; `x` counts from the first button's left edge. Say the widths are 40 and 60 and the gap
// is 4: the running sums are 44 and 104 + 4 = 108, so an x of 10 gives -1, 50 gives 0 and 108
// gives 1.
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
  // A point over the leading view or its gap gives 0, the bar's left end.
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
  // Holds because the index is at most the button count less one, and both calls collect from the
  // same unchanged bar.
  CHECK_LT(static_cast<size_t>(index), buttons.size());
  // Adds up the buttons through `index`, so the result lies just past that button's gap. With a
  // start of 24, widths of 40 and 60 and a gap of 4, an x of 74 gives index 0 and a result of 24 +
  // 44 = 68.
  int32_t drop_x = start;
  for (int32_t i = 0; i <= index; ++i) {
    drop_x += WidthOf(*buttons[static_cast<size_t>(i)]) + kGap;
  }
  return drop_x;
}
