// Every value the fingerprinting sites perturb (canvas, audio, WebGL,
// speech, navigator, screen, fonts, plugins), read through the engine's
// sites on pages of several sites and session tokens: repeatable per site
// and token, different across them.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "components/pelva_palisar/core/common/features.h"
#include "renderer/palisar/pelva_content_settings_agent_impl.h"
#include "renderer/palisar/vremming/vremming_features.h"
#include "renderer/palisar/vremming_hooks/test/site_hooks_test_base.h"
#include "renderer/palisar/vremming_sites/test/vremming_test_page.h"
#include "third_party/blink/public/web/web_local_frame.h"
#include "third_party/blink/renderer/core/css/local_font_face_source.h"
#include "third_party/blink/renderer/core/frame/dom_window_geometry.h"
#include "third_party/blink/renderer/core/frame/navigator.h"
#include "third_party/blink/renderer/core/html/canvas/html_canvas_element.h"
#include "third_party/blink/renderer/modules/canvas/canvas2d/canvas_rendering_context_2d.h"
#include "third_party/blink/renderer/modules/mediastream/media_devices.h"
#include "third_party/blink/renderer/modules/plugins/dom_plugin_array.h"
#include "third_party/blink/renderer/modules/speech/speech_synthesis.h"
#include "third_party/blink/renderer/modules/webaudio/audio_buffer.h"
#include "third_party/blink/renderer/modules/webgl/fake_gl.h"
#include "third_party/blink/renderer/modules/webgl/webgl_rendering_context_base.h"
#include "third_party/blink/renderer/modules/webusb/usb_device.h"
#include "third_party/blink/renderer/platform/platform_values.h"

