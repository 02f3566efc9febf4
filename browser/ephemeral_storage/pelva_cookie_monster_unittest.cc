/*
 * Checks a cookie store that keeps one main store plus a separate ephemeral store for each
 * top-frame site. Reads and writes are routed by their options: unmarked ones go to the main
 * store, marked ones to the store of the top-frame origin's site. Deletions carry no such options,
 * so they either name one ephemeral domain or reach every store and report the total. The helpers
 * turn the callback interface into plain return values.
 */
#include "components/ephemeral_storage/network/pelva_cookie_monster.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "base/time/time.h"
#include "net/cookies/canonical_cookie.h"
#include "net/cookies/cookie_deletion_info.h"
#include "net/cookies/cookie_options.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace net {
namespace {

// The store answers before its calls return; these read the answers.
class PelvaCookieMonsterTest : public testing::Test {
 public:
  // Covers three situations: no value leaves the operation unmarked, an empty string marks it but
  // gives no top-frame origin, and a URL marks it and gives that URL's origin.
  static CookieOptions Options(std::optional<std::string> ephemeral_top) {
    CookieOptions options = CookieOptions::MakeAllInclusive();
    if (ephemeral_top) {
      options.set_should_use_ephemeral_storage(true);
      if (!ephemeral_top->empty()) {
        options.set_top_frame_origin(url::Origin::Create(GURL(*ephemeral_top)));
      }
    }
    return options;
  }

  bool Set(const std::string& url,
           const std::string& line,
           std::optional<std::string> ephemeral_top = std::nullopt) {
    return SetAt(base::Time::Now(), url, line, std::move(ephemeral_top));
  }
  // Takes the creation time so that the time-range test can place cookies exactly. The result is
  // true only if the store accepted the cookie; it starts as false, so a missing answer reads as a
  // refusal.
  bool SetAt(base::Time creation,
             const std::string& url,
             const std::string& line,
             std::optional<std::string> ephemeral_top = std::nullopt) {
    bool stored = false;
    store_.SetCanonicalCookieAsync(
        CanonicalCookie::Create(GURL(url), line, creation), GURL(url),
        Options(ephemeral_top),
        base::BindOnce([](bool* out, bool result) { *out = result; }, &stored));
    return stored;
  }
  // "name=value" of each cookie sent to `url`, in store order.
  std::vector<std::string> Get(
      const std::string& url,
      std::optional<std::string> ephemeral_top = std::nullopt) {
    std::vector<std::string> result;
    store_.GetCookieListWithOptionsAsync(
        GURL(url), Options(ephemeral_top), CookiePartitionKeyCollection(),
        base::BindOnce(
            [](std::vector<std::string>* out, const CookieList& list) {
              for (const CanonicalCookie& cookie : list) {
                out->push_back(cookie.Name() + "=" + cookie.Value());
              }
            },
            &result));
    return result;
  }
  uint32_t Delete(CookieDeletionInfo info) {
    // Starts at a number no test expects, so that a missing answer is not mistaken for zero
    // deletions.
    uint32_t deleted = 1000;
    store_.DeleteAllMatchingInfoAsync(
        std::move(info),
        base::BindOnce([](uint32_t* out, uint32_t count) { *out = count; },
                       &deleted));
    return deleted;
  }

  // The target must stay alive until the callback has run; the tests pass a local and read it
  // right after the call.
  static CookieMonster::DeleteCallback StoreInto(uint32_t* out) {
    return base::BindOnce([](uint32_t* to, uint32_t count) { *to = count; },
                          out);
  }

