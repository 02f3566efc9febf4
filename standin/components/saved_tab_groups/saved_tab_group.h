// A tab group the user saved: its id, its title and colour, and the group
// that holds it in a window while it is open.
//
//   tab_groups::SavedTabGroup group(u"Trip", TabGroupColorId::kBlue);
//   group.SetLocalGroupId(id);  // opened in a window
//
// Copyable. Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SAVED_TAB_GROUPS_SAVED_TAB_GROUP_H_
#define STANDIN_COMPONENTS_SAVED_TAB_GROUPS_SAVED_TAB_GROUP_H_

#include <optional>
#include <string>
#include <utility>

#include "base/uuid.h"
#include "components/tab_groups/tab_group_id.h"
#include "components/tab_groups/tab_group_visual_data.h"

namespace tab_groups {

class SavedTabGroup {
 public:
  // A new id for every group made.
  SavedTabGroup(std::u16string title, TabGroupColorId color)
      : saved_guid_(base::Uuid::GenerateRandomV4()),
        title_(std::move(title)),
        color_(color) {}

  const base::Uuid& saved_guid() const { return saved_guid_; }
  const std::u16string& title() const { return title_; }
  TabGroupColorId color() const { return color_; }
  void SetTitle(std::u16string title) { title_ = std::move(title); }
  void SetColor(TabGroupColorId color) { color_ = color; }
  // Set while the group is open in a window.
  const std::optional<TabGroupId>& local_group_id() const {
    return local_group_id_;
  }
  void SetLocalGroupId(std::optional<TabGroupId> id) { local_group_id_ = id; }

 private:
  base::Uuid saved_guid_;
  std::u16string title_;
  TabGroupColorId color_;
  std::optional<TabGroupId> local_group_id_;
};

}  // namespace tab_groups

#endif  // STANDIN_COMPONENTS_SAVED_TAB_GROUPS_SAVED_TAB_GROUP_H_
