// A menu as a list of items: commands and check items with a command id and
// a label, typed separators and submenus. Items can be inserted at an index
// and found by command id; an item can be marked as a new feature (menus
// draw a badge after its label) and carry an icon. Nothing is drawn.
//
//   ui::SimpleMenuModel menu(&delegate);
//   menu.AddItem(IDC_COPY, u"Copy");
//   menu.InsertItemAt(*menu.GetIndexOfCommandId(IDC_COPY) + 1, IDC_X, u"X");
//
// Not copyable: submenus and the delegate are borrowed and must outlive the
// model. Threading: the UI thread.

#ifndef STANDIN_UI_BASE_MODELS_SIMPLE_MENU_MODEL_H_
#define STANDIN_UI_BASE_MODELS_SIMPLE_MENU_MODEL_H_

#include <stddef.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/base/accelerators/accelerator.h"
#include "ui/base/models/image_model.h"

namespace ui {

enum MenuSeparatorType {
  NORMAL_SEPARATOR,
  UPPER_SEPARATOR,
  LOWER_SEPARATOR,
  SPACING_SEPARATOR,
  PADDED_SEPARATOR,
};

class SimpleMenuModel {
 public:
  enum ItemType { TYPE_COMMAND, TYPE_CHECK, TYPE_SEPARATOR, TYPE_SUBMENU };

  // Answers for the commands when the menu shows and runs them.
  class Delegate {
   public:
    virtual ~Delegate() = default;
    virtual bool IsCommandIdChecked(int command_id) const;
    virtual bool IsCommandIdEnabled(int command_id) const;
    // Hidden items stay in the model; menus leave them out when shown.
    virtual bool IsCommandIdVisible(int command_id) const;
    virtual void ExecuteCommand(int command_id, int event_flags) = 0;
    // The shortcut a menu shows beside the command; false for none (the
    // default).
    virtual bool GetAcceleratorForCommandId(int command_id,
                                            Accelerator* accelerator) const;
  };

  // `delegate` may be null.
  explicit SimpleMenuModel(Delegate* delegate);
  SimpleMenuModel(const SimpleMenuModel&) = delete;
  SimpleMenuModel& operator=(const SimpleMenuModel&) = delete;
  ~SimpleMenuModel();

  void AddItem(int command_id, std::u16string label);
  // The label is the localized text `string_id`.
  void AddItemWithStringId(int command_id, int string_id);
  void AddCheckItem(int command_id, std::u16string label);
  // Skipped right after another separator, and for a normal one at the
  // start.
  void AddSeparator(MenuSeparatorType separator_type);
  void AddSubMenu(int command_id, std::u16string label, SimpleMenuModel* model);
  void AddSubMenuWithStringId(int command_id,
                              int string_id,
                              SimpleMenuModel* model);

  // REQUIRES: index <= GetItemCount().
  void InsertItemAt(size_t index, int command_id, std::u16string label);
  void InsertItemWithStringIdAt(size_t index, int command_id, int string_id);
  void InsertSeparatorAt(size_t index, MenuSeparatorType separator_type);
  // `model` outlives this menu.
  void InsertSubMenuAt(size_t index,
                       int command_id,
                       std::u16string label,
                       SimpleMenuModel* model);
  void InsertSubMenuWithStringIdAt(size_t index,
                                   int command_id,
                                   int string_id,
                                   SimpleMenuModel* model);
  void RemoveItemAt(size_t index);
  void Clear();

  size_t GetItemCount() const { return items_.size(); }
  // The first item with `command_id`.
  std::optional<size_t> GetIndexOfCommandId(int command_id) const;
  // REQUIRES (all below): index < GetItemCount().
  ItemType GetTypeAt(size_t index) const;
  int GetCommandIdAt(size_t index) const;
  const std::u16string& GetLabelAt(size_t index) const;
  MenuSeparatorType GetSeparatorTypeAt(size_t index) const;
  SimpleMenuModel* GetSubmenuModelAt(size_t index) const;
  bool IsNewFeatureAt(size_t index) const;
  void SetIsNewFeatureAt(size_t index, bool is_new_feature);
  // Empty unless set.
  const ImageModel& GetIconAt(size_t index) const;
  void SetIcon(size_t index, const ImageModel& icon);
  // The delegate's answers (checked: false, enabled: true without one).
  bool IsItemCheckedAt(size_t index) const;
  bool IsEnabledAt(size_t index) const;
  bool IsVisibleAt(size_t index) const;
  void ActivatedAt(size_t index, int event_flags);

  // Separators have this command id.
  static constexpr int kSeparatorId = -1;

 private:
  struct Item {
    int command_id;
    std::u16string label;
    ItemType type;
    MenuSeparatorType separator_type = NORMAL_SEPARATOR;
    SimpleMenuModel* submenu = nullptr;
    bool is_new_feature = false;
    ImageModel icon;
  };

  const Item& At(size_t index) const;
  void Insert(size_t index, Item item);

  Delegate* const delegate_;
  std::vector<Item> items_;
};

}  // namespace ui

#endif  // STANDIN_UI_BASE_MODELS_SIMPLE_MENU_MODEL_H_
