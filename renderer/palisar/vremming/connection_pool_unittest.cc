/*
 * Checks the pool's keys, its limits, the ownership of slots and the conditions under which a
 * limit applies. The tests that count build a local registry instead of using the process-wide
 * one, so counts do not leak from one test into another. They take slots through AcquirePoolSlot
 * or TakePoolSlotForConnect, let some go by moving, resetting or destroying them, and read the
 * result with CountForTesting under a key from PoolKey.
 */
#include "renderer/palisar/vremming/connection_pool.h"

#include <iterator>
#include <map>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "renderer/palisar/vremming/test/vremming_test_util.h"
#include "renderer/palisar/vremming/vremming_features.h"
#include "url/gurl.h"

namespace pelva_palisar {
namespace {

url::Origin O(const char* url) {
  return url::Origin::Create(GURL(url));
}

TEST(ConnectionPoolTest, PoolKeys) {
  static const struct {
    url::Origin origin;
    PoolKind kind;
    std::u16string key;
  } kCases[] = {
      {O("https://a.com/"), PoolKind::kWebSocket, u"0a.com"},
      {O("https://sub.a.com:8443/"), PoolKind::kWebSocket, u"0a.com"},
      {O("https://a.com/"), PoolKind::kEventSource, u"1a.com"},
      {O("http://news.co.uk/"), PoolKind::kWebSocket, u"0news.co.uk"},
      {O("http://127.0.0.1:8080/"), PoolKind::kWebSocket, u"0127.0.0.1"},
      {O("http://intranet/"), PoolKind::kEventSource, u"1intranet"},
      {O("https://b.a.com/").DeriveNewOpaqueOrigin(), PoolKind::kWebSocket,
       u"0a.com"},
      {url::Origin(), PoolKind::kWebSocket, u"0"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ConnectionPoolRegistry::PoolKey(c.origin, c.kind), c.key)
        << c.origin.Serialize();
  }
}

TEST(ConnectionPoolTest, LimitsPerSiteAndKind) {
  // The limits are written out as numbers, not taken from the constants, so changing a constant
  // makes this test fail.
  static const struct {
    PoolKind kind;
    int limit;
  } kCases[] = {
      {PoolKind::kWebSocket, 30},
      {PoolKind::kEventSource, 250},
  };
  for (const auto& c : kCases) {
    ConnectionPoolRegistry registry;
    // Declared after the registry so that the slots are destroyed first: each holds a plain
    // pointer to it and calls it on destruction.
    std::vector<PoolSlot> open;
    for (int i = 0; i < c.limit; ++i) {
      // Subdomains share the site's budget.
      std::optional<PoolSlot> slot = registry.AcquirePoolSlot(
          O(i % 2 ? "https://a.com/" : "https://sub.a.com/"), c.kind);
      ASSERT_TRUE(slot) << i;
      open.push_back(std::move(*slot));
    }
    EXPECT_FALSE(registry.AcquirePoolSlot(O("https://a.com/"), c.kind));
    // Another site and the other kind have budgets of their own.
    EXPECT_TRUE(registry.AcquirePoolSlot(O("https://b.com/"), c.kind));
    // The slots acquired inside these expectations are temporaries, given back as soon as each
    // check is done, so they do not add to the counts read below.
    EXPECT_TRUE(registry.AcquirePoolSlot(O("https://a.com/"),
                                         c.kind == PoolKind::kWebSocket
                                             ? PoolKind::kEventSource
                                             : PoolKind::kWebSocket));
    // A closing frees a slot.
    open.pop_back();
    EXPECT_TRUE(registry.AcquirePoolSlot(O("https://a.com/"), c.kind));
    const std::u16string key =
        ConnectionPoolRegistry::PoolKey(O("https://a.com/"), c.kind);
    // For WebSockets, 30 slots were taken, one was popped, and the temporary above took the count
    // back to 30 and then returned it, which leaves 29.
    EXPECT_EQ(registry.CountForTesting(key), c.limit - 1);
    open.clear();
    // The last release erases the entry, and a key without an entry reads as 0.
    EXPECT_EQ(registry.CountForTesting(key), 0);
  }
}

// Follows two counts through a move construction and a move assignment. Destroying an emptied
// source must not lower the count; overwriting a slot that still holds one must lower it exactly
// once.
TEST(ConnectionPoolTest, SlotsMoveWithoutDoubleRelease) {
  ConnectionPoolRegistry registry;
  const std::u16string key = ConnectionPoolRegistry::PoolKey(
      O("https://a.com/"), PoolKind::kWebSocket);
  std::optional<PoolSlot> first =
      registry.AcquirePoolSlot(O("https://a.com/"), PoolKind::kWebSocket);
  std::optional<PoolSlot> second =
      registry.AcquirePoolSlot(O("https://a.com/"), PoolKind::kWebSocket);
  ASSERT_TRUE(first && second);
  PoolSlot moved = std::move(*first);
  // Still engaged after the move, but its slot has no registry left, so the reset gives nothing
  // back and the count stays at 2.
  first.reset();
  EXPECT_EQ(registry.CountForTesting(key), 2);
  moved = std::move(*second);  // gives back the slot `moved` held
  second.reset();
  EXPECT_EQ(registry.CountForTesting(key), 1);
}

// Fills the pool with 250 sources, then connects one of them again and one new one. The first
// succeeds without touching the registry because its slot is already held; the second has to
// acquire and is refused.
TEST(ConnectionPoolTest, ReconnectingSourceKeepsItsSlotInFullPool) {
  ConnectionPoolRegistry registry;
  std::vector<std::optional<PoolSlot>> sources(kEventSourcePoolLimit);
  for (auto& held : sources) {
    ASSERT_TRUE(TakePoolSlotForConnect(registry, O("https://a.com/"),
                                       PoolKind::kEventSource, held));
  }
  // The pool is full; the last source reconnects on its own slot.
  EXPECT_TRUE(TakePoolSlotForConnect(registry, O("https://a.com/"),
                                     PoolKind::kEventSource, sources.back()));
  std::optional<PoolSlot> newcomer;
  EXPECT_FALSE(TakePoolSlotForConnect(registry, O("https://a.com/"),
                                      PoolKind::kEventSource, newcomer));
  // A refusal leaves the caller's optional empty and the count at the limit.
  EXPECT_FALSE(newcomer);
  EXPECT_EQ(registry.CountForTesting(ConnectionPoolRegistry::PoolKey(
                O("https://a.com/"), PoolKind::kEventSource)),
            kEventSourcePoolLimit);
}

// Starts from cases where the limit applies and changes one condition at a time. Turning off the
// WebSocket setting does not affect event sources, since each kind reads its own content setting.
TEST(ConnectionPoolTest, WhenTheLimitApplies) {
  using L = VremmingLevel;
  using T = ContentSettingsType;
  static const struct {
    PoolKind kind;
    bool feature;
    bool has_client;
    bool extension_page;
    std::map<T, L> levels;
    bool applies;
  } kCases[] = {
      {PoolKind::kWebSocket, true, true, false, {}, true},
      {PoolKind::kEventSource, true, true, false, {}, true},
      {PoolKind::kWebSocket, false, true, false, {}, false},
      {PoolKind::kEventSource, false, true, false, {}, false},
      {PoolKind::kWebSocket, true, false, false, {}, false},
      {PoolKind::kEventSource, true, true, true, {}, false},
      {PoolKind::kWebSocket,
       true,
       true,
       false,
       {{T::PELVA_WEBCOMPAT_WEB_SOCKETS_POOL, L::kOff}},
       false},
      {PoolKind::kEventSource,
       true,
       true,
       false,
       {{T::PELVA_WEBCOMPAT_WEB_SOCKETS_POOL, L::kOff}},
       true},
      {PoolKind::kEventSource,
       true,
       true,
       false,
       {{T::PELVA_WEBCOMPAT_EVENT_SOURCE_POOL, L::kOff}},
       false},
  };
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const auto& c = kCases[i];
    // Scoped to one iteration, so a case's feature state is undone before the next case sets its
    // own.
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(c.kind == PoolKind::kWebSocket
                                      ? features::kRestrictWebSocketsPool
                                      : features::kRestrictEventSourcePool,
                                  c.feature);
    FixedLevelSource client(L::kBalanced, c.levels);
    EXPECT_EQ(PoolLimitApplies(c.kind, c.has_client ? &client : nullptr,
                               c.extension_page),
              c.applies)
        << "case " << i;
  }
}

}  // namespace
}  // namespace pelva_palisar
