/*
 * Wraps a recording callback in the Widevine filter, runs it with made-up lists and compares the
 * base names that come out. The setting lives in one record shared by the whole process, so the
 * fixture resets it around each test and the tests write to it directly.
 */
#include "renderer/palisar/pelva_key_systems.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "renderer/palisar/pelva_renderer_settings_observer.h"

namespace {

// Keeps the given order and any duplicates. The entries are move-only, so each run of a callback
// needs a freshly built list.
media::KeySystemInfos Infos(const std::vector<std::string>& names) {
  media::KeySystemInfos infos;
  for (const std::string& name : names) {
    infos.push_back(std::make_unique<media::KeySystemInfo>(name));
  }
  return infos;
}

class PelvaKeySystemsTest : public testing::Test {
 protected:
  void SetUp() override {
    PelvaRendererConfiguration::ResetSettingsForTesting();
  }
  void TearDown() override {
    PelvaRendererConfiguration::ResetSettingsForTesting();
  }

  // The filter's callback, recording each delivery's names.
  media::GetSupportedKeySystemsCB Recorder() {
    // Binds a raw pointer to a fixture member, so the callback must not run once the fixture is
    // gone.
    return WrapWithWidevineFilter(base::BindRepeating(
        [](std::vector<std::vector<std::string>>* deliveries,
           media::KeySystemInfos infos) {
          std::vector<std::string> names;
          for (const auto& info : infos) {
            names.push_back(info->GetBaseKeySystemName());
          }
          deliveries->push_back(names);
        },
        &deliveries_));
  }

  std::vector<std::vector<std::string>> deliveries_;
};

TEST_F(PelvaKeySystemsTest, WidevineIsHiddenUntilTheUserOptsIn) {
  // Both exact matches must go, though they are not adjacent. The entry with a capital W and the
  // longer name must stay, which a case-blind or prefix comparison would get wrong.
  const std::vector<std::string> kOffered = {
      "org.w3.clearkey",    "com.widevine.alpha",
      "com.Widevine.alpha", "com.widevine.alpha.experiment",
      "com.widevine.alpha", "org.example.b"};
  struct Case {
    bool widevine_enabled;
    std::vector<std::string> delivered;
  } const kCases[] = {
      {false,
       {"org.w3.clearkey", "com.Widevine.alpha",
        "com.widevine.alpha.experiment", "org.example.b"}},
      {true, kOffered},
  };
  for (const Case& c : kCases) {
    deliveries_.clear();
    PelvaRendererConfiguration::GetSettings().widevine_enabled =
        c.widevine_enabled;
    Recorder().Run(Infos(kOffered));
    ASSERT_EQ(deliveries_.size(), 1u) << c.widevine_enabled;
    EXPECT_EQ(deliveries_[0], c.delivered) << c.widevine_enabled;
  }
}

TEST_F(PelvaKeySystemsTest, TheOptInIsReadAtEachDelivery) {
  // Wrapped once, before the setting changes, so the two different deliveries come from the same
  // callback.
  media::GetSupportedKeySystemsCB callback = Recorder();
  callback.Run(Infos({"com.widevine.alpha"}));
  PelvaRendererConfiguration::GetSettings().widevine_enabled = true;
  callback.Run(Infos({"com.widevine.alpha"}));
  ASSERT_EQ(deliveries_.size(), 2u);
  EXPECT_TRUE(deliveries_[0].empty());
  EXPECT_EQ(deliveries_[1], std::vector<std::string>{"com.widevine.alpha"});
}

}  // namespace
