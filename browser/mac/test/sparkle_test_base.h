// The fixture of the application updater's tests: a fresh application
// bundle with the running version and the update framework in place, a
// fresh glue decision, the stood-in updater's records cleared, the
// notifications of the glue collected, and the switches a test adds
// removed again.
//
//   TEST_F(SparkleTestBase, Registers) {
//     ASSERT_TRUE(MakeBundle());
//     SparkleGlue::SharedSparkleGlue()->RegisterWithSparkle();
//     EXPECT_EQ(Statuses(), (std::vector<int>{1, 2}));
//   }
//
// Threading: the test's main thread.

#ifndef BROWSER_MAC_TEST_SPARKLE_TEST_BASE_H_
#define BROWSER_MAC_TEST_SPARKLE_TEST_BASE_H_

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/command_line.h"
#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "base/values.h"
#include "browser/mac/sparkle_glue.h"
#include "chrome/common/channel_info.h"
#include "components/version_info/version_info.h"
#include "mac/foundation/ns_notification_center.h"
#include "mac/os_version.h"
#include "mac/sys/statfs.h"
#include "mac/test/scoped_app_bundle.h"

class SparkleTestBase : public testing::Test {
 protected:
  void SetUp() override {
    SparkleGlue::ResetForTesting();
    chrome::ResetChannelNameForTesting();
    mac::ClearRecordedCalls();
    NSNotificationCenter::DefaultCenter()->AddObserver(
        this, kAutoupdateStatusNotification, nullptr,
        base::BindRepeating(&SparkleTestBase::OnNotification,
                            base::Unretained(this)));
  }

  void TearDown() override {
    NSNotificationCenter::DefaultCenter()->RemoveObserver(this);
    SparkleGlue::ResetForTesting();
    chrome::ResetChannelNameForTesting();
    mac::SetStatfsForTesting(nullptr);
    for (const std::string& name : added_switches_) {
      base::CommandLine::ForCurrentProcess()->RemoveSwitch(name);
    }
  }

  // The Info.plist of a bundle of the running version.
  static base::Value::Dict RunningInfo() {
    return base::Value::Dict()
        .Set("CFBundleVersion", version_info::GetVersionNumber())
        .Set("CFBundleShortVersionString", version_info::GetVersionNumber());
  }

  // "Tessal.app" with `info` and, unless told otherwise, the framework.
  [[nodiscard]] bool MakeBundle(const base::Value::Dict& info = RunningInfo(),
                                bool with_framework = true,
                                std::string_view name = "Tessal.app") {
    return app_.Create(name, info) &&
           (!with_framework || app_.AddSparkleFramework());
  }

  // The glue of a complete bundle. REQUIRES: no bundle was made yet.
  SparkleGlue* MakeGlue() {
    EXPECT_TRUE(MakeBundle());
    SparkleGlue* glue = SparkleGlue::SharedSparkleGlue();
    EXPECT_TRUE(glue);
    return glue;
  }

  void AddSwitch(const std::string& name, const std::string& value = "") {
    base::CommandLine::ForCurrentProcess()->AppendSwitchASCII(name, value);
    added_switches_.push_back(name);
  }

  void OnNotification(const NSNotification& notification) {
    notifications_.push_back(notification.UserInfo().Clone());
    senders_.push_back(notification.Object());
  }

  std::vector<int> Statuses() const {
    std::vector<int> statuses;
    for (const base::Value::Dict& info : notifications_) {
      statuses.push_back(info.FindInt(kAutoupdateStatusStatus).value_or(-1));
    }
    return statuses;
  }

  static size_t Calls(std::string_view name) {
    return mac::CountRecordedCalls(name);
  }

  base::test::TaskEnvironment task_environment_;
  mac::test::ScopedAppBundle app_;
  std::vector<base::Value::Dict> notifications_;
  std::vector<const void*> senders_;
  std::vector<std::string> added_switches_;
};

#endif  // BROWSER_MAC_TEST_SPARKLE_TEST_BASE_H_
