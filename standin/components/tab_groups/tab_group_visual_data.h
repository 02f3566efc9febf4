// How a tab group is drawn: its title, colour and whether it is collapsed.
//
// Threading: any; copyable.

#ifndef STANDIN_COMPONENTS_TAB_GROUPS_TAB_GROUP_VISUAL_DATA_H_
#define STANDIN_COMPONENTS_TAB_GROUPS_TAB_GROUP_VISUAL_DATA_H_

#include <string>

namespace tab_groups {

// Each colour's number is written out, so adding or reordering colours leaves the other values as
// they are.
enum class TabGroupColorId {
  kGrey = 0,
  kBlue = 1,
  kRed = 2,
  kYellow = 3,
  kGreen = 4,
  kPink = 5,
  kPurple = 6,
  kCyan = 7,
  kOrange = 8,
};

// A plain value without setters: to change one property, build a new value and assign it over the
// old one.
class TabGroupVisualData {
 public:
  TabGroupVisualData() = default;
  TabGroupVisualData(std::u16string title,
                     TabGroupColorId color,
                     bool is_collapsed = false)
      : title_(std::move(title)), color_(color), is_collapsed_(is_collapsed) {}

  const std::u16string& title() const { return title_; }
  TabGroupColorId color() const { return color_; }
  bool is_collapsed() const { return is_collapsed_; }

  // Two values that differ only in being collapsed are unequal, since the comparison covers all
  // three fields.
  bool operator==(const TabGroupVisualData&) const = default;

 private:
  std::u16string title_;
  TabGroupColorId color_ = TabGroupColorId::kGrey;
  bool is_collapsed_ = false;
};

}  // namespace tab_groups

#endif  // STANDIN_COMPONENTS_TAB_GROUPS_TAB_GROUP_VISUAL_DATA_H_
