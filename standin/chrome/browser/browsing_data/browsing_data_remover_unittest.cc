// The remover and the platform's delegate: removals in order, the end told
// later and only to observing observers, content settings removed by time,
// and which URLs a filter reaches.

#include "content/public/browser/browsing_data_remover.h"

#include <gtest/gtest.h>

#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "chrome/browser/browsing_data/chrome_browsing_data_remover_delegate.h"
#include "chrome/browser/browsing_data/chrome_browsing_data_remover_delegate_factory.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "content/public/browser/browsing_data_filter_builder.h"
#include "url/gurl.h"

namespace {

using content::BrowsingDataFilterBuilder;
using content::BrowsingDataRemover;

// Counts how often the end is told and ignores the failure mask, so it shows that a removal
// finished, not that it succeeded.
struct CountingObserver : BrowsingDataRemover::Observer {
  void OnBrowsingDataRemoverDone(uint64_t failed) override { ++done; }
  int done = 0;
};

class BrowsingDataRemoverTest : public testing::Test {
 protected:
  // Looked up by profile, so a test reads the removals recorded for the same profile whose remover
  // it drives.
  ChromeBrowsingDataRemoverDelegate* delegate() {
    return ChromeBrowsingDataRemoverDelegateFactory::GetForProfile(&profile_);
  }

  // Declared before the profile so that it is built first and destroyed last. With mock time, a
  // test can let hours pass without waiting.
  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  TestingProfile profile_;
};

TEST_F(BrowsingDataRemoverTest, RemovalsRunInOrderAndEndLater) {
  BrowsingDataRemover* remover = profile_.GetBrowsingDataRemover();
  CountingObserver observing;
  CountingObserver not_observing;
  // Only this observer is registered. The other is named in its removal call but never added, so
  // it must hear nothing.
  remover->AddObserver(&observing);
  remover->RemoveAndReply(base::Time(), base::Time::Max(),
                          BrowsingDataRemover::DATA_TYPE_CACHE, 1, &observing);
  remover->RemoveAndReply(base::Time(), base::Time::Max(),
                          BrowsingDataRemover::DATA_TYPE_HISTORY, 2,
                          &not_observing);
  // Nothing is told until the loop runs, and the first removal still counts as pending beside the
  // second.
  EXPECT_EQ(0, observing.done);
  EXPECT_EQ(2u, remover->pending_removals());
  base::RunLoop().RunUntilIdle();
  // One and not two, though both removals have ended: the second names the other observer.
  EXPECT_EQ(1, observing.done);
  EXPECT_EQ(0, not_observing.done);
  ASSERT_EQ(2u, delegate()->removals().size());
  // The first entry is known by its data type and the second by its origin mask of 2, which
  // together prove the order.
  EXPECT_EQ(BrowsingDataRemover::DATA_TYPE_CACHE,
            delegate()->removals()[0].remove_mask);
  EXPECT_EQ(2u, delegate()->removals()[1].origin_type_mask);
  // The observer lives on this function's stack while the profile belongs to the fixture and
  // outlives it, so it must be taken off before returning.
  remover->RemoveObserver(&observing);
}

TEST_F(BrowsingDataRemoverTest, ContentSettingsGoByModifiedTime) {
  HostContentSettingsMap* map =
      HostContentSettingsMapFactory::GetForProfile(&profile_);
  const auto any = ContentSettingsPattern::Wildcard();
  const auto old_site = ContentSettingsPattern::FromString("https://old.com");
  const auto new_site = ContentSettingsPattern::FromString("https://new.com");
  map->SetContentSettingCustomScope(old_site, any, ContentSettingsType::POPUPS,
                                    CONTENT_SETTING_ALLOW);
  // If the old setting is made at T, the new one is made at T+2h. The removal below starts at now
  // minus one hour, T+1h, and so reaches only the new one.
  task_environment_.FastForwardBy(base::Hours(2));
  map->SetContentSettingCustomScope(new_site, any, ContentSettingsType::POPUPS,
                                    CONTENT_SETTING_ALLOW);
  BrowsingDataRemover* remover = profile_.GetBrowsingDataRemover();
  remover->Remove(base::Time::Now() - base::Hours(1), base::Time::Max(),
                  BrowsingDataRemover::DATA_TYPE_CONTENT_SETTINGS, 0);
  const GURL old_url("https://old.com/");
  const GURL new_url("https://new.com/");
  // The loop has not run since the call, so these checks also show that a removal with none ahead
  // of it clears content settings before Remove returns.
  EXPECT_EQ(CONTENT_SETTING_ALLOW,
            map->GetContentSetting(old_url, GURL(), ContentSettingsType::POPUPS));
  // Only the loss of the exception is checked, not which default takes its place.
  EXPECT_NE(CONTENT_SETTING_ALLOW,
            map->GetContentSetting(new_url, GURL(), ContentSettingsType::POPUPS));
  // Queued behind the first, which ends in a later task.
  remover->Remove(base::Time(), base::Time::Max(),
                  BrowsingDataRemover::DATA_TYPE_CONTENT_SETTINGS, 0);
  EXPECT_EQ(CONTENT_SETTING_ALLOW,
            map->GetContentSetting(old_url, GURL(), ContentSettingsType::POPUPS));
  // Lets the first removal end and the second start; with no lower time bound, that one reaches
  // the old setting as well.
  base::RunLoop().RunUntilIdle();
  EXPECT_NE(CONTENT_SETTING_ALLOW,
            map->GetContentSetting(old_url, GURL(), ContentSettingsType::POPUPS));
}

TEST(BrowsingDataFilterBuilderTest, MatchesListedOrUnlisted) {
  struct Case {
    BrowsingDataFilterBuilder::Mode mode;
    const char* url;
    bool matches;
  };
  const Case kCases[] = {
      {BrowsingDataFilterBuilder::Mode::kDelete, "https://www.a.com/", true},
      {BrowsingDataFilterBuilder::Mode::kDelete, "https://b.com/x", true},
      {BrowsingDataFilterBuilder::Mode::kDelete, "http://b.com/", false},
      {BrowsingDataFilterBuilder::Mode::kDelete, "https://c.com/", false},
      {BrowsingDataFilterBuilder::Mode::kDelete, "http://10.0.0.1/", true},
      {BrowsingDataFilterBuilder::Mode::kPreserve, "https://www.a.com/", false},
      {BrowsingDataFilterBuilder::Mode::kPreserve, "https://c.com/", true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.url);
    auto filter = BrowsingDataFilterBuilder::Create(c.mode);
    filter->AddRegisterableDomain("a.com");
    filter->AddRegisterableDomain("10.0.0.1");
    filter->AddOrigin(url::Origin::Create(GURL("https://b.com/")));
    // Once something is listed, neither mode matches everything.
    EXPECT_FALSE(filter->MatchesAllOriginsAndDomains());
    EXPECT_EQ(c.matches, filter->MatchesURL(GURL(c.url)));
  }
  // An empty preserve list holds nothing back, so it matches everything.
  EXPECT_TRUE(
      BrowsingDataFilterBuilder::Create(BrowsingDataFilterBuilder::Mode::kPreserve)
          ->MatchesAllOriginsAndDomains());
}

}  // namespace
