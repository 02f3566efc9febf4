/*
 * Keeps a menu's entries in one vector, addressed by position, and passes questions about a
 * command's state to an optional delegate. The Add methods append and the Insert methods place an
 * entry at an index; both store through Insert(), which checks the position. Checked, enabled and
 * visible are not stored: they are asked of the delegate by command id at each call, so the
 * answers can change without touching the model. Inserting or removing an entry shifts those
 * behind it, so an index must be looked up again after such a change.
 */
#include "ui/base/models/simple_menu_model.h"

#include <utility>

#include "base/check.h"
#include "ui/base/l10n/l10n_util.h"

namespace ui {

// This and the next two defaults give the same answers as a model without a delegate: unchecked,
// enabled and visible.
bool SimpleMenuModel::Delegate::IsCommandIdChecked(int command_id) const {
  return false;
}

bool SimpleMenuModel::Delegate::IsCommandIdEnabled(int command_id) const {
  return true;
}

bool SimpleMenuModel::Delegate::IsCommandIdVisible(int command_id) const {
  return true;
}

// The default leaves `accelerator` untouched, so a caller must look at the result before reading
// it.
bool SimpleMenuModel::Delegate::GetAcceleratorForCommandId(
    int command_id,
    Accelerator* accelerator) const {
  return false;
}

SimpleMenuModel::SimpleMenuModel(Delegate* delegate) : delegate_(delegate) {}

SimpleMenuModel::~SimpleMenuModel() = default;

void SimpleMenuModel::AddItem(int command_id, std::u16string label) {
  Insert(items_.size(), {command_id, std::move(label), TYPE_COMMAND});
}

void SimpleMenuModel::AddItemWithStringId(int command_id, int string_id) {
  AddItem(command_id, l10n_util::GetStringUTF16(string_id));
}

void SimpleMenuModel::AddCheckItem(int command_id, std::u16string label) {
  Insert(items_.size(), {command_id, std::move(label), TYPE_CHECK});
}

// Looks only at the current last entry. On an empty menu a NORMAL_SEPARATOR is dropped but an
// UPPER_SEPARATOR is kept; after that, a further separator of whatever type is dropped until
// another entry follows. The rule holds for appending alone: InsertSeparatorAt() does not apply
// it.
void SimpleMenuModel::AddSeparator(MenuSeparatorType separator_type) {
  // A menu never opens with a rule nor shows two in a row.
  if ((items_.empty() && separator_type == NORMAL_SEPARATOR) ||
      (!items_.empty() && items_.back().type == TYPE_SEPARATOR)) {
    return;
  }
  InsertSeparatorAt(items_.size(), separator_type);
}

void SimpleMenuModel::AddSubMenu(int command_id,
                                 std::u16string label,
                                 SimpleMenuModel* model) {
  // The initializer follows the field order of Item, so NORMAL_SEPARATOR is here just to reach the
  // `submenu` field behind it; it has no meaning for a submenu.
  Insert(items_.size(),
         {command_id, std::move(label), TYPE_SUBMENU, NORMAL_SEPARATOR, model});
}

void SimpleMenuModel::AddSubMenuWithStringId(int command_id,
                                             int string_id,
                                             SimpleMenuModel* model) {
  AddSubMenu(command_id, l10n_util::GetStringUTF16(string_id), model);
}

void SimpleMenuModel::InsertItemAt(size_t index,
                                   int command_id,
                                   std::u16string label) {
  Insert(index, {command_id, std::move(label), TYPE_COMMAND});
}

void SimpleMenuModel::InsertItemWithStringIdAt(size_t index,
                                               int command_id,
                                               int string_id) {
  InsertItemAt(index, command_id, l10n_util::GetStringUTF16(string_id));
}

void SimpleMenuModel::InsertSeparatorAt(size_t index,
                                        MenuSeparatorType separator_type) {
  Insert(index, {kSeparatorId, std::u16string(), TYPE_SEPARATOR,
                 separator_type});
}

void SimpleMenuModel::InsertSubMenuAt(size_t index,
                                      int command_id,
                                      std::u16string label,
                                      SimpleMenuModel* model) {
  Insert(index,
         {command_id, std::move(label), TYPE_SUBMENU, NORMAL_SEPARATOR, model});
}

void SimpleMenuModel::InsertSubMenuWithStringIdAt(size_t index,
                                                  int command_id,
                                                  int string_id,
                                                  SimpleMenuModel* model) {
  InsertSubMenuAt(index, command_id, l10n_util::GetStringUTF16(string_id),
                  model);
}

// Unlike insertion, the index must name an existing entry, so the item count itself is refused.
// Later entries move down by one. A submenu's model is not deleted, since the entry merely borrows
// it.
void SimpleMenuModel::RemoveItemAt(size_t index) {
  CHECK_LT(index, items_.size());
  items_.erase(items_.begin() + static_cast<ptrdiff_t>(index));
}

void SimpleMenuModel::Clear() {
  items_.clear();
}

// Scans from the front, so with duplicate ids the lowest index wins. Separators share
// kSeparatorId, so looking that up finds the first separator.
std::optional<size_t> SimpleMenuModel::GetIndexOfCommandId(
    int command_id) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].command_id == command_id) {
      return i;
    }
  }
  return std::nullopt;
}

