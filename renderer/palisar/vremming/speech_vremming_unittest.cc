/*
 * Checks what each level does to a delivered voice list, and that the added voice's name repeats
 * for equal inputs yet varies over sites.
 */
#include "renderer/palisar/vremming/speech_vremming.h"

#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "renderer/palisar/vremming/test/vremming_test_util.h"
#include "url/gurl.h"

namespace pelva_palisar {
namespace {

using L = VremmingLevel;

std::unique_ptr<PelvaSessionCache> CacheAt(L level,
                                           const std::string& site = "a.com") {
  return MakeCacheForTesting(level, {}, site);
}

const VremmingVoice kA = {u"uri:a", u"Alpha", u"en-GB", true, true};
// Differs from the default voice in every field, so an extra voice copied from this one would be
// noticed.
const VremmingVoice kB = {u"uri:b", u"Beta", u"de-DE", false, false};

TEST(SpeechVremmingTest, Levels) {
  const std::vector<VremmingVoice> delivered = {kA, kB};
  EXPECT_EQ(VremmeVoiceList(CacheAt(L::kOff).get(), delivered), delivered);
  EXPECT_EQ(VremmeVoiceList(nullptr, delivered), delivered);
  EXPECT_TRUE(VremmeVoiceList(CacheAt(L::kMaximum).get(), delivered).empty());
  // Without a default voice nothing is added.
  EXPECT_EQ(VremmeVoiceList(CacheAt(L::kBalanced).get(), {kB, kB}),
            (std::vector<VremmingVoice>{kB, kB}));

  const std::vector<VremmingVoice> balanced =
      VremmeVoiceList(CacheAt(L::kBalanced).get(), delivered);
  ASSERT_EQ(balanced.size(), 3u);
  EXPECT_EQ(balanced[0], kA);
  EXPECT_EQ(balanced[1], kB);
  EXPECT_EQ(balanced[2].voice_uri, kA.voice_uri);
  EXPECT_EQ(balanced[2].lang, kA.lang);
  EXPECT_EQ(balanced[2].local_service, kA.local_service);
  EXPECT_FALSE(balanced[2].is_default);
  // CacheAt builds a new cache here, so the name must follow from the cache's inputs and not from
  // one object's state.
  EXPECT_EQ(VremmeVoiceList(CacheAt(L::kBalanced).get(), delivered), balanced);
}

TEST(SpeechVremmingTest, ExtraNameVariesOverSites) {
  std::set<std::u16string> names;
  for (int n = 0; n < 300; ++n) {
    // With a single default voice delivered, the last element is the added one.
    names.insert(
        VremmeVoiceList(
            CacheAt(L::kBalanced, "site" + std::to_string(n) + ".com").get(),
            {kA})
            .back()
            .name);
  }
  // Equals the size of the name table, so every name must be reachable.
  EXPECT_EQ(names.size(), 14u);
}

}  // namespace
}  // namespace pelva_palisar
