/*
 * Exercises the sorted-vector map and set together with base::Contains, mostly through literal
 * contents whose final order is compared element by element. The map cases cover which duplicate
 * survives, lookup by other key types, and insertion with and without hints. The set cases add a
 * reversed comparator and input that is already sorted. Each case builds its own containers, so
 * their order does not matter.
 */
#include "base/containers/flat_map.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/containers/contains.h"
#include "base/containers/flat_set.h"
#include "base/strings/string_util.h"
#include "base/test/gtest_util.h"

namespace base {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

TEST(FlatMapTest, KeepsKeysSortedAndTheFirstOfDuplicates) {
  flat_map<std::string, int> map = {{"b", 1}, {"a", 2}, {"b", 3}, {"c", 4}};
  EXPECT_THAT(map, ElementsAre(Pair("a", 2), Pair("b", 1), Pair("c", 4)));

  std::vector<std::pair<std::string, int>> more = {
      {"a", 9}, {"d", 5}, {"d", 6}};
  // The range is appended and sorted stably, giving a2, a9, b1, c4, d5, d6; dropping later
  // duplicates leaves a2, b1, c4, d5.
  map.insert(more.begin(), more.end());  // Present keys win.
  EXPECT_THAT(
      map, ElementsAre(Pair("a", 2), Pair("b", 1), Pair("c", 4), Pair("d", 5)));

  EXPECT_FALSE(map.insert({"a", 7}).second);
  EXPECT_EQ(map["a"], 2);
  auto [it, inserted] = map.emplace("0", 0);
  EXPECT_TRUE(inserted);
  EXPECT_EQ(it, map.begin());
  map["e"] = 8;
  EXPECT_EQ(map.rbegin()->first, "e");
  EXPECT_TRUE(std::is_sorted(map.begin(), map.end()));
}

TEST(FlatMapTest, TransparentLookupAndErase) {
  flat_map<std::string, int> map = {{"x", 1}, {"y", 2}, {"z", 3}};
  std::string_view key = "y";
  ASSERT_NE(map.find(key), map.end());
  EXPECT_EQ(map.find(key)->second, 2);
  EXPECT_TRUE(map.contains("z"));
  EXPECT_FALSE(map.contains(std::string_view("w")));
  EXPECT_EQ(map.count("x"), 1u);
  // "xa" sorts after "x" and before "y", so the bound lands on "y" although the key itself is
  // absent.
  EXPECT_EQ(map.lower_bound("xa")->first, "y");
  EXPECT_EQ(map.upper_bound("y")->first, "z");
  EXPECT_EQ(map.at("z"), 3);
  EXPECT_EQ(map.erase(key), 1u);
  EXPECT_EQ(map.erase("missing"), 0u);
  EXPECT_EQ(map.erase(map.begin())->first, "z");
  EXPECT_THAT(map, ElementsAre(Pair("z", 3)));
  // "x" was erased through begin() above, so at() hits its CHECK.
  EXPECT_CHECK_DEATH(map.at("x"));
}

TEST(FlatMapTest, TryEmplaceInsertOrAssignAndHints) {
  flat_map<int, std::unique_ptr<int>> map;
  auto value = std::make_unique<int>(1);
  EXPECT_TRUE(map.try_emplace(5, std::move(value)).second);
  auto other = std::make_unique<int>(2);
  EXPECT_FALSE(map.try_emplace(5, std::move(other)).second);
  EXPECT_TRUE(other);  // Untouched when the key is present.
  // The failed try_emplace left the pointer in place, so it can still be moved into the existing
  // entry here.
  map.insert_or_assign(5, std::move(other));
  EXPECT_EQ(*map.at(5), 2);

  flat_map<int, int> ints;
  for (int i = 10; i > 0; --i) {
    ints.insert(ints.begin(), {i, i});    // Right hint.
    // With i = 9 the key 27 is hinted at the end, but 30 is already last, so the hint fails and a
    // search places it. With i = 3 the key 9 is already present and nothing is added.
    ints.insert(ints.end(), {i * 3, i});  // Often a wrong one.
  }
  EXPECT_TRUE(std::is_sorted(ints.begin(), ints.end()));
  EXPECT_EQ(ints.size(), 17u);  // 1..10 and 12, 15, ..., 30.

  // The even keys are 2, 4, 6, 8, 10 and 12, 18, 24, 30.
  EXPECT_EQ(erase_if(ints, [](const auto& p) { return p.first % 2 == 0; }), 9u);
  EXPECT_TRUE(base::Contains(ints, 3));
  EXPECT_FALSE(base::Contains(ints, 4));
}

TEST(FlatSetTest, SortedUniqueAndLookup) {
  flat_set<std::string> set = {"b", "a", "b"};
  EXPECT_THAT(set, ElementsAre("a", "b"));
  EXPECT_TRUE(set.insert("c").second);
  EXPECT_FALSE(set.insert("a").second);
  EXPECT_TRUE(set.contains(std::string_view("c")));
  EXPECT_EQ(set.erase("b"), 1u);
  EXPECT_THAT(set, ElementsAre("a", "c"));

  flat_set<int, std::greater<>> descending = {1, 3, 2};
  EXPECT_THAT(descending, ElementsAre(3, 2, 1));
  // Under std::greater the bound is the first element not greater than 2.
  EXPECT_EQ(*descending.lower_bound(2), 2);

  flat_set<int> presorted(sorted_unique, {1, 2, 5});
  EXPECT_EQ(presorted, (flat_set<int>{5, 2, 1}));
  std::vector<int> body = std::move(presorted).extract();
  EXPECT_THAT(body, ElementsAre(1, 2, 5));
}

TEST(ContainsTest, UsesTheContainersLookup) {
  const std::vector<std::string> list = {"http", "https"};
  // A vector has neither contains() nor find(), so this takes the linear search, as does the plain
  // array below.
  EXPECT_TRUE(base::Contains(list, "https"));
  EXPECT_FALSE(base::Contains(list, "ftp"));
  EXPECT_TRUE(base::Contains(std::string("example.com"), "ple.c"));
  EXPECT_TRUE(base::Contains(std::string_view("abc"), 'b'));
  const int array[] = {1, 2};
  EXPECT_TRUE(base::Contains(array, 2));
  EXPECT_TRUE(base::Contains(flat_set<int>{1}, 1));
}

}  // namespace
}  // namespace base
