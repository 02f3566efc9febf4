/*
 * Runs the engine's navigator, USB, media device, plugin and local font objects on pages of a
 * chosen level, site or token and checks what a script would read from them. Each test builds a
 * VremmingTestPage, hands its window to an engine object and compares the answer with the
 * library's, with literals or with another page's. Scoped platform values and feature lists are
 * set up ahead of the pages that depend on them. Tests driven by kProtectionCases take from each
 * case whether the value must change.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "components/pelva_palisar/core/common/features.h"
#include "renderer/palisar/pelva_content_settings_agent_impl.h"
#include "renderer/palisar/vremming/navigator_vremming.h"
#include "renderer/palisar/vremming/vremming_features.h"
#include "renderer/palisar/vremming_hooks/test/site_hooks_test_base.h"
#include "renderer/palisar/vremming_sites/pelva_worker_rules_client.h"
#include "renderer/palisar/vremming_sites/test/vremming_test_page.h"
#include "third_party/blink/public/web/web_local_frame.h"
#include "third_party/blink/renderer/core/css/local_font_face_source.h"
#include "third_party/blink/renderer/core/frame/navigator.h"
#include "third_party/blink/renderer/core/workers/worker_global_scope.h"
#include "third_party/blink/renderer/modules/mediastream/media_devices.h"
#include "third_party/blink/renderer/modules/plugins/dom_plugin_array.h"
#include "third_party/blink/renderer/modules/webusb/usb_device.h"
#include "third_party/blink/renderer/platform/platform_values.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace pelva_palisar {
namespace {

using L = VremmingLevel;
using T = ContentSettingsType;

class NavigatorSitesTest : public SiteHooksTestBase {};

// The library's answers for the page's cache, through the navigators of
// windows and workers; the value ranges are the library's own tests.
TEST_F(NavigatorSitesTest, CoresAndMemoryAreTheLibrarysAnswers) {
  // The rows with 2 cores sit at the bottom of the reported range, so the count has to stay 2; the
  // rows with 12 leave room for a change.
  static const struct {
    L level;
    int cores;
    double memory;
  } kCases[] = {
      {L::kOff, 12, 8},      {L::kBalanced, 2, 2}, {L::kMaximum, 2, 4},
      {L::kBalanced, 12, 8}, {L::kMaximum, 12, 8},
  };
  for (const auto& c : kCases) {
    blink::ScopedPlatformValuesForTesting values(
        {.hardware_concurrency = c.cores, .device_memory = c.memory});
    for (int n = 0; n < 10; ++n) {
      VremmingTestPage page({.url = SiteUrl(n), .level = c.level});
      const std::string where = std::to_string(static_cast<int>(c.level)) +
                                " " + std::to_string(c.cores) + " site " +
                                std::to_string(n);
      PelvaSessionCache* cache = &page.cache();
      // The library is asked with the page's own cache and the same machine value, so the expected
      // answers need no table of numbers per site.
      const int cores = VremmeHardwareConcurrency(cache, c.cores);
      const float memory =
          VremmeDeviceMemory(cache, static_cast<float>(c.memory));
      blink::Navigator navigator(&page.window());
      // Built on the window's context too, so both navigators draw on one cache and must agree.
      blink::WorkerNavigator worker(&page.window());
      EXPECT_EQ(navigator.hardwareConcurrency(), cores) << where;
      EXPECT_EQ(worker.hardwareConcurrency(), cores) << where;
      EXPECT_EQ(navigator.deviceMemory(), memory) << where;
      EXPECT_EQ(worker.deviceMemory(), memory) << where;
      if (c.cores == 2 || c.level == L::kOff) {
        EXPECT_EQ(cores, c.cores) << where;
      }
      // Without its context a navigator answers the machine's values.
      navigator.ContextDestroyed();
      EXPECT_EQ(navigator.hardwareConcurrency(), c.cores) << where;
    }
  }
}

TEST_F(NavigatorSitesTest, WorkersOfASiteReadItsWindowsValues) {
  blink::ScopedPlatformValuesForTesting values(
      {.hardware_concurrency = 12, .languages = {"de-CH", "de", "fr"}});
  VremmingTestPage page({.url = "https://a.com/", .token = 3});
  // Another host of the same registrable domain, so the worker must reach a.com's values without
  // being same-origin with the page.
  const url::Origin origin = url::Origin::Create(GURL("https://sub.a.com/"));
  // Its copy of the rules is empty: balanced, as the page.
  blink::WorkerGlobalScope scope(
      GURL("https://sub.a.com/w.js"), origin,
      std::make_unique<PelvaWorkerRulesClient>(origin, std::nullopt));
  blink::Navigator navigator(&page.window());
  blink::WorkerNavigator worker(&scope);
  EXPECT_EQ(worker.hardwareConcurrency(), navigator.hardwareConcurrency());
  EXPECT_EQ(worker.deviceMemory(), navigator.deviceMemory());
  // Balanced cuts the list to its first entry, here de-CH out of three.
  EXPECT_EQ(worker.languages(), std::vector<std::string>{"de-CH"});
  EXPECT_EQ(worker.userAgent(), navigator.userAgent());
  EXPECT_FALSE(worker.HasAttribute("connection"));
}

TEST_F(NavigatorSitesTest, LanguagesOfWindowsAndWorkers) {
  blink::ScopedPlatformValuesForTesting values(
      {.languages = {"de-CH", "de", "fr"}});
  // Off passes the list through, balanced keeps its first entry, and maximum puts a fixed list in
  // its place that does not depend on the machine's. language() must be the first entry of
  // whichever list applies.
  static const struct {
    L level;
    std::vector<std::string> languages;
  } kCases[] = {
      {L::kOff, {"de-CH", "de", "fr"}},
      {L::kBalanced, {"de-CH"}},
      {L::kMaximum, {"en-US", "en"}},
  };
  for (const auto& c : kCases) {
    VremmingTestPage page({.level = c.level});
    blink::Navigator navigator(&page.window());
    EXPECT_EQ(navigator.languages(), c.languages) << static_cast<int>(c.level);
    EXPECT_EQ(navigator.language(), c.languages.front());
  }
}

TEST_F(NavigatorSitesTest, KeyboardOnlyAtOff) {
  for (const ProtectionCase& c : kProtectionCases) {
    VremmingTestPage page(OptionsFor(c, T::PELVA_WEBCOMPAT_KEYBOARD));
    blink::Navigator navigator(&page.window());
    // The protection shows as a null keyboard, so a case that must change reads null and one that
    // must not reads an object.
    EXPECT_EQ(navigator.keyboard() == nullptr, c.changed)
        << static_cast<int>(c.level) << " " << c.excepted;
    // A navigator whose context is going answers the platform's object.
    navigator.ContextDestroyed();
    EXPECT_TRUE(navigator.keyboard());
  }
}

TEST_F(NavigatorSitesTest, ConnectionAttributeOnlyWithTheFeature) {
  for (bool feature : {false, true}) {
    // One list per turn of the outer loop, so that a turn's state is undone before the next one
    // sets its own.
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(features::kNavigatorConnectionAttribute,
                                  feature);
    // The hook behind HasAttribute receives a name and no context, so the level cannot matter; off
    // and maximum both have to follow the feature alone.
    for (L level : {L::kOff, L::kMaximum}) {
      VremmingTestPage page({.level = level});
      blink::Navigator navigator(&page.window());
      blink::WorkerNavigator worker(&page.window());
      EXPECT_EQ(navigator.HasAttribute("connection"), feature);
      EXPECT_EQ(worker.HasAttribute("connection"), feature);
      EXPECT_TRUE(navigator.HasAttribute("userAgent"));
      EXPECT_TRUE(worker.HasAttribute("hardwareConcurrency"));
    }
  }
}

TEST_F(NavigatorSitesTest, GlobalPrivacyControlWithPalisarDown) {
  // The signal depends on its feature and not on the level: true on an off page with the feature
  // at its default, false on a maximum page once it is disabled.
  VremmingTestPage down({.level = L::kOff});
  EXPECT_TRUE(blink::Navigator(&down.window()).globalPrivacyControl());
  base::test::ScopedFeatureList off;
  off.InitAndDisableFeature(features::kPelvaGlobalPrivacyControl);
  VremmingTestPage up({.level = L::kMaximum});
  EXPECT_FALSE(blink::Navigator(&up.window()).globalPrivacyControl());
}

TEST_F(NavigatorSitesTest, UserAgentSpacesAtMaximum) {
  VremmingTestPage balanced({.level = L::kBalanced});
  EXPECT_EQ(blink::Navigator(&balanced.window()).userAgent(),
            blink::kPlatformUserAgent);
  const std::string real = blink::kPlatformUserAgent;
  std::set<size_t> spaces;
  for (int n = 0; n < 60; ++n) {
    VremmingTestPage page({.url = SiteUrl(n), .level = L::kMaximum});
    blink::Navigator navigator(&page.window());
    const std::string agent = navigator.userAgent();
    ASSERT_EQ(agent.substr(0, real.size()), real) << n;
    // Past the real agent only spaces may follow. With none added the search starts at the end of
    // the string and gives npos as well.
    ASSERT_EQ(agent.find_first_not_of(' ', real.size()), std::string::npos);
    // appVersion is what follows the first slash, added spaces included: "X/5.0 (Y)  " would give
    // "5.0 (Y)  ".
    EXPECT_EQ(navigator.appVersion(), agent.substr(agent.find('/') + 1));
    spaces.insert(agent.size() - real.size());
  }
  // The 60 sites have to meet each count from 0 to 4; a fifth space or a missing count fails.
  EXPECT_EQ(spaces, (std::set<size_t>{0, 1, 2, 3, 4}));
}

TEST_F(NavigatorSitesTest, UsbSerialNumbers) {
  VremmingTestPage a({.url = "https://a.com/"});
  VremmingTestPage b({.url = "https://b.com/"});
  // Makes a new device for each read, so equal serials follow from page and input and not from a
  // value stored in the device.
  auto serial = [](VremmingTestPage& page, std::optional<std::u16string> real) {
    return blink::USBDevice(&page.window(), std::move(real)).serialNumber();
  };
  const std::optional<std::u16string> one = serial(a, u"SN-1");
  ASSERT_TRUE(one);
  // The replacement has 16 characters where the real serial has four. The comparisons below show
  // that it repeats, and that it depends on both the real serial and the site.
  EXPECT_EQ(one->size(), 16u);
  EXPECT_NE(*one, u"SN-1");
  EXPECT_EQ(serial(a, u"SN-1"), one);
  EXPECT_NE(serial(a, u"SN-2"), one);
  EXPECT_NE(serial(b, u"SN-1"), one);
  // Nothing is invented where there is nothing to replace: a missing serial stays missing and an
  // empty one stays empty.
  EXPECT_EQ(serial(a, std::nullopt), std::nullopt);
  EXPECT_EQ(serial(a, u""), u"");
  for (const ProtectionCase& c : kProtectionCases) {
    VremmingTestPage page(
        OptionsFor(c, T::PELVA_WEBCOMPAT_USB_DEVICE_SERIAL_NUMBER));
    EXPECT_EQ(serial(page, u"SN-1") != u"SN-1", c.changed)
        << static_cast<int>(c.level) << " " << c.excepted;
  }
}

TEST_F(NavigatorSitesTest, MediaDeviceOrder) {
  std::vector<blink::MediaDeviceInfo> devices;
  for (const char* id : {"mic", "cam", "speaker", "headset", "usb-cam"}) {
    devices.push_back({.device_id = id, .kind = "audioinput"});
  }
  std::set<std::vector<std::string>> orders;
  for (int n = 0; n < 30; ++n) {
    VremmingTestPage page({.url = SiteUrl(n)});
    blink::MediaDevices media(&page.window());
    // With the first device fixed in place a list of two has one order left, so only three or more
    // devices can be shuffled.
    for (size_t count : {1u, 2u}) {
      const std::vector<blink::MediaDeviceInfo> few(devices.begin(),
                                                    devices.begin() + count);
      EXPECT_EQ(media.DevicesEnumerated(few), few) << count;
    }
    const auto listed = media.DevicesEnumerated(devices);
    EXPECT_EQ(listed.front(), devices.front()) << n;
    EXPECT_TRUE(
        std::is_permutation(listed.begin(), listed.end(), devices.begin()));
    // A second call must repeat the order, or a page could detect the shuffle by asking twice.
    EXPECT_EQ(media.DevicesEnumerated(devices), listed) << n;
    std::vector<std::string> ids;
    for (const blink::MediaDeviceInfo& device : listed) {
      ids.push_back(device.device_id);
    }
    orders.insert(ids);
  }
  // Four movable devices have 24 orders, so more than five over 30 sites is a loose bound.
  EXPECT_GT(orders.size(), 5u);
  VremmingTestPage off({.level = L::kOff});
  EXPECT_EQ(blink::MediaDevices(&off.window()).DevicesEnumerated(devices),
            devices);
}

// Keeps the list's order, so comparing two results checks positions as well as names.
std::vector<std::u16string> NamesOf(const blink::DOMPluginArray& plugins) {
  std::vector<std::u16string> names;
  for (const blink::PluginData& plugin : plugins.plugins()) {
    names.push_back(plugin.name);
  }
  return names;
}

TEST_F(NavigatorSitesTest, Plugins) {
  VremmingTestPage off({.level = L::kOff});
  const std::vector<std::u16string> platform = {
      u"PDF Viewer", u"Chrome PDF Viewer", u"Chromium PDF Viewer",
      u"Microsoft Edge PDF Viewer", u"WebKit built-in PDF"};
  EXPECT_EQ(NamesOf(*blink::Navigator(&off.window()).plugins()), platform);

  VremmingTestPage balanced({.level = L::kBalanced});
  blink::Navigator navigator(&balanced.window());
  blink::DOMPluginArray& plugins = *navigator.plugins();
  // Four of the five platform names remain, once each, and Chrome PDF Viewer is gone, so three of
  // the seven entries carry other names. Counting by name leaves the positions open.
  ASSERT_EQ(plugins.length(), 7u);
  const std::vector<std::u16string> names = NamesOf(plugins);
  for (const char16_t* kept :
       {u"PDF Viewer", u"Chromium PDF Viewer", u"Microsoft Edge PDF Viewer",
        u"WebKit built-in PDF"}) {
    EXPECT_EQ(std::count(names.begin(), names.end(), kept), 1);
  }
  EXPECT_EQ(std::count(names.begin(), names.end(), u"Chrome PDF Viewer"), 0);
  // A refresh must bring back the same names in the same order, so that a page cannot gather new
  // lists by calling it.
  plugins.refresh();
  EXPECT_EQ(NamesOf(plugins), names);

  VremmingTestPage maximum({.level = L::kMaximum});
  blink::Navigator maximum_navigator(&maximum.window());
  blink::DOMPluginArray& invented = *maximum_navigator.plugins();
  ASSERT_EQ(invented.length(), 2u);
  // Two plugins and a set of two lengths mean that one name has 7 characters and the other 8, in
  // either order.
  std::set<size_t> name_lengths;
  for (const blink::PluginData& plugin : invented.plugins()) {
    name_lengths.insert(plugin.name.size());
    ASSERT_EQ(plugin.mime_types.size(), 2u);
    for (const blink::PluginMimeTypeData& mime : plugin.mime_types) {
      EXPECT_EQ(mime.type, u"");
      ASSERT_EQ(mime.extensions.size(), 1u);
      EXPECT_EQ(mime.extensions[0].size(), 3u);
    }
  }
  EXPECT_EQ(name_lengths, (std::set<size_t>{7, 8}));

  // Without the PDF viewer the list stays empty at every level.
  EXPECT_EQ(blink::DOMPluginArray(&maximum.window(), false).length(), 0u);
}

TEST_F(NavigatorSitesTest, LocalFonts) {
  // Arial is installed and allowed, Segoe UI is installed but on neither list, and Missing is not
  // installed, which tells hiding apart from absence.
  const std::set<std::u16string> installed = {u"Arial", u"Segoe UI"};
  auto found = [&](blink::LocalDOMWindow* window, const char16_t* family) {
    return blink::LocalFontFaceSource(window, family, &installed)
        .IsLocalFontAvailable();
  };
  for (const ProtectionCase& c : kProtectionCases) {
    VremmingTestPage page(OptionsFor(c, T::PELVA_WEBCOMPAT_FONT));
    const std::string where = std::to_string(static_cast<int>(c.level)) + " " +
                              std::to_string(c.excepted);
    // Without the browser's reduce-language flag every family may be used.
    EXPECT_TRUE(found(&page.window(), u"Segoe UI")) << where;
    // Set only after the first read, since the flag stays on for this page's client from here on.
    static_cast<PelvaContentSettingsAgentImpl*>(
        page.window().GetFrame()->GetContentSettingsClient())
        ->SetReduceLanguage(true);
    // A family on the allowed list is found at every level; one on neither
    // list is hidden while protection applies.
    EXPECT_TRUE(found(&page.window(), u"Arial")) << where;
    EXPECT_EQ(found(&page.window(), u"Segoe UI"), !c.changed) << where;
    // Protection can hide a family but must not make an absent one appear.
    EXPECT_FALSE(found(&page.window(), u"Missing")) << where;
  }
  // Without a window there is no context to protect, so being installed is enough.
  EXPECT_TRUE(found(nullptr, u"Segoe UI"));
}

}  // namespace
}  // namespace pelva_palisar