namespace pelva_palisar {
namespace {

using L = VremmingLevel;

// Families on the random-reveal list only.
const char16_t* const kRevealFamilies[] = {
    u"agency fb",      u"arabic typesetting",
    u"arno pro",       u"batang",
    u"calibri",        u"century",
    u"century gothic", u"clarendon",
    u"eurostile",      u"franklin gothic",
    u"gotham",         u"haettenschweiler",
    u"helv",           u"leelawadee",
    u"letter gothic",  u"levenim mt",
    u"lucida bright",  u"lucida sans",
    u"marlett",        u"meiryo ui"};

// Five distinct ids, so that one listing can be told from another by the order of its ids. If the
// first place stays fixed, four devices are left to shuffle, which gives 4! = 24 orders.
std::vector<blink::MediaDeviceInfo> PlatformDevices() {
  std::vector<blink::MediaDeviceInfo> devices;
  for (const char* id : {"mic", "cam", "speaker", "headset", "usb-cam"}) {
    devices.push_back({.device_id = id, .kind = "audioinput"});
  }
  return devices;
}

// A canvas of a few rectangles, read back.
std::vector<uint8_t> CanvasBytes(blink::ExecutionContext* context) {
  // The first rectangle covers x 0 to 4 and y 0 to 5, the second x 3 to 7 and y 2 to 7 at about
  // half opacity, so the image holds empty, solid, translucent and blended pixels. The read
  // returns 8 * 8 * 4 = 256 bytes. RealValues passes a null context to get them unprotected.
  blink::HTMLCanvasElement canvas(context, 8, 8);
  blink::CanvasRenderingContext2D* ctx = canvas.GetContext2D();
  ctx->setFillStyle({200, 40, 90, 255});
  ctx->fillRect(0, 0, 5, 6);
  ctx->setFillStyle({10, 250, 0, 128});
  ctx->fillRect(3, 2, 5, 6);
  return ctx->getImageData(0, 0, 8, 8).data;
}

// A full-scale sample as the page reads it back.
float AudioSample(blink::ExecutionContext* context) {
  // The sample is written to the channel's raw data and read through the page's getter. With 1.0
  // as input a scaling protection gives back its factor itself: a factor of 0.995 reads as 0.995.
  blink::AudioBuffer buffer(context, 1, 1, 44100);
  buffer.RawChannelForTesting(0)[0] = 1.0f;
  return buffer.getChannelData(0)[0];
}

// Flattens the variant so that values compare and print as text. An integer 64 becomes "64"; an
// alternative other than integer or string becomes "null".
std::string Show(const blink::WebGLAny& value) {
  if (const int64_t* i = std::get_if<int64_t>(&value)) {
    return std::to_string(*i);
  }
  if (const std::string* text = std::get_if<std::string>(&value)) {
    return *text;
  }
  return "null";
}

struct WebGLValues {
  std::string limit;
  std::string unmasked_vendor;
  std::vector<std::string> extensions;
  bool operator==(const WebGLValues&) const = default;
};

WebGLValues ReadWebGL(blink::ExecutionContext* context) {
  // Declared before the context that is given its address, so that it is destroyed after it.
  blink::FakeGL fake;
  fake.integers[blink::gl::kMaxVaryingComponents] = 64;
  fake.strings[blink::gl::kVendor] = "Example Graphics";
  fake.extensions = {"EXT_color_buffer_float", blink::kDebugRendererInfo};
  blink::WebGLRenderingContextBase gl(context, &fake, /*webgl2=*/true);
  // WebGL gives out the unmasked vendor only once the page has enabled this extension, so the call
  // has to come before the reads below.
  gl.getExtension(blink::kDebugRendererInfo);
  return {.limit = Show(gl.getParameter(blink::gl::kMaxVaryingComponents)),
          .unmasked_vendor = Show(gl.getParameter(blink::gl::kUnmaskedVendor)),
          .extensions =
              gl.getSupportedExtensions().value_or(std::vector<std::string>())};
}

// The voices a page lists after the platform delivers a default voice and
// another.
std::vector<std::u16string> VoiceNames(blink::ExecutionContext* context) {
  blink::SpeechSynthesis speech(context);
  speech.OnSetVoiceList(
      {{.voice_uri = u"urn:a", .name = u"A", .is_default = true},
       {.voice_uri = u"urn:b", .name = u"B"}});
  std::vector<std::u16string> names;
  for (const blink::SpeechSynthesisVoice& voice : speech.getVoices()) {
    names.push_back(voice.name);
  }
  return names;
}

// One page's reading of all these values. Equality is exact and covers each field, the float
// sample included. A new field must be set in both ReadValues and RealValues; left out of both, it
// would compare equal at its default and test nothing.
struct SiteValues {
  std::vector<uint8_t> canvas;
  float audio_sample = 0;
  WebGLValues webgl;
  std::vector<std::u16string> voices;
  int hardware_concurrency = 0;
  float device_memory = 0;
  std::vector<std::string> languages;
  std::optional<std::u16string> usb_serial;
  std::vector<blink::MediaDeviceInfo> media_devices;
  int screen_x = 0;
  int screen_y = 0;
  int outer_width = 0;
  gfx::Rect screen;
  std::vector<std::u16string> plugin_names;
  std::string user_agent;
  std::vector<bool> fonts_usable;
  bool operator==(const SiteValues&) const = default;
};

// Builds new engine objects on each call, so two equal readings show that the values come from the
// window's context and not from state kept in an object.
SiteValues ReadValues(blink::LocalDOMWindow& window) {
  // Font protection needs the browser's reduce-language flag.
  static_cast<PelvaContentSettingsAgentImpl*>(
      window.GetFrame()->GetContentSettingsClient())
      ->SetReduceLanguage(true);
  blink::Navigator navigator(&window);
  blink::DOMWindowGeometry geometry(&window, gfx::Size(1280, 720));
  // plugin_names and fonts_usable are left out of the initializer, start empty and are filled by
  // the loops below.
  SiteValues values{
      .canvas = CanvasBytes(&window),
      .audio_sample = AudioSample(&window),
      .webgl = ReadWebGL(&window),
      .voices = VoiceNames(&window),
      .hardware_concurrency = navigator.hardwareConcurrency(),
      .device_memory = navigator.deviceMemory(),
      .languages = navigator.languages(),
      .usb_serial = blink::USBDevice(&window, u"SN-1").serialNumber(),
      .media_devices =
          blink::MediaDevices(&window).DevicesEnumerated(PlatformDevices()),
      .screen_x = geometry.screenX(),
      .screen_y = geometry.screenY(),
      .outer_width = geometry.outerWidth(),
      .screen = geometry.GetScreenInfos().front().rect,
      .user_agent = navigator.userAgent()};
  for (const blink::PluginData& plugin : navigator.plugins()->plugins()) {
    values.plugin_names.push_back(plugin.name);
  }
  // All the families count as installed, so a false below means that the protection hid the family
  // and not that the font is absent.
  const std::set<std::u16string> installed(std::begin(kRevealFamilies),
                                           std::end(kRevealFamilies));
  for (const char16_t* family : kRevealFamilies) {
    values.fonts_usable.push_back(
        blink::LocalFontFaceSource(&window, family, &installed)
            .IsLocalFontAvailable());
  }
  return values;
}

// What a page without protection reads.
SiteValues RealValues() {
  // The literals have to match what ReadValues is fed: 12 cores and the languages come from the
  // fixture, SN-1 and the width of 1280 from ReadValues itself. The fixture leaves device memory
  // unset, so 8 is the platform default. Canvas and WebGL are read with a null context instead of
  // being spelled out.
  SiteValues values{
      .canvas = CanvasBytes(nullptr),
      .audio_sample = 1.0f,
      .webgl = ReadWebGL(nullptr),
      .voices = {u"A", u"B"},
      .hardware_concurrency = 12,
      .device_memory = 8,
      .languages = {"de-CH", "de", "fr"},
      .usb_serial = u"SN-1",
      .media_devices = PlatformDevices(),
      .screen_x = 100,
      .screen_y = 50,
      .outer_width = 1280,
      .screen = gfx::Rect(0, 0, 1920, 1080),
      .plugin_names = {u"PDF Viewer", u"Chrome PDF Viewer",
                       u"Chromium PDF Viewer", u"Microsoft Edge PDF Viewer",
                       u"WebKit built-in PDF"},
      .user_agent = blink::kPlatformUserAgent,
      .fonts_usable = std::vector<bool>(std::size(kRevealFamilies), true)};
  return values;
}

class CrossSiteVremmingTest : public SiteHooksTestBase {
 protected:
  base::test::ScopedFeatureList features_{
      features::kPelvaBlockScreenFingerprinting};
  blink::ScopedPlatformValuesForTesting values_{
      {.hardware_concurrency = 12, .languages = {"de-CH", "de", "fr"}}};
};

// Balanced and maximum change different values: maximum hides the WebGL
// limits and the voices but adds the user agent's spaces; balanced (with
// WebGL's balanced feature) perturbs the limits, adds a voice and invents
// a WebGL extension.
class CrossSiteTableTest : public CrossSiteVremmingTest,
                           public testing::WithParamInterface<L> {
 protected:
  // Feature lists must be undone in reverse order of their setup. As a member of the derived class
  // this one is set up after features_ and destroyed before it.
  base::test::ScopedFeatureList webgl_feature_{
      features::kWebGLBalancedFingerprintingProtection};
};

// Keeps each page's values under its row's index. A page is first compared with itself (a second
// read, a frame of another site, a reload), then with the earlier row it must match, and at the
// end selected rows are compared with one another.
TEST_P(CrossSiteTableTest, RepeatablePerSiteAndTokenDifferentAcross) {
  // sub.a.com has the registrable domain a.com, so row 2 must equal row 0 and row 5 must equal row
  // 3. same_as has to name an earlier row, since rows holds only those read so far.
  static const struct {
    const char* url;
    uint64_t token;
    // The row whose values these must equal, or -1.
    int same_as;
  } kRows[] = {
      {"https://a.com/", 1, -1},    {"https://b.com/", 1, -1},
      {"https://sub.a.com/", 1, 0}, {"https://a.com/", 2, -1},
      {"https://b.com/", 2, -1},    {"https://sub.a.com/", 2, 3},
  };
  std::vector<SiteValues> rows;
  for (const auto& row : kRows) {
    VremmingTestPage page(
        {.url = row.url, .token = row.token, .level = GetParam()});
    const SiteValues values = ReadValues(page.window());
    const std::string where =
        std::string(row.url) + " token " + std::to_string(row.token);
    // Contexts, frames of other sites and reloads of the page agree.
    EXPECT_EQ(ReadValues(page.window()), values) << where;
    // A frame follows its top-level page: c.com inside a.com reads a.com's values.
    EXPECT_EQ(ReadValues(page.AddFrame("https://c.com/")), values) << where;
    EXPECT_EQ(ReadValues(page.Reload()), values) << where;
    if (row.same_as >= 0) {
      EXPECT_EQ(values, rows[row.same_as]) << where;
    }
    rows.push_back(values);
  }
  // The wide-ranged values differ between sites and between tokens.
  const SiteValues real = RealValues();
  // Pairs (0, 1) and (3, 4) change the site under one token; (0, 3) and (1, 4) change the token
  // for one site. Values with few outcomes are left out: cores at maximum have seven, so two sites
  // may agree by chance.
  for (auto [x, y] :
       {std::pair(0, 1), std::pair(0, 3), std::pair(1, 4), std::pair(3, 4)}) {
    const std::string pair = std::to_string(x) + " " + std::to_string(y);
    EXPECT_NE(rows[x].canvas, rows[y].canvas) << pair;
    EXPECT_NE(rows[x].audio_sample, rows[y].audio_sample) << pair;
    EXPECT_NE(rows[x].usb_serial, rows[y].usb_serial) << pair;
    EXPECT_NE(rows[x].plugin_names, rows[y].plugin_names) << pair;
    if (GetParam() == L::kMaximum) {
      EXPECT_NE(rows[x].webgl.unmasked_vendor, rows[y].webgl.unmasked_vendor)
          << pair;
    }
  }
  // Differing from one another is not enough, as one of the rows could still hold the real image.
  for (const SiteValues& values : rows) {
    EXPECT_NE(values.canvas, real.canvas);
    // Balanced scales by the fudge factor; maximum replaces the samples
    // by noise.
    if (GetParam() == L::kBalanced) {
      // AudioSample feeds in 1.0, so the value read is the factor. The upper bound is strict,
      // since 1.0 would mean an unchanged sample.
      EXPECT_GE(values.audio_sample, 0.99f);
      EXPECT_LT(values.audio_sample, 1.0f);
    }
  }
}

// Off is left out, as its rows would hold the real values and the inequality checks would fail.
INSTANTIATE_TEST_SUITE_P(Levels,
                         CrossSiteTableTest,
                         testing::Values(L::kBalanced, L::kMaximum));

// Values with few outcomes are collected over 2 tokens * 40 sites = 80 pages for each of two
// levels. Sites and tokens are fixed and values repeat for them, so the counts at the end do not
// vary from run to run.
TEST_F(CrossSiteVremmingTest, SmallRangesVaryOverSites) {
  std::set<int> cores, screen_x, outer_width;
  std::set<float> memory;
  std::set<std::string> agents;
  std::set<std::string> orders;
  std::set<std::vector<bool>> fonts;
  std::set<std::string> limits, fake_extensions;
  std::set<std::u16string> voices;
  // The plain fixture does not enable this feature, which the balanced limits and the invented
  // extension depend on.
  base::test::ScopedFeatureList webgl_feature(
      features::kWebGLBalancedFingerprintingProtection);
  // This pass leaves the level at the page's default, balanced, because maximum hides the limits
  // and the voices.
  for (uint64_t token : {1u, 2u}) {
    for (int n = 0; n < 40; ++n) {
      VremmingTestPage page({.url = SiteUrl(n), .token = token});
      const SiteValues values = ReadValues(page.window());
      limits.insert(values.webgl.limit);
      // Two extensions come from FakeGL and one is invented. The size is asserted first, as with
      // two entries back() would be a real extension.
      ASSERT_EQ(values.webgl.extensions.size(), 3u);
      fake_extensions.insert(values.webgl.extensions.back());
      ASSERT_EQ(values.voices.size(), 3u);
      voices.insert(values.voices.back());
    }
  }
  EXPECT_GT(limits.size(), 1u);
  EXPECT_GT(fake_extensions.size(), 5u);
  EXPECT_GT(voices.size(), 5u);
  for (uint64_t token : {1u, 2u}) {
    for (int n = 0; n < 40; ++n) {
      VremmingTestPage page(
          {.url = SiteUrl(n), .token = token, .level = L::kMaximum});
      const SiteValues values = ReadValues(page.window());
      cores.insert(values.hardware_concurrency);
      memory.insert(values.device_memory);
      screen_x.insert(values.screen_x);
      outer_width.insert(values.outer_width);
      agents.insert(values.user_agent);
      std::string ids;
      for (const blink::MediaDeviceInfo& device : values.media_devices) {
        ids += device.device_id + " ";
      }
      orders.insert(ids);
      fonts.insert(values.fonts_usable);
      EXPECT_EQ(values.languages, (std::vector<std::string>{"en-US", "en"}));
    }
  }
  // An exact size demands that each outcome turns up and no further one does: 2 to 8 makes seven,
  // and the machine's own 12 as an eighth would fail.
  EXPECT_EQ(cores.size(), 7u);  // 2 to 8
  EXPECT_EQ(memory.size(), 5u);
  EXPECT_EQ(screen_x.size(), 9u);  // 0 to 8
  EXPECT_EQ(outer_width.size(), 9u);
  EXPECT_EQ(agents.size(), 5u);  // 0 to 4 spaces
  EXPECT_GT(orders.size(), 10u);
  EXPECT_GT(fonts.size(), 3u);
}

// IP addresses and the opaque origin of a data URL have no registrable domain to derive values
// from, so even maximum must equal the real values in each field. The last page gets there by its
// level instead.
TEST_F(CrossSiteVremmingTest, PagesWithoutRegistrableDomainGetRealValues) {
  for (const char* url :
       {"http://127.0.0.1/", "http://[::1]/", "data:text/html,page"}) {
    VremmingTestPage page({.url = url, .level = L::kMaximum});
    EXPECT_EQ(ReadValues(page.window()), RealValues()) << url;
  }
  VremmingTestPage off({.url = "https://a.com/", .level = L::kOff});
  EXPECT_EQ(ReadValues(off.window()), RealValues());
}

// Without the strict mode a maximum page's default level reads balanced,
// but every web feature keeps its maximum; only audio, whose mode follows
// the default level, is scaled instead of replaced.
TEST_F(CrossSiteVremmingTest, StrictModeHiddenKeepsMaximumPerType) {
  // Built and read before the strict mode is switched off below. Both pages use the same URL and
  // token, so that their values can be compared field by field.
  VremmingTestPage strict({.url = "https://a.com/", .level = L::kMaximum});
  const SiteValues shown = ReadValues(strict.window());
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(features::kPelvaShowStrictFingerprintingMode);
  VremmingTestPage page({.url = "https://a.com/", .level = L::kMaximum});
  EXPECT_EQ(page.cache().default_level(), L::kBalanced);
  SiteValues hidden = ReadValues(page.window());
  // Two names are maximum's invented list; balanced lists seven, so plugins did not follow the
  // default level.
  EXPECT_EQ(hidden.plugin_names.size(), 2u);
  EXPECT_GE(hidden.audio_sample, 0.99f);
  EXPECT_LT(hidden.audio_sample, 1.0f);
  EXPECT_NE(hidden.audio_sample, shown.audio_sample);
  // With its own checks done, the one differing field is overwritten, so that a single comparison
  // covers all the others.
  hidden.audio_sample = shown.audio_sample;
  EXPECT_EQ(hidden, shown);
}

}  // namespace
}  // namespace pelva_palisar
