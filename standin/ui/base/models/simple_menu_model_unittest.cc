/*
 * Tests the menu model through its public methods: the order that results from mixed appends and
 * inserts, the separator rule, data that must travel with its item when positions shift, and the
 * answers taken from a delegate. The delegates are small stubs that decide by command id, so an
 * expected answer at an index also proves that the index was mapped to the right id.
 */
#include "ui/base/models/simple_menu_model.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Reports command 2 as checked and command 3 as disabled, and records the last id run. `executed`
// starts at 0, an id the tests don't use, so a changed value shows that the call arrived.
class CheckedDelegate : public SimpleMenuModel::Delegate {
 public:
  bool IsCommandIdChecked(int command_id) const override {
    return command_id == 2;
  }
  bool IsCommandIdEnabled(int command_id) const override {
    return command_id != 3;
  }
  void ExecuteCommand(int command_id, int event_flags) override {
    executed = command_id;
  }
  int executed = 0;
};

TEST(SimpleMenuModelTest, InsertsAndFindsItems) {
  CheckedDelegate delegate;
  SimpleMenuModel submenu(nullptr);
  SimpleMenuModel menu(&delegate);
  menu.AddItem(1, u"One");
  menu.AddCheckItem(2, u"Two");
  menu.AddSeparator(SPACING_SEPARATOR);
  menu.AddSubMenu(3, u"Three", &submenu);
  // The appends gave the ids 1, 2, separator, 3. Inserting 4 at index 1 makes that 1, 4, 2,
  // separator, 3, and the separator put at 0 then moves each of them up by one.
  menu.InsertItemAt(1, 4, u"Four");
  menu.InsertSeparatorAt(0, UPPER_SEPARATOR);

  const struct {
    SimpleMenuModel::ItemType type;
    int id;
    std::u16string label;
  } kExpected[] = {
      {SimpleMenuModel::TYPE_SEPARATOR, SimpleMenuModel::kSeparatorId, u""},
      {SimpleMenuModel::TYPE_COMMAND, 1, u"One"},
      {SimpleMenuModel::TYPE_COMMAND, 4, u"Four"},
      {SimpleMenuModel::TYPE_CHECK, 2, u"Two"},
      {SimpleMenuModel::TYPE_SEPARATOR, SimpleMenuModel::kSeparatorId, u""},
      {SimpleMenuModel::TYPE_SUBMENU, 3, u"Three"},
  };
  // Stops the test on a wrong count, as the loop below would otherwise ask for indices that fail
  // the model's CHECK.
  ASSERT_EQ(menu.GetItemCount(), std::size(kExpected));
  for (size_t i = 0; i < std::size(kExpected); ++i) {
    EXPECT_EQ(menu.GetTypeAt(i), kExpected[i].type) << i;
    EXPECT_EQ(menu.GetCommandIdAt(i), kExpected[i].id) << i;
    EXPECT_EQ(menu.GetLabelAt(i), kExpected[i].label) << i;
  }
  EXPECT_EQ(menu.GetSeparatorTypeAt(0), UPPER_SEPARATOR);
  EXPECT_EQ(menu.GetSeparatorTypeAt(4), SPACING_SEPARATOR);
  EXPECT_EQ(menu.GetSubmenuModelAt(5), &submenu);
  EXPECT_EQ(menu.GetIndexOfCommandId(2), 3u);
  EXPECT_EQ(menu.GetIndexOfCommandId(99), std::nullopt);
  // Index 3 holds command 2 and index 5 holds command 3, the two ids the delegate treats
  // specially.
  EXPECT_TRUE(menu.IsItemCheckedAt(3));
  EXPECT_FALSE(menu.IsEnabledAt(5));
  menu.ActivatedAt(2, 0);
  EXPECT_EQ(delegate.executed, 4);
  // Index 1 is command 1; its neighbour is tested too, to show that the mark stays on a single
  // item.
  menu.SetIsNewFeatureAt(1, true);
  EXPECT_TRUE(menu.IsNewFeatureAt(1));
  EXPECT_FALSE(menu.IsNewFeatureAt(2));
}

TEST(SimpleMenuModelTest, AddsNoLeadingOrDoubledSeparator) {
  SimpleMenuModel menu(nullptr);
  menu.AddSeparator(NORMAL_SEPARATOR);
  EXPECT_EQ(menu.GetItemCount(), 0u);
  menu.AddItem(1, u"One");
  menu.AddSeparator(NORMAL_SEPARATOR);
  // Dropped, because the last entry is already a separator. That leaves One, separator, Two: three
  // items.
  menu.AddSeparator(NORMAL_SEPARATOR);
  menu.AddItem(2, u"Two");
  ASSERT_EQ(menu.GetItemCount(), 3u);
  EXPECT_EQ(menu.GetTypeAt(1), SimpleMenuModel::TYPE_SEPARATOR);
}

TEST(SimpleMenuModelTest, InsertedSubmenuAndIconsStayWithTheirItems) {
  static constexpr gfx::VectorIcon kIcon{"icon"};
  SimpleMenuModel submenu(nullptr);
  SimpleMenuModel menu(nullptr);
  menu.AddItem(1, u"One");
  menu.AddItem(2, u"Two");
  // The icon goes to command 2 at index 1. The submenu inserted at 1 pushes that command to 2, and
  // removing the submenu brings it back to 1, so the icon is expected at 2 and then at 1.
  menu.SetIcon(1, ImageModel::FromVectorIcon(kIcon, 369, 16));
  menu.InsertSubMenuAt(1, 3, u"Three", &submenu);

  ASSERT_EQ(menu.GetItemCount(), 3u);
  EXPECT_EQ(menu.GetTypeAt(1), SimpleMenuModel::TYPE_SUBMENU);
  EXPECT_EQ(menu.GetSubmenuModelAt(1), &submenu);
  EXPECT_TRUE(menu.GetIconAt(0).IsEmpty());
  EXPECT_TRUE(menu.GetIconAt(1).IsEmpty());
  EXPECT_EQ(menu.GetIconAt(2).vector_icon(), &kIcon);
  EXPECT_EQ(menu.GetIconAt(2).color_id(), 369);
  EXPECT_EQ(menu.GetIconAt(2).size(), 16);
  menu.RemoveItemAt(1);
  EXPECT_EQ(menu.GetIndexOfCommandId(3), std::nullopt);
  EXPECT_EQ(menu.GetIconAt(1).vector_icon(), &kIcon);
}

TEST(SimpleMenuModelTest, VisibilityIsTheDelegates) {
  class HidingDelegate : public SimpleMenuModel::Delegate {
   public:
    bool IsCommandIdVisible(int command_id) const override {
      return command_id != 2;
    }
    void ExecuteCommand(int command_id, int event_flags) override {}
  } delegate;
  SimpleMenuModel menu(&delegate);
  menu.AddItem(1, u"One");
  menu.AddItem(2, u"Two");
  EXPECT_TRUE(menu.IsVisibleAt(0));
  EXPECT_FALSE(menu.IsVisibleAt(1));
  // The same id 2 is visible here, so it was the delegate that hid it above.
  SimpleMenuModel without_delegate(nullptr);
  without_delegate.AddItem(2, u"Two");
  EXPECT_TRUE(without_delegate.IsVisibleAt(0));
}

}  // namespace
}  // namespace ui
