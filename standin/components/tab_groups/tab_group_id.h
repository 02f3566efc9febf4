// The name of one tab group, unique in the process.
//
// Threading: any; copyable.

#ifndef STANDIN_COMPONENTS_TAB_GROUPS_TAB_GROUP_ID_H_
#define STANDIN_COMPONENTS_TAB_GROUPS_TAB_GROUP_ID_H_

#include <stdint.h>

namespace tab_groups {

class TabGroupId {
 public:
  static TabGroupId GenerateNew() {
    static uint64_t next = 1;
    return TabGroupId(next++);
  }

  bool operator==(const TabGroupId&) const = default;
  auto operator<=>(const TabGroupId&) const = default;

 private:
  explicit TabGroupId(uint64_t id) : id_(id) {}
  uint64_t id_;
};

}  // namespace tab_groups

#endif  // STANDIN_COMPONENTS_TAB_GROUPS_TAB_GROUP_ID_H_