SimpleMenuModel::ItemType SimpleMenuModel::GetTypeAt(size_t index) const {
  return At(index).type;
}

int SimpleMenuModel::GetCommandIdAt(size_t index) const {
  return At(index).command_id;
}

// The reference points into the item vector; inserting or removing entries can invalidate it, so
// copy the label to keep it across such a change.
const std::u16string& SimpleMenuModel::GetLabelAt(size_t index) const {
  return At(index).label;
}

MenuSeparatorType SimpleMenuModel::GetSeparatorTypeAt(size_t index) const {
  return At(index).separator_type;
}

SimpleMenuModel* SimpleMenuModel::GetSubmenuModelAt(size_t index) const {
  return At(index).submenu;
}

bool SimpleMenuModel::IsNewFeatureAt(size_t index) const {
  return At(index).is_new_feature;
}

void SimpleMenuModel::SetIsNewFeatureAt(size_t index, bool is_new_feature) {
  CHECK_LT(index, items_.size());
  items_[index].is_new_feature = is_new_feature;
}

const ImageModel& SimpleMenuModel::GetIconAt(size_t index) const {
  return At(index).icon;
}

void SimpleMenuModel::SetIcon(size_t index, const ImageModel& icon) {
  CHECK_LT(index, items_.size());
  items_[index].icon = icon;
}

// The item's type is not consulted: the delegate is asked by id for a plain command as well as for
// a check item.
bool SimpleMenuModel::IsItemCheckedAt(size_t index) const {
  return delegate_ && delegate_->IsCommandIdChecked(At(index).command_id);
}

bool SimpleMenuModel::IsEnabledAt(size_t index) const {
  return !delegate_ || delegate_->IsCommandIdEnabled(At(index).command_id);
}

bool SimpleMenuModel::IsVisibleAt(size_t index) const {
  return !delegate_ || delegate_->IsCommandIdVisible(At(index).command_id);
}

// Runs the command without asking whether it is enabled or visible; a caller that cares checks
// first. Without a delegate this does nothing.
void SimpleMenuModel::ActivatedAt(size_t index, int event_flags) {
  if (delegate_) {
    delegate_->ExecuteCommand(At(index).command_id, event_flags);
  }
}

const SimpleMenuModel::Item& SimpleMenuModel::At(size_t index) const {
  CHECK_LT(index, items_.size());
  return items_[index];
}

// An index equal to the size is allowed and appends, which is how the Add methods use it. With
// three items, 0 to 3 are valid and 4 fails the CHECK.
void SimpleMenuModel::Insert(size_t index, Item item) {
  CHECK_LE(index, items_.size());
  items_.insert(items_.begin() + static_cast<ptrdiff_t>(index),
                std::move(item));
}

}  // namespace ui