  PelvaCookieMonster store_;
};

using Strings = std::vector<std::string>;

TEST_F(PelvaCookieMonsterTest, MarkedOperationsUseTheTopSitesStore) {
  EXPECT_TRUE(Set("https://b.com/", "main=1"));
  EXPECT_TRUE(Set("https://b.com/", "eph=a", "https://www.a.com/"));
  EXPECT_TRUE(Set("https://b.com/", "eph=c", "https://c.com/"));

  EXPECT_EQ(Strings{"main=1"}, Get("https://b.com/"));
  // Every host of a.com shares its store.
  EXPECT_EQ(Strings{"eph=a"}, Get("https://b.com/", "https://a.com/"));
  EXPECT_EQ(Strings{"eph=c"}, Get("https://b.com/", "https://c.com/"));
  // One store for a.com and one for c.com; the main store is not counted.
  EXPECT_EQ(2u, store_.ephemeral_store_count_for_testing());
}

// Without an origin there is no way to pick a store. The write must fail instead of falling back
// to the main store, which would turn an ephemeral cookie into a lasting one, and no ephemeral
// store may be created for it.
TEST_F(PelvaCookieMonsterTest, MarkedOperationWithoutTopFrameOriginIsRefused) {
  EXPECT_FALSE(Set("https://b.com/", "eph=1", ""));
  EXPECT_TRUE(Get("https://b.com/", "").empty());
  EXPECT_EQ(0u, store_.ephemeral_store_count_for_testing());
  EXPECT_TRUE(Get("https://b.com/").empty());
}

TEST_F(PelvaCookieMonsterTest, DeletionNamingADomainDropsItsStoreOnly) {
  ASSERT_TRUE(Set("https://b.com/", "main=1"));
  ASSERT_TRUE(Set("https://b.com/", "x=1", "https://a.com/"));
  ASSERT_TRUE(Set("https://d.com/", "y=1", "https://a.com/"));
  ASSERT_TRUE(Set("https://b.com/", "z=1", "https://c.com/"));

  // Naming a domain drops that site's whole store, here the cookies of both b.com and d.com kept
  // under a.com. The main store and the one for c.com are left alone, even though they hold
  // cookies for b.com as well.
  CookieDeletionInfo info;
  info.ephemeral_storage_domain = "a.com";
  // The cookies the dropped store held, not 0.
  EXPECT_EQ(2u, Delete(std::move(info)));
  EXPECT_EQ(Strings{"main=1"}, Get("https://b.com/"));
  EXPECT_EQ(Strings{"z=1"}, Get("https://b.com/", "https://c.com/"));
  EXPECT_TRUE(Get("https://b.com/", "https://a.com/").empty());

  // A domain that has no store deletes nothing and must not be taken as a deletion from the main
  // store.
  CookieDeletionInfo unknown;
  unknown.ephemeral_storage_domain = "never.com";
  EXPECT_EQ(0u, Delete(std::move(unknown)));
  EXPECT_EQ(Strings{"main=1"}, Get("https://b.com/"));
}

TEST_F(PelvaCookieMonsterTest, DeletionWithoutDomainReachesEveryStore) {
  ASSERT_TRUE(Set("https://b.com/", "main=1"));
  ASSERT_TRUE(Set("https://keep.com/", "main=2"));
  ASSERT_TRUE(Set("https://b.com/", "x=1", "https://a.com/"));
  ASSERT_TRUE(Set("https://b.com/", "y=1", "https://c.com/"));

  // No ephemeral domain is named, so the filter applies everywhere. It matches main=1, x=1 and
  // y=1, which makes three, while keep.com in the main store does not match.
  CookieDeletionInfo info;
  info.domains_and_ips_to_delete = std::set<std::string>{"b.com"};
  // Counted across the stores it reached.
  EXPECT_EQ(3u, Delete(std::move(info)));
  EXPECT_TRUE(Get("https://b.com/").empty());
  EXPECT_EQ(Strings{"main=2"}, Get("https://keep.com/"));
  EXPECT_TRUE(Get("https://b.com/", "https://a.com/").empty());
  EXPECT_TRUE(Get("https://b.com/", "https://c.com/").empty());
}

// The match includes the value: id=1 goes from the main store and from that of a.com, giving two,
// while id=2 under c.com has the same name and host but stays.
TEST_F(PelvaCookieMonsterTest, DeletingOneCookieReachesEveryStore) {
  ASSERT_TRUE(Set("https://b.com/", "id=1"));
  ASSERT_TRUE(Set("https://b.com/", "id=1", "https://a.com/"));
  ASSERT_TRUE(Set("https://b.com/", "id=2", "https://c.com/"));
  uint32_t deleted = 0;
  store_.DeleteCanonicalCookieAsync(
      *CanonicalCookie::Create(GURL("https://b.com/"), "id=1"),
      base::BindOnce([](uint32_t* out, uint32_t count) { *out = count; },
                     &deleted));
  EXPECT_EQ(2u, deleted);
  EXPECT_EQ(Strings{"id=2"}, Get("https://b.com/", "https://c.com/"));
}

TEST_F(PelvaCookieMonsterTest, TimeRangeDeletionReachesEveryStore) {
  // Fixed times keep the test independent of the clock. The cookies have no expiry, so such an
  // early creation time does not make them expired.
  const base::Time t0 = base::Time::UnixEpoch() + base::Days(1);
  const base::Time t1 = t0 + base::Hours(1);
  const base::Time t2 = t0 + base::Hours(2);
  ASSERT_TRUE(SetAt(t0, "https://b.com/", "old=1"));
  ASSERT_TRUE(SetAt(t1, "https://b.com/", "new=1"));
  ASSERT_TRUE(SetAt(t0, "https://b.com/", "old=2", "https://a.com/"));
  ASSERT_TRUE(SetAt(t1, "https://b.com/", "new=2", "https://a.com/"));
  ASSERT_TRUE(SetAt(t2, "https://b.com/", "newest=3", "https://c.com/"));

  uint32_t deleted = 0;
  // From t1 up to, not including, t2.
  store_.DeleteAllCreatedInTimeRangeAsync(CookieDeletionInfo::TimeRange(t1, t2),
                                          StoreInto(&deleted));
  EXPECT_EQ(2u, deleted);
  EXPECT_EQ(Strings{"old=1"}, Get("https://b.com/"));
  EXPECT_EQ(Strings{"old=2"}, Get("https://b.com/", "https://a.com/"));
  EXPECT_EQ(Strings{"newest=3"}, Get("https://b.com/", "https://c.com/"));

  // An open end reaches the newest.
  store_.DeleteAllCreatedInTimeRangeAsync(
      CookieDeletionInfo::TimeRange(t1, base::Time()), StoreInto(&deleted));
  EXPECT_EQ(1u, deleted);
  EXPECT_TRUE(Get("https://b.com/", "https://c.com/").empty());
  EXPECT_EQ(Strings{"old=1"}, Get("https://b.com/"));
}

// A cookie with neither Max-Age nor Expires is a session cookie. Each of the three stores holds
// one, hence three deletions, and the cookies given a lifetime in either way stay.
TEST_F(PelvaCookieMonsterTest, SessionCookieDeletionReachesEveryStore) {
  ASSERT_TRUE(Set("https://b.com/", "session=1"));
  ASSERT_TRUE(Set("https://b.com/", "kept=1; Max-Age=3600"));
  ASSERT_TRUE(Set("https://b.com/", "session=2", "https://a.com/"));
  ASSERT_TRUE(Set("https://b.com/",
                  "kept=2; Expires=Fri, 01 Jan 2100 00:00:00 GMT",
                  "https://a.com/"));
  ASSERT_TRUE(Set("https://b.com/", "session=3", "https://c.com/"));

  uint32_t deleted = 0;
  store_.DeleteSessionCookiesAsync(StoreInto(&deleted));
  EXPECT_EQ(3u, deleted);
  EXPECT_EQ(Strings{"kept=1"}, Get("https://b.com/"));
  EXPECT_EQ(Strings{"kept=2"}, Get("https://b.com/", "https://a.com/"));
  EXPECT_TRUE(Get("https://b.com/", "https://c.com/").empty());
  // The emptied store stays; a deletion naming its domain drops it.
  EXPECT_EQ(2u, store_.ephemeral_store_count_for_testing());
}

TEST_F(PelvaCookieMonsterTest, CookieableSchemesReachStoresMadeLater) {
  // Makes the store for a.com exist before the schemes change, so the test covers a store made
  // earlier as well as one made later.
  ASSERT_TRUE(Set("https://b.com/", "x=1", "https://a.com/"));
  store_.SetCookieableSchemes({"https"}, base::DoNothing());
  EXPECT_FALSE(Set("http://b.com/", "x=2", "https://a.com/"));
  // The store for new.com does not exist when the schemes are set, so they have to be remembered
  // and applied to it on creation.
  EXPECT_FALSE(Set("http://b.com/", "y=1", "https://new.com/"));
  EXPECT_FALSE(Set("http://b.com/", "main=1"));
  // Shows that new.com was refused above because of the http scheme and not because its store
  // takes no cookies.
  EXPECT_TRUE(Set("https://b.com/", "y=1", "https://new.com/"));
}

}  // namespace
}  // namespace net
