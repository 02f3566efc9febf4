#include "components/adblock_engine/matcher/key_table.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace adblock {
namespace {

constexpr uint32_t kFiltersTokens =
    KeyTable::MapBit(NetworkListId::kFilters, false);
constexpr uint32_t kFiltersDomains =
    KeyTable::MapBit(NetworkListId::kFilters, true);
constexpr uint32_t kExceptionTokens =
    KeyTable::MapBit(NetworkListId::kExceptions, false);

TEST(KeyTableTest, FindsEveryMapOfAKeyWithItsRange) {
  const std::vector<uint32_t> filter_tokens = {0, 0, 7, 9, 9, 9, 12};
  const std::vector<uint32_t> filter_domains = {9, 40};
  const std::vector<uint32_t> exception_tokens = {0, 12, 12};
  KeyTable::MapKeys maps;
  maps[KeyTable::MapIndex(NetworkListId::kFilters, false)] = filter_tokens;
  maps[KeyTable::MapIndex(NetworkListId::kFilters, true)] = filter_domains;
  maps[KeyTable::MapIndex(NetworkListId::kExceptions, false)] =
      exception_tokens;
  KeyTable table;
  table.Build(maps);
  EXPECT_EQ(table.key_count(), 5u);

  struct Case {
    uint32_t key;
    uint32_t maps;
    uint32_t map;
    FiledRange range;
  };
  const Case cases[] = {
      {0, kFiltersTokens | kExceptionTokens, kFiltersTokens, {0, 2}},
      {0, kFiltersTokens | kExceptionTokens, kExceptionTokens, {0, 1}},
      {7, kFiltersTokens, kFiltersTokens, {2, 3}},
      {9, kFiltersTokens | kFiltersDomains, kFiltersTokens, {3, 6}},
      {9, kFiltersTokens | kFiltersDomains, kFiltersDomains, {0, 1}},
      {12, kFiltersTokens | kExceptionTokens, kFiltersTokens, {6, 7}},
      {12, kFiltersTokens | kExceptionTokens, kExceptionTokens, {1, 3}},
      {40, kFiltersDomains, kFiltersDomains, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const KeyTable::Slot* slot = table.Find(c.key);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->maps, c.maps);
    const FiledRange range = table.Range(*slot, c.map);
    EXPECT_EQ(range.begin, c.range.begin);
    EXPECT_EQ(range.end, c.range.end);
  }
  for (uint32_t absent : {1u, 8u, 41u, 0xFFFFFFFFu})
    EXPECT_EQ(table.Find(absent), nullptr) << absent;
}

TEST(KeyTableTest, EmptyAndLargeTables) {
  KeyTable empty;
  empty.Build(KeyTable::MapKeys());
  EXPECT_EQ(empty.Find(0), nullptr);

  // Enough keys to fill many filter words and collide in the slots.
  std::vector<uint32_t> keys;
  for (uint32_t i = 0; i < 50000; ++i)
    keys.push_back(i * 2654435761u);
  std::sort(keys.begin(), keys.end());
  KeyTable::MapKeys maps;
  maps[KeyTable::MapIndex(NetworkListId::kRedirect, true)] = keys;
  KeyTable table;
  table.Build(maps);
  const uint32_t bit = KeyTable::MapBit(NetworkListId::kRedirect, true);
  for (uint32_t i = 0; i < keys.size(); ++i) {
    const KeyTable::Slot* slot = table.Find(keys[i]);
    ASSERT_NE(slot, nullptr) << keys[i];
    EXPECT_EQ(table.Range(*slot, bit).begin, i);
  }
}

}  // namespace
}  // namespace adblock
