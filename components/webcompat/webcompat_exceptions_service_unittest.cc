/*
 * Runs the service along its real path: a file in a temporary directory, a delivery through
 * LocalDataFilesService, the pool read and the reply. The tests then check the patterns by type,
 * the name lookup, and the rules a settings map gives once the provider is registered. The
 * fixture's service is not the process's instance, so it is handed to the provider explicitly.
 */
#include "components/webcompat/webcompat_exceptions_service.h"

#include <gtest/gtest.h>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/test/task_environment.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_test_util.h"
#include "components/webcompat/webcompat_exceptions_provider.h"
#include "url/gurl.h"

namespace webcompat {
namespace {

using T = ContentSettingsType;

// The marker keeps an invalid pattern visible in a comparison, so the tests can tell one that was
// kept from one that was dropped.
std::vector<std::string> Texts(const std::vector<ContentSettingsPattern>& v) {
  std::vector<std::string> out;
  for (const auto& p : v) {
    out.push_back(p.IsValid() ? p.ToString() : "<invalid>");
  }
  return out;
}

class WebcompatExceptionsServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.CreateUniqueTempDir());
    ASSERT_TRUE(base::CreateDirectory(dir_.GetPath().Append("1")));
  }
  // Delivers a component version whose file holds `json` (none when null).
  void Deliver(const char* json) {
    const base::FilePath file =
        dir_.GetPath().Append("1").Append(kWebcompatExceptionsFile);
    // Null and "" are different cases: no file at all, and a file that is there but empty.
    if (json) {
      ASSERT_TRUE(base::WriteFile(file, json));
    } else {
      base::DeleteFile(file);
    }
    local_data_files_.OnComponentReady("id", dir_.GetPath(), "{}");
    // Runs both the pool read and its reply; without it the checks would see the patterns from
    // before this delivery.
    task_environment_.RunUntilIdle();
  }

  // The order matters: the task environment must exist before the service posts tasks, and the
  // service takes the address of local_data_files_. Destruction runs in reverse, so the service
  // goes first.
  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir dir_;
  pelva_component_updater::LocalDataFilesService local_data_files_;
  WebcompatExceptionsService service_{&local_data_files_};
};

TEST_F(WebcompatExceptionsServiceTest, ReadsTheFile) {
  // The first three entries lose only their bad elements: "Canvas" (wrong case), "nope", 3 and 7.
  // "bad*pattern" is a string, so it stays as an invalid pattern, and the extra key "x" is
  // ignored. The last three are skipped whole, for an "include" that is not a list, a missing
  // "include" and an entry that is not an object.
  Deliver(R"([
    {"include": ["https://[*.]a.test", "b.test"], "exceptions": ["canvas", "webgl"]},
    {"include": ["c.test"], "exceptions": ["audio", "Canvas", "nope", 3]},
    {"include": ["d.test", 7, "bad*pattern"], "exceptions": ["audio"], "x": 1},
    {"include": "e.test", "exceptions": ["audio"]},
    {"exceptions": ["audio"]},
    "not an object"
  ])");
  EXPECT_EQ((std::vector<std::string>{"https://[*.]a.test", "b.test"}),
            Texts(service_.GetPatterns(T::PELVA_WEBCOMPAT_CANVAS)));
  EXPECT_EQ((std::vector<std::string>{"https://[*.]a.test", "b.test"}),
            Texts(service_.GetPatterns(T::PELVA_WEBCOMPAT_WEBGL)));
  // Entries accumulate; a pattern that does not parse is kept, matching
  // nothing.
  EXPECT_EQ((std::vector<std::string>{"c.test", "d.test", "<invalid>"}),
            Texts(service_.GetPatterns(T::PELVA_WEBCOMPAT_AUDIO)));
  EXPECT_TRUE(service_.GetPatterns(T::PELVA_WEBCOMPAT_FONT).empty());
}

TEST_F(WebcompatExceptionsServiceTest, ABadDeliveryKeepsTheExceptions) {
  Deliver(R"([{"include": ["a.test"], "exceptions": ["font"]}])");
  // In turn: an empty file, broken JSON, an object at the root and a number at the root. Each
  // returns before patterns_ is touched.
  for (const char* bad : {"", "[{", "{\"include\": []}", "42"}) {
    Deliver(bad);
    EXPECT_EQ((std::vector<std::string>{"a.test"}),
              Texts(service_.GetPatterns(T::PELVA_WEBCOMPAT_FONT)))
        << bad;
  }
  Deliver(nullptr);
  EXPECT_EQ(1u, service_.GetPatterns(T::PELVA_WEBCOMPAT_FONT).size());
  // A good one replaces them as a whole.
  Deliver("[]");
  EXPECT_TRUE(service_.GetPatterns(T::PELVA_WEBCOMPAT_FONT).empty());
}

