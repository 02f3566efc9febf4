/*
 * Checks the command map and the menu set against their ordering and duplicate rules. The map test
 * grows one map step by step and rereads its ids. The two set tests run tables of cases, first on
 * equality and order, then on the position and membership that a lower-bound search gives.
 */
#include "browser/ui/commands/accelerators.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "browser/ui/commands/accelerator_parsing.h"
#include "ui/events/event_constants.h"

namespace commands {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Characters double as key codes here, so cases can be written with plain capital letters.
ui::Accelerator Key(char key, int modifiers = ui::EF_COMMAND_DOWN) {
  return ui::Accelerator(static_cast<ui::KeyboardCode>(key), modifiers);
}

std::vector<int> Ids(const CommandAccelerators& map) {
  std::vector<int> ids;
  for (const auto& [id, list] : map) {
    ids.push_back(id);
  }
  return ids;
}

TEST(AcceleratorsTest, LookupsKeepTheMapSortedAndInsertEmptyLists) {
  CommandAccelerators map;
  // 33000 comes twice: the second lookup finds the list of the first, still empty, so five lookups
  // leave four ids.
  for (int id : {34014, 33000, 56041, 34000, 33000}) {
    EXPECT_THAT(GetOrAddCommandAccelerators(map, id), IsEmpty()) << id;
  }
  EXPECT_THAT(Ids(map), ElementsAre(33000, 34000, 34014, 56041));

  AppendAccelerator(GetOrAddCommandAccelerators(map, 34000), Key('N'));
  ui::Accelerator& stored =
      AppendAccelerator(GetOrAddCommandAccelerators(map, 34000), Key('N'));
  // The returned reference is the stored element itself, not the argument or a copy.
  EXPECT_EQ(&stored, &map.at(34000).back());
  // 34001 lands between 34000 and 34014, which shifts the later entries; the lists are therefore
  // fetched afresh with at() below.
  GetOrAddCommandAccelerators(map, 34001);
  // Equal ones are both kept; an insertion elsewhere leaves them.
  EXPECT_EQ(map.at(34000).size(), 2u);
  EXPECT_THAT(Ids(map), ElementsAre(33000, 34000, 34001, 34014, 56041));
  // Copies own their lists.
  CommandAccelerators copy = map;
  copy.at(34000).clear();
  EXPECT_EQ(map.at(34000).size(), 2u);
}

TEST(AcceleratorsTest, SetOrderAndEqualityMaskTheNonModifierFlags) {
  struct Case {
    ui::Accelerator a;
    ui::Accelerator b;
    bool equal;
  } cases[] = {
      {Key('A', 16), Key('A', 17), true},
      {Key('A', 16), Key('A', 16 | 0x20000), true},
      {Key('A', 16), Key('A', 16 | 2), false},
      {Key('A', 16), Key('A', 16 | 32), false},
      {Key('A', 16), Key('A', 16 | 64), false},
      {Key('A', 16), Key('B', 16), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(AcceleratorToString(c.a) + " against " +
                 AcceleratorToString(c.b) + " modifiers " +
                 std::to_string(c.b.modifiers()));
    // Only the bits of 0x7e count: 17 & 0x7e and 0x20010 & 0x7e both give 16, while 16 | 2 gives
    // 18 and differs.
    EXPECT_EQ(c.a == c.b, c.equal);
    SystemManagedAccelerators set;
    EXPECT_TRUE(set.insert(c.a).second);
    // The set's insert answers "not inserted" for an equal element.
    EXPECT_EQ(set.insert(c.b).second, !c.equal);
    EXPECT_EQ(set.size(), c.equal ? 1u : 2u);
  }
  // The constructor keeps the bits of 0x2007f: caps lock (512) goes.
  EXPECT_EQ(Key('A', 16 | 512).modifiers(), 16);
  EXPECT_EQ(Key('A', 16 | 0x20000).modifiers(), 16 | 0x20000);
}

TEST(AcceleratorsTest, FindAcceleratorLowerBound) {
  // In order: Command+C, Shift+E, Command+E.
  const SystemManagedAccelerators set = {Key('E'), Key('C'),
                                         Key('E', ui::EF_SHIFT_DOWN)};
  struct Case {
    ui::Accelerator wanted;
    ptrdiff_t position;
    bool member;
  } cases[] = {
      {Key('A'), 0, false},
      {Key('C'), 0, true},
      {Key('C', ui::EF_COMMAND_DOWN | ui::EF_IS_SYNTHESIZED), 0, true},
      {Key('D'), 1, false},
      {Key('E', ui::EF_SHIFT_DOWN), 1, true},
      {Key('E', ui::EF_CONTROL_DOWN), 2, false},
      {Key('E'), 2, true},
      {Key('E', ui::EF_COMMAND_DOWN | ui::EF_SHIFT_DOWN), 3, false},
      {Key('Z'), 3, false},
  };
  // Control sorts between Shift and Command, so Control+E falls before Command+E at position 2
  // without being a member.
  for (const Case& c : cases) {
    auto it = FindAcceleratorLowerBound(set, c.wanted);
    EXPECT_EQ(it - set.begin(), c.position)
        << AcceleratorToString(c.wanted) << " " << c.wanted.modifiers();
    // The end test must come first, since `it` may not be dereferenced there: Z gives position 3,
    // the end.
    EXPECT_EQ(it != set.end() && !(c.wanted < *it), c.member)
        << AcceleratorToString(c.wanted) << " " << c.wanted.modifiers();
  }
}

}  // namespace
}  // namespace commands
