/*
 * Runs the check against a faked macOS version and location state. Besides the answer, it checks
 * which system getter was called, since the instance and class forms can return the same status
 * and the answer alone would not tell them apart.
 */
#include "browser/geolocation/pelva_geolocation_utils.h"

#include <optional>

#include "mac/core_location/cl_location_manager.h"
#include "mac/os_version.h"
#include "mac/test/scoped_os_version.h"
#include <gtest/gtest.h>

namespace {

TEST(IsSystemLocationEnabledTest, ServicesAndAuthorisation) {
  struct {
    const char* os;
    bool services;
    CLAuthorizationStatus status;
    bool expected;
    // The version rows sit on both sides of the switch: 11.0 is the first to use the instance
    // getter, 10.15.7 still uses the class one.
    const char* status_read;  // null: not read
  } const kCases[] = {
      {"14.2", true, kCLAuthorizationStatusAuthorizedAlways, true,
       "-[CLLocationManager authorizationStatus]"},
      {"11.0", true, kCLAuthorizationStatusDenied, false,
       "-[CLLocationManager authorizationStatus]"},
      {"10.15.7", true, kCLAuthorizationStatusAuthorizedAlways, true,
       "+[CLLocationManager authorizationStatus]"},
      {"10.15.7", true, kCLAuthorizationStatusNotDetermined, false,
       "+[CLLocationManager authorizationStatus]"},
      {"14.2", false, kCLAuthorizationStatusAuthorizedAlways, false, nullptr},
  };
  for (const auto& c : kCases) {
    mac::test::ScopedOSVersion os(c.os);
    mac::test::SetLocationServices(c.services, c.status);
    std::optional<bool> answer;
    IsSystemLocationEnabled(
        base::BindOnce([](std::optional<bool>* out, bool v) { *out = v; },
                       &answer));
    // The answer comes before the call returns.
    ASSERT_TRUE(answer) << c.os;
    EXPECT_EQ(*answer, c.expected) << c.os << " " << c.services;
    // Summing both getters catches a second read as well as a wrong one: the total is 1 with
    // services on, and 0 with them off, where the status must not be asked for.
    EXPECT_EQ(mac::CountRecordedCalls("-[CLLocationManager authorizationStatus]") +
                  mac::CountRecordedCalls(
                      "+[CLLocationManager authorizationStatus]"),
              c.status_read ? 1u : 0u)
        << c.os << " " << c.services;
    if (c.status_read) {
      EXPECT_EQ(mac::CountRecordedCalls(c.status_read), 1u) << c.os;
    }
  }
  // The last row leaves location services off; set a plain state so that later tests do not start
  // from it.
  mac::test::SetLocationServices(true, kCLAuthorizationStatusNotDetermined);
}

}  // namespace