TEST(WebcompatProtectionNamesTest, ExactNames) {
  EXPECT_EQ(T::PELVA_WEBCOMPAT_AUDIO, WebcompatTypeFromProtectionName("audio"));
  EXPECT_EQ(T::PELVA_WEBCOMPAT_WEB_SOCKETS_POOL,
            WebcompatTypeFromProtectionName("websockets-pool"));
  EXPECT_EQ(T::PELVA_WEBCOMPAT_EVENT_SOURCE_POOL,
            WebcompatTypeFromProtectionName("eventsource-pool"));
  // None of these reaches the end of the table, so the equality test has to reject them: "" and
  // "Audio" land on "audio", "audio " on "canvas", "none" on "plugins" and "webgl3" on
  // "websockets-pool".
  for (std::string_view name : {"", "none", "Audio", "webgl3", "audio "}) {
    EXPECT_EQ(std::nullopt, WebcompatTypeFromProtectionName(name)) << name;
  }
}

TEST_F(WebcompatExceptionsServiceTest, ExceptionsAreAllowRulesOfTheMap) {
  Deliver(
      R"([{"include": ["[*.]a.test"], "exceptions": ["canvas", "webgl"]}])");
  pelva_palisar::TestContentSettings settings;
  HostContentSettingsMap* map = settings.map();
  // `settings` is declared in the test body, so the map and its provider are destroyed before
  // service_, which they point to.
  RegisterWebcompatExceptionsProvider(map, &service_);

  const GURL url("https://www.a.test/");
  content_settings::SettingInfo info;
  EXPECT_EQ(
      CONTENT_SETTING_ALLOW,
      map->GetContentSetting(url, GURL(), T::PELVA_WEBCOMPAT_CANVAS, &info));
  // The source shows that the answer came from an exception and not from a user's rule.
  EXPECT_EQ(content_settings::SettingSource::kAllowList, info.source);
  EXPECT_EQ(CONTENT_SETTING_ALLOW,
            map->GetContentSetting(url, GURL(), T::PELVA_WEBCOMPAT_WEBGL));
  EXPECT_EQ(CONTENT_SETTING_ASK,
            map->GetContentSetting(url, GURL(), T::PELVA_WEBCOMPAT_AUDIO));
  EXPECT_EQ(CONTENT_SETTING_ASK,
            map->GetContentSetting(GURL("https://b.test/"), GURL(),
                                   T::PELVA_WEBCOMPAT_CANVAS));
  // One pattern under two types makes two rules; the comparison adds 1 for each rule of this
  // provider and 0 for others.
  size_t exception_rules = 0;
  for (T type : {T::PELVA_WEBCOMPAT_CANVAS, T::PELVA_WEBCOMPAT_WEBGL}) {
    for (const auto& rule : map->GetSettingsForOneType(type)) {
      exception_rules +=
          rule.source ==
          content_settings::ProviderType::kWebcompatExceptionsProvider;
    }
  }
  EXPECT_EQ(2u, exception_rules);

  // The user's own rule wins over the exception.
  map->SetContentSettingCustomScope(
      ContentSettingsPattern::FromString("www.a.test"),
      ContentSettingsPattern::Wildcard(), T::PELVA_WEBCOMPAT_CANVAS,
      CONTENT_SETTING_BLOCK);
  EXPECT_EQ(CONTENT_SETTING_BLOCK,
            map->GetContentSetting(url, GURL(), T::PELVA_WEBCOMPAT_CANVAS));
}

TEST(WebcompatExceptionsProviderTest, NoServiceNoRules) {
  // The instance is never destroyed, so this holds only while no test run earlier in the same
  // process has called GetInstance().
  ASSERT_FALSE(WebcompatExceptionsService::GetInstanceIfExists());
  pelva_palisar::TestContentSettings settings;
  RegisterWebcompatExceptionsProvider(settings.map());
  EXPECT_EQ(CONTENT_SETTING_ASK,
            settings.map()->GetContentSetting(GURL("https://a.test/"), GURL(),
                                              T::PELVA_WEBCOMPAT_CANVAS));
}

}  // namespace
}  // namespace webcompat
