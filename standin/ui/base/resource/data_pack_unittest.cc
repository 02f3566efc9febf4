/*
 * Tests the pack format in memory by loading what Serialize() wrote, both intact and with single
 * spots damaged.
 */
#include "ui/base/resource/data_pack.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(DataPackTest, RoundTripsResources) {
  const std::map<uint16_t, std::string> resources = {
      {1, "one"}, {7, ""}, {300, std::string("\0bin\xff", 5)}};
  DataPack pack(k100Percent);
  ASSERT_TRUE(pack.LoadFromBytes(DataPack::Serialize(resources)));
  EXPECT_EQ(pack.size(), 3u);
  for (const auto& [id, bytes] : resources) {
    EXPECT_EQ(pack.GetStringPiece(id), bytes) << id;
  }
  EXPECT_FALSE(pack.GetStringPiece(2).has_value());
}

TEST(DataPackTest, EmptyPackIsValid) {
  DataPack pack(kScaleFactorNone);
  EXPECT_TRUE(pack.LoadFromBytes(DataPack::Serialize({})));
  EXPECT_EQ(pack.size(), 0u);
}

// `good` is 35 bytes long: a 30-byte header and table, then 5 bytes of data. Cutting it to 20
// leaves the header valid but the table short. Byte 11 is the count's top byte, and byte 26 the
// low byte of the end offset, which goes from 35 to 127.
TEST(DataPackTest, RejectsMalformedBytes) {
  std::string good = DataPack::Serialize({{1, "abc"}, {2, "de"}});
  std::string bad_magic = good;
  bad_magic[0] = 'X';
  std::string truncated = good.substr(0, 20);
  std::string huge_count = good;
  huge_count[11] = '\x7f';
  std::string offset_past_end = good;
  offset_past_end[12 + 2 * 6 + 2] = '\x7f';  // the end sentinel's offset
  for (const std::string& bytes :
       {std::string(), bad_magic, truncated, huge_count, offset_past_end}) {
    DataPack pack(k100Percent);
    EXPECT_FALSE(pack.LoadFromBytes(bytes)) << testing::PrintToString(bytes);
    EXPECT_EQ(pack.size(), 0u);
  }
}

}  // namespace
}  // namespace ui
