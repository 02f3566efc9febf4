/*
 * Delivers voice lists to a SpeechSynthesis on a protected page and checks what the page reads
 * back. Deliver builds a fresh page, whose construction installs the hooks, hands the list over
 * and returns the voices read with the number of change events. The tests compare that result
 * across protection levels, across repeated loads and across many sites. The last test works
 * without a page or window, where the list must come through as delivered.
 */
#include "renderer/palisar/vremming_sites/speech_vremming_site.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/task_environment.h"
#include "renderer/palisar/vremming_sites/test/vremming_test_page.h"
#include "third_party/blink/renderer/modules/speech/speech_synthesis.h"

namespace pelva_palisar {
namespace {

using blink::SpeechSynthesisVoice;

// The default voice, which the balanced list's extra entry is modelled on: same URI, language and
// local flag, but another name and no default flag.
const SpeechSynthesisVoice kA = {.voice_uri = u"urn:a",
                                 .name = u"A",
                                 .lang = u"en-US",
                                 .local_service = true,
                                 .is_default = true};
const SpeechSynthesisVoice kB = {.voice_uri = u"urn:b",
                                 .name = u"B",
                                 .lang = u"de-DE"};

// The names the extra voice may carry. The test accepts whichever one comes up, as the pick
// depends on the page's session and site.
constexpr const char16_t* kExtraNames[] = {
    u"Hubert", u"Vernon", u"Rudolph",   u"Clayton",    u"Irving",
    u"Wilson", u"Alva",   u"Harley",    u"Beauregard", u"Cleveland",
    u"Cecil",  u"Reuben", u"Sylvester", u"Jasper"};

struct Delivery {
  std::vector<SpeechSynthesisVoice> voices;
  int events = 0;
};

// What a page of `options` sees after the platform delivers `voices`.
Delivery Deliver(const VremmingTestPage::Options& options,
                 std::vector<SpeechSynthesisVoice> voices) {
  // Declared before the speech object, which holds a pointer to this page's window, so that the
  // window is destroyed after it.
  VremmingTestPage page(options);
  blink::SpeechSynthesis speech(&page.window());
  Delivery delivery;
  // Set before the delivery; a listener added afterwards would miss the event being counted.
  speech.SetVoicesChangedListener(
      base::BindRepeating([](int* events) { ++*events; }, &delivery.events));
  speech.OnSetVoiceList(std::move(voices));
  delivery.voices = speech.getVoices();
  return delivery;
}

class SpeechVremmingTest : public testing::Test {
 protected:
  base::test::TaskEnvironment task_environment_;
};

TEST_F(SpeechVremmingTest, VoiceListsByLevel) {
  const Delivery balanced = Deliver({}, {kA, kB});
  // Two delivered voices plus one extra, which comes last and leaves the delivered ones unchanged
  // and in order.
  ASSERT_EQ(balanced.voices.size(), 3u);
  EXPECT_EQ(balanced.voices[0], kA);
  EXPECT_EQ(balanced.voices[1], kB);
  const SpeechSynthesisVoice& extra = balanced.voices[2];
  EXPECT_EQ(extra.voice_uri, kA.voice_uri);
  EXPECT_EQ(extra.lang, kA.lang);
  EXPECT_TRUE(extra.local_service);
  EXPECT_FALSE(extra.is_default);
  EXPECT_NE(
      std::find(std::begin(kExtraNames), std::end(kExtraNames), extra.name),
      std::end(kExtraNames))
      << base::UTF16ToUTF8(extra.name);
  EXPECT_EQ(balanced.events, 1);
  // A reload in the session names it the same.
  EXPECT_EQ(Deliver({}, {kA, kB}).voices, balanced.voices);

  // Without a default voice, the delivered list as it is.
  SpeechSynthesisVoice not_default = kA;
  not_default.is_default = false;
  EXPECT_EQ(Deliver({}, {not_default, kB}).voices,
            (std::vector<SpeechSynthesisVoice>{not_default, kB}));

  const Delivery maximum =
      Deliver({.level = VremmingLevel::kMaximum}, {kA, kB});
  // Maximum empties the list but still fires the event, so a page waiting for voices is told of
  // the change.
  EXPECT_TRUE(maximum.voices.empty());
  EXPECT_EQ(maximum.events, 1);

  const Delivery off = Deliver({.level = VremmingLevel::kOff}, {kA, kB});
  EXPECT_EQ(off.voices, (std::vector<SpeechSynthesisVoice>{kA, kB}));
  EXPECT_EQ(off.events, 1);
}

TEST_F(SpeechVremmingTest, ExtraNameVariesOverSites) {
  // Token and voice stay the same over the loop, so a change of name can come only from the site
  // in the URL.
  std::set<std::u16string> names;
  for (int site = 0; site < 40; ++site) {
    const Delivery delivery =
        Deliver({.url = "https://s" + std::to_string(site) + ".com/"}, {kA});
    ASSERT_EQ(delivery.voices.size(), 2u);
    names.insert(delivery.voices[1].name);
  }
  // A loose bound: 40 sites draw from 14 names, and the test only needs the pick to vary well.
  EXPECT_GT(names.size(), 5u);
}

TEST_F(SpeechVremmingTest, NoContextKeepsTheListAndFiresNothing) {
  blink::SpeechSynthesis speech(nullptr);
  int events = 0;
  speech.SetVoicesChangedListener(
      base::BindRepeating([](int* events) { ++*events; }, &events));
  speech.OnSetVoiceList({kA, kB});
  EXPECT_EQ(speech.getVoices(), (std::vector<SpeechSynthesisVoice>{kA, kB}));
  EXPECT_EQ(events, 0);
}

}  // namespace
}  // namespace pelva_palisar
