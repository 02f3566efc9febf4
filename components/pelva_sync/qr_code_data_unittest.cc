/*
 * Compares the whole JSON text for several expiry times, so a change in key order, spacing or
 * value type shows up.
 */
#include "components/pelva_sync/qr_code_data.h"

#include <gtest/gtest.h>

namespace pelva_sync {
namespace {

constexpr char kHex[] =
    "7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F";

TEST(QrCodeDataTest, JsonIsOneLineOfStringsInKeyOrder) {
  struct Case {
    base::Time not_after;
    const char* seconds;
  };
  // The 999 ms must be dropped, not rounded up; the null time must give 0; and one second after
  // the epoch must differ from it.
  const Case kCases[] = {
      {base::Time::UnixEpoch() + base::Milliseconds(1652142600999),
       "1652142600"},
      {base::Time(), "0"},
      {base::Time::UnixEpoch() + base::Seconds(1), "1"},
  };
  for (const Case& c : kCases) {
    QrCodeData data(kHex, c.not_after);
    EXPECT_EQ(data.ToJson(), std::string("{\"not_after\":\"") + c.seconds +
                                 "\",\"sync_code_hex\":\"" + kHex +
                                 "\",\"version\":\"2\"}")
        << c.seconds;
  }
}

}  // namespace
}  // namespace pelva_sync
