// A profile's saved tab groups, in the order they were saved, and who hears
// of their changes: a group saved or forgotten, retitled or recoloured,
// opened in a window or closed there.
//
//   model->Add(tab_groups::SavedTabGroup(u"Trip", TabGroupColorId::kBlue));
//   model->OnGroupOpenedInTabStrip(guid, local_group_id);
//
// Ids the model does not know change nothing. Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SAVED_TAB_GROUPS_SAVED_TAB_GROUP_MODEL_H_
#define STANDIN_COMPONENTS_SAVED_TAB_GROUPS_SAVED_TAB_GROUP_MODEL_H_

#include <vector>

#include "base/observer_list.h"
#include "base/uuid.h"
#include "components/keyed_service/core/keyed_service.h"
#include "components/saved_tab_groups/saved_tab_group.h"
#include "components/tab_groups/tab_group_id.h"
#include "components/tab_groups/tab_group_visual_data.h"

namespace tab_groups {

class SavedTabGroupModelObserver {
 public:
  // `guid` is in the model.
  virtual void SavedTabGroupAddedLocally(const base::Uuid& guid) {}
  // `removed` is no longer in the model.
  virtual void SavedTabGroupRemovedLocally(const SavedTabGroup& removed) {}
  // Its title, colour or open state changed.
  virtual void SavedTabGroupUpdatedLocally(const base::Uuid& guid) {}

 protected:
  virtual ~SavedTabGroupModelObserver() = default;
};

class SavedTabGroupModel : public KeyedService {
 public:
  SavedTabGroupModel();
  SavedTabGroupModel(const SavedTabGroupModel&) = delete;
  SavedTabGroupModel& operator=(const SavedTabGroupModel&) = delete;
  ~SavedTabGroupModel() override;

  const std::vector<SavedTabGroup>& saved_tab_groups() const {
    return groups_;
  }
  // Null when no such group is saved.
  const SavedTabGroup* Get(const base::Uuid& guid) const;
  const SavedTabGroup* Get(const TabGroupId& local_group_id) const;

  // After the others. REQUIRES: no group of its id is saved.
  void Add(SavedTabGroup group);
  void Remove(const base::Uuid& guid);
  // The title and colour; collapsing is not kept.
  void UpdateVisualData(const base::Uuid& guid,
                        const TabGroupVisualData& visual_data);
  // Any other group open as `local_group_id` is closed first.
  void OnGroupOpenedInTabStrip(const base::Uuid& guid,
                               const TabGroupId& local_group_id);
  void OnGroupClosedInTabStrip(const TabGroupId& local_group_id);

  void AddObserver(SavedTabGroupModelObserver* observer);
  void RemoveObserver(SavedTabGroupModelObserver* observer);

 private:
  SavedTabGroup* Find(const base::Uuid& guid);
  void NotifyUpdated(const base::Uuid& guid);

  std::vector<SavedTabGroup> groups_;
  // Observers leave before the model goes.
  base::ObserverList<SavedTabGroupModelObserver, /*check_empty=*/true>
      observers_;
};

}  // namespace tab_groups

#endif  // STANDIN_COMPONENTS_SAVED_TAB_GROUPS_SAVED_TAB_GROUP_MODEL_H_
