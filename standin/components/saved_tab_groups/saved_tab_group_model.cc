/*
 * Keeps saved tab groups in a vector and tells observers after each change has been made. Lookups
 * by saved id or by local group id are linear searches over that vector, and changes to a stored
 * group go through Find(). Observers of additions and updates receive just an id and look the
 * group up in the model, so the model must already hold its new state when they are called.
 */
#include "components/saved_tab_groups/saved_tab_group_model.h"

#include <algorithm>
#include <utility>

#include "base/check.h"

namespace tab_groups {

SavedTabGroupModel::SavedTabGroupModel() = default;
SavedTabGroupModel::~SavedTabGroupModel() = default;

const SavedTabGroup* SavedTabGroupModel::Get(const base::Uuid& guid) const {
  auto it = std::ranges::find(groups_, guid, &SavedTabGroup::saved_guid);
  return it == groups_.end() ? nullptr : &*it;
}

const SavedTabGroup* SavedTabGroupModel::Get(
    const TabGroupId& local_group_id) const {
  auto it = std::ranges::find_if(groups_, [&](const SavedTabGroup& group) {
    // A group that is not open holds no local id, and an empty optional never equals a given id,
    // so closed groups are passed over.
    return group.local_group_id() == local_group_id;
  });
  return it == groups_.end() ? nullptr : &*it;
}

SavedTabGroup* SavedTabGroupModel::Find(const base::Uuid& guid) {
  // Casting const away is valid as this method is itself non-const. The pointer leads into the
  // vector, so adding or removing a group can invalidate it.
  return const_cast<SavedTabGroup*>(std::as_const(*this).Get(guid));
}

void SavedTabGroupModel::Add(SavedTabGroup group) {
  CHECK(!Get(group.saved_guid()));
  // Copied first, because the group is moved into the vector before observers need its id.
  const base::Uuid guid = group.saved_guid();
  groups_.push_back(std::move(group));
  for (SavedTabGroupModelObserver& observer : observers_) {
    observer.SavedTabGroupAddedLocally(guid);
  }
}

void SavedTabGroupModel::Remove(const base::Uuid& guid) {
  auto it = std::ranges::find(groups_, guid, &SavedTabGroup::saved_guid);
  if (it == groups_.end()) {
    return;
  }
  // Moved out before the erase so observers can still be given the whole group. `guid` is not read
  // after this, so it may refer to the id inside the removed group.
  const SavedTabGroup removed = std::move(*it);
  groups_.erase(it);
  for (SavedTabGroupModelObserver& observer : observers_) {
    observer.SavedTabGroupRemovedLocally(removed);
  }
}

void SavedTabGroupModel::UpdateVisualData(
    const base::Uuid& guid,
    const TabGroupVisualData& visual_data) {
  SavedTabGroup* group = Find(guid);
  if (!group) {
    return;
  }
  group->SetTitle(visual_data.title());
  group->SetColor(visual_data.color());
  // Sent even when the title and colour are the same as before.
  NotifyUpdated(guid);
}

void SavedTabGroupModel::OnGroupOpenedInTabStrip(
    const base::Uuid& guid,
    const TabGroupId& local_group_id) {
  SavedTabGroup* group = Find(guid);
  if (!group) {
    return;
  }
  // One local group is one saved group's: another that had the id loses it.
  // Both change before anyone is told, so observers see the groups whole.
  std::optional<base::Uuid> previous_guid;
  // Reopening a group under the local id it already has is not a takeover, so it leads to one
  // notice rather than two.
  if (const SavedTabGroup* previous = Get(local_group_id);
      previous && previous->saved_guid() != guid) {
    previous_guid = previous->saved_guid();
    Find(*previous_guid)->SetLocalGroupId(std::nullopt);
  }
  group->SetLocalGroupId(local_group_id);
  // The group that lost the id is announced before the one that gained it.
  if (previous_guid) {
    NotifyUpdated(*previous_guid);
  }
  NotifyUpdated(guid);
}

void SavedTabGroupModel::OnGroupClosedInTabStrip(
    const TabGroupId& local_group_id) {
  const SavedTabGroup* group = Get(local_group_id);
  if (!group) {
    return;
  }
  const base::Uuid guid = group->saved_guid();
  // Get() returns a const group, so it is looked up again by its saved id to be changed.
  Find(guid)->SetLocalGroupId(std::nullopt);
  NotifyUpdated(guid);
}

void SavedTabGroupModel::NotifyUpdated(const base::Uuid& guid) {
  for (SavedTabGroupModelObserver& observer : observers_) {
    observer.SavedTabGroupUpdatedLocally(guid);
  }
}

void SavedTabGroupModel::AddObserver(SavedTabGroupModelObserver* observer) {
  observers_.AddObserver(observer);
}

void SavedTabGroupModel::RemoveObserver(SavedTabGroupModelObserver* observer) {
  observers_.RemoveObserver(observer);
}

}  // namespace tab_groups
