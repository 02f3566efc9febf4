// Displays, surfaces, cameras, screen capture, eye droppers and audio
// decoders on either side of macOS 10.15, 11.0 and 12.0.

#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/debug/crash_logging.h"
#include "mac/core_graphics/cg_window.h"
#include "mac/iokit/io_display.h"
#include "mac/os_version.h"
#include "mac/test/scoped_icu_default_locale.h"
#include "mac/test/scoped_os_version.h"
#include "platform/mac/content/browser/renderer_host/eye_dropper_choice.h"
#include "platform/mac/media/base/mac/color_space_util_mac.h"
#include "platform/mac/media/base/mac/platform_audio_decoder_configs.h"
#include "platform/mac/media/base/mac/video_capture_device_avfoundation_helpers.h"
#include "platform/mac/ui/base/cocoa/permissions_utils.h"
#include "platform/mac/ui/display/mac/screen_mac.h"
#include "platform/mac/ui/gfx/mac/io_surface.h"

namespace {

constexpr CGDirectDisplayID kExternal = 2;

// Takes CFValues rather than plain numbers and strings so that a case can store a field with the
// wrong type.
CFDictionary Connection(CFValue vendor, CFValue product, CFValue names) {
  return {{"DisplayVendorID", std::move(vendor)},
          {"DisplayProductID", std::move(product)},
          {"DisplayProductName", std::move(names)}};
}

// The fr_FR entry is a number, so a lookup has to pass over it and take a name from a string
// entry.
CFValue Names() {
  return CFValue(CFDictionary{{"en_US", CFValue(std::string("Monitor"))},
                              {"de_DE", CFValue(std::string("Bildschirm"))},
                              {"fr_FR", CFValue(int64_t{7})}});
}

// Below 10.15 the name comes from the display's IOKit connection. The cases expect the name the
// default locale picks from the connection that fits the seeded numbers, and an empty label when a
// step fails.
TEST(DisplayLabelTest, IOKitLookupOnOlderSystems) {
  mac::test::ScopedICUDefaultLocale locale("de_DE");
  // 0x10AC is 4268 in decimal. The same number stored as a double still has to match, while the
  // string "4268" must not.
  const CFValue vendor(int64_t{0x10AC});
  const CFValue product(int64_t{0xA0C4});
  const struct {
    const char* name;
    uint32_t display_vendor;
    std::vector<CFDictionary> connections;
    bool fail;
    std::string label;
  } kCases[] = {
      {"unknown vendor", 0xFFFFFFFF, {Connection(vendor, product, Names())},
       false, ""},
      {"vendor unkn", 0x756E6B6E, {Connection(vendor, product, Names())},
       false, ""},
      {"no services", 0x10AC, {}, true, ""},
      {"the default locale wins", 0x10AC,
       {Connection(vendor, product, Names())}, false, "Bildschirm"},
      {"the matching display among others", 0x10AC,
       {Connection(CFValue(int64_t{1}), product,
                   CFValue(CFDictionary{{"de_DE", CFValue(std::string("X"))}})),
        Connection(CFValue(double{0x10AC}), product, Names())},
       false, "Bildschirm"},
      {"vendor of the wrong type", 0x10AC,
       {Connection(CFValue(std::string("4268")), product, Names())}, false,
       ""},
      {"names of the wrong type", 0x10AC,
       {Connection(vendor, product, CFValue(std::string("Monitor")))}, false,
       ""},
      {"no name is a string", 0x10AC,
       {Connection(vendor, product,
                   CFValue(CFDictionary{{"de_DE", CFValue(int64_t{1})}}))},
       false, ""},
  };
  for (const auto& c : kCases) {
    // From 10.15 the label is the screen's own localized name, so the lookup is exercised on an
    // older system.
    mac::test::ScopedOSVersion os("10.14.6");
    mac::SetDisplayVendorAndModelForTesting(kExternal, c.display_vendor,
                                            0xA0C4);
    mac::SetDisplayConnectionsForTesting(c.connections, c.fail);
    NSScreen screen({.display_id = kExternal});
    EXPECT_EQ(display::BuildDisplayForScreen(screen).label, c.label) << c.name;
    // Every IOKit object taken during the lookup has to be released, on the failing paths as well
    // as the successful one.
    EXPECT_EQ(mac::UnreleasedIOObjectCountForTesting(), 0u) << c.name;
  }
  mac::SetDisplayConnectionsForTesting({});
}

TEST(DisplayLabelTest, FirstStringEntryBeatsNoMatch) {
  mac::test::ScopedICUDefaultLocale locale("ja_JP");
  mac::test::ScopedOSVersion os("10.14.6");
  mac::SetDisplayVendorAndModelForTesting(kExternal, 5, 6);
  // The connection matches here, as 5 and 6 are the seeded vendor and model. The de_DE name is
  // expected although en_US is written first in Names(), so the order of writing does not decide.
  mac::SetDisplayConnectionsForTesting(
      {Connection(CFValue(int64_t{5}), CFValue(int64_t{6}), Names())});
  // No locale shares a first letter with ja_JP: the first string entry in
  // the dictionary's order stays.
  EXPECT_EQ(display::BuildDisplayForScreen(NSScreen({.display_id = kExternal}))
                .label,
            "Bildschirm");
  mac::SetDisplayConnectionsForTesting({});
}

TEST(DisplayTest, HeadroomRefreshRateAndName) {
  const NSScreen screen({.display_id = kExternal,
                         .maximum_edr = 2.0,
                         .maximum_potential_edr = 4.0,
                         .localized_name = "Studio",
                         .minimum_refresh_interval = 1.0 / 120,
                         .maximum_frames_per_second = 120});
  // Below 10.15 the potential headroom of 4.0 is ignored and 1.0 reported, and is_hdr is false
  // with it. The refresh rate follows the screen from 12.0 and is 60 before that.
  const struct {
    const char* version;
    float headroom;
    bool hdr;
    float refresh_rate;
    const char* label;
  } kCases[] = {
      {"10.14.6", 1.0f, false, 60.0f, ""},
      {"10.15.0", 4.0f, true, 60.0f, "Studio"},
      {"11.3", 4.0f, true, 60.0f, "Studio"},
      {"12.0", 4.0f, true, 120.0f, "Studio"},
  };
  // An unknown vendor keeps the IOKit lookup from supplying a name, so the 10.14.6 case expects no
  // label.
  mac::SetDisplayVendorAndModelForTesting(kExternal, 0xFFFFFFFF, 0);
  for (const auto& c : kCases) {
    mac::test::ScopedOSVersion os(c.version);
    display::Display d = display::BuildDisplayForScreen(screen);
    EXPECT_EQ(d.hdr_max_luminance_relative, c.headroom) << c.version;
    EXPECT_EQ(d.current_edr, 2.0f) << c.version;
    EXPECT_EQ(d.is_hdr, c.hdr) << c.version;
    EXPECT_FLOAT_EQ(d.refresh_rate, c.refresh_rate) << c.version;
    EXPECT_EQ(d.label, c.label) << c.version;
  }
  mac::test::ScopedOSVersion os("12.0");
  // A minimum interval of 0 cannot be inverted into a rate, so the maximum frames per second, 75,
  // is used.
  EXPECT_EQ(display::BuildDisplayForScreen(
                NSScreen({.minimum_refresh_interval = 0,
                          .maximum_frames_per_second = 75}))
                .refresh_rate,
            75.0f);
}

TEST(IOSurfaceTest, NamedSpacesFromBigSur) {
  using CS = gfx::ColorSpace;
  const CS pq{CS::Primaries::kBT2020, CS::Transfer::kPQ,
              CS::Matrix::kBT2020_NCL};
  const CS hlg{CS::Primaries::kBT2020, CS::Transfer::kHLG,
               CS::Matrix::kBT2020_NCL};
  const CS srgb{};
  // On 11.0 PQ and HLG are stored by name. On 10.15.7 PQ is stored as profile data for the RGBAh
  // format, but with format 0 nothing is stored and the call returns false. sRGB is expected as
  // profile data even on 11.0.
  const struct {
    const char* version;
    CS space;
    uint32_t pixel_format;
    bool set;
    const char* value;  // prefix of the stored value
  } kCases[] = {
      {"11.0", pq, gfx::kPixelFormatRGBAh, true, "kCGColorSpaceITUR_2100_PQ"},
      {"11.0", hlg, 0, true, "kCGColorSpaceITUR_2100_HLG"},
      {"10.15.7", pq, gfx::kPixelFormatRGBAh, true, "icc:"},
      {"10.15.7", pq, 0, false, ""},
      {"11.0", srgb, gfx::kPixelFormatBGRA, true, "icc:"},
  };
  for (const auto& c : kCases) {
    mac::test::ScopedOSVersion os(c.version);
    IOSurface surface{.pixel_format = c.pixel_format};
    EXPECT_EQ(gfx::IOSurfaceSetColorSpace(&surface, c.space), c.set)
        << c.version;
    if (c.set) {
      const std::string* value =
          surface.values.at(kIOSurfaceColorSpace).AsString();
      ASSERT_TRUE(value);
      EXPECT_TRUE(value->starts_with(c.value)) << c.version << " " << *value;
    } else {
      EXPECT_TRUE(surface.values.empty());
    }
  }
}

// Follows the reference counts. CFObject::Create starts an object at one, held by the buffer;
// reading the attachments adds one, making 2; releasing them brings it back to 1. Both versions
// must agree, so a caller can release without knowing which system it runs on.
TEST(ColorAttachmentsTest, OneOwnedReferenceOnEverySystem) {
  for (const char* version : {"11.3", "12.0"}) {
    mac::test::ScopedOSVersion os(version);
    CVBuffer buffer;
    buffer.attachments[kCVImageBufferColorPrimariesKey] =
        CFObject::Create("ITU_R_709_2");
    buffer.attachments[kCVImageBufferYCbCrMatrixKey] =
        CFObject::Create("ITU_R_709_2");
    media::ColorAttachments a = media::ReadColorAttachments(buffer);
    EXPECT_EQ(a.primaries->retain_count(), 2) << version;
    EXPECT_EQ(a.ycbcr_matrix->retain_count(), 2) << version;
    // Attachments the buffer lacks come back as null, and ReleaseColorAttachments below has to
    // accept them.
    EXPECT_EQ(a.transfer_function, nullptr);
    EXPECT_EQ(a.gamma_level, nullptr);
    // In the platform's order.
    std::vector<std::string> calls = mac::RecordedCalls();
    // Four calls are expected even though two attachments are set: absent keys are queried too.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_TRUE(calls[0].ends_with("(CVImageBufferColorPrimaries)"));
    EXPECT_TRUE(calls[3].ends_with("(CVImageBufferYCbCrMatrix)"));
    media::ReleaseColorAttachments(a);
    EXPECT_EQ(buffer.attachments[kCVImageBufferColorPrimariesKey]->retain_count(),
              1);
  }
}

TEST(CaptureDevicesTest, ListsAndExceptions) {
  for (const char* version : {"10.14.6", "10.15.0"}) {
    mac::test::ScopedOSVersion os(version);
    mac::SetVideoCaptureDevicesForTesting({"FaceTime HD"});
    EXPECT_EQ(media::GetVideoCaptureDevices(),
              std::vector<AVCaptureDevice>{{"FaceTime HD"}})
        << version;
    // The class call returns nil here. The list is then empty on 10.14.6 but not on 10.15.0, which
    // shows the newer path does not depend on that call.
    mac::SetVideoCaptureDevicesForTesting({"FaceTime HD"},
                                          /*nil_from_class_call=*/true);
    EXPECT_EQ(media::GetVideoCaptureDevices().empty(),
              std::string(version) == "10.14.6");
    base::debug::ClearCrashKeysForTesting();
    mac::SetCaptureEnumerationExceptionForTesting(
        NSException{"NSGenericException", "busy"});
    // The exception must not escape: the caller sees an empty list, and the exception's name and
    // reason go to the crash keys.
    EXPECT_TRUE(media::GetVideoCaptureDevices().empty()) << version;
    EXPECT_EQ(base::debug::GetCrashKeyValueForTesting(
                  media::kCaptureExceptionNameKey),
              "NSGenericException");
    EXPECT_EQ(base::debug::GetCrashKeyValueForTesting(
                  media::kCaptureExceptionReasonKey),
              "busy");
    // Left in place, the exception would empty the first list expected for the next version.
    mac::SetCaptureEnumerationExceptionForTesting(std::nullopt);
    mac::SetVideoCaptureDevicesForTesting({});

    AVCaptureSession session;
    media::AddStillPhotoOutput(&session);
    EXPECT_EQ(session.outputs,
              std::vector<std::string>{std::string(version) == "10.14.6"
                                           ? "AVCaptureStillImageOutput"
                                           : "AVCapturePhotoOutput"});
  }
}

TEST(ScreenCaptureTest, WindowListOn1015) {
  // One more than this process's ID, so the window cannot count as its own.
  const int other = getpid() + 1;
  const int normal = CGWindowLevelForKey(4);
  const int dock = CGWindowLevelForKey(7);
  // The first two cases pass. The later ones with a window break a single condition: the name,
  // owner or level is absent, the owner is this process, or the level is neither normal nor dock.
  // With no windows there is no evidence, and the answer is no.
  const struct {
    const char* name;
    std::vector<CGWindowInfo> windows;
    bool allowed;
  } kCases[] = {
      {"another app's named normal window", {{other, "Doc", normal}}, true},
      {"the Dock's named window", {{other, "Dock", dock}}, true},
      {"no name", {{other, std::nullopt, normal}}, false},
      {"own window", {{getpid(), "Mine", normal}}, false},
      {"no owner", {{std::nullopt, "Doc", normal}}, false},
      {"other level", {{other, "Menu", 25}}, false},
      {"no layer", {{other, "Doc", std::nullopt}}, false},
      {"no windows", {}, false},
  };
  for (const auto& c : kCases) {
    mac::test::ScopedOSVersion os("10.15.7");
    mac::SetWindowListForTesting(c.windows);
    EXPECT_EQ(ui::IsScreenCaptureAllowed(), c.allowed) << c.name;
  }
  mac::SetWindowListForTesting({});
}

TEST(ScreenCaptureTest, PromptAndWarmUp) {
  // On 10.14.6 the answer is yes with nothing called, even though the system setting says no. On
  // 10.15.7 the prompt comes from creating a display stream, on 11.0 from the request call; in
  // both the answer follows the system setting.
  const struct {
    const char* version;
    bool system_allows;
    bool answer;
    const char* call;  // null: none
    bool warmed;
  } kCases[] = {
      {"10.14.6", false, true, nullptr, false},
      {"10.15.7", true, true, "CGDisplayStreamCreate", true},
      {"10.15.7", false, false, "CGDisplayStreamCreate", true},
      {"11.0", false, false, "CGRequestScreenCaptureAccess", true},
  };
  for (const auto& c : kCases) {
    mac::test::ScopedOSVersion os(c.version);
    mac::SetScreenCaptureAllowedForTesting(c.system_allows);
    if (std::string(c.version) == "10.14.6") {
      EXPECT_TRUE(ui::IsScreenCaptureAllowed());
    }
    EXPECT_EQ(ui::TryPromptUserForScreenCapture(), c.answer) << c.version;
    if (c.call) {
      EXPECT_EQ(mac::CountRecordedCalls(c.call), 1u) << c.version;
    } else {
      EXPECT_TRUE(mac::RecordedCalls().empty()) << c.version;
    }
    // The flag is read right after the call, so the callback has to run before WarmScreenCapture
    // returns. It is expected even where access is denied, but not on 10.14.6.
    bool warmed = false;
    ui::WarmScreenCapture([&] { warmed = true; });
    EXPECT_EQ(warmed, c.warmed) << c.version;
  }
  mac::SetScreenCaptureAllowedForTesting(true);
  mac::test::ScopedOSVersion os("10.15.0");
  // The new version scope is expected to begin with an empty call log, so the last entry read
  // below belongs to the prompt.
  EXPECT_EQ(mac::RecordedCalls(), std::vector<std::string>{});
  ui::TryPromptUserForScreenCapture();
  EXPECT_EQ(mac::RecordedCalls().back(),
            "CGDisplayStreamCreate(1,1x1,1111970369)");
}

TEST(EyeDropperAndAudioTest, ByVersion) {
  for (const char* version : {"10.14.6", "10.15.0"}) {
    mac::test::ScopedOSVersion os(version);
    const bool newer = std::string(version) == "10.15.0";
    EXPECT_EQ(content::OpenEyeDropper([](std::optional<uint32_t>) {}),
              newer ? content::EyeDropperKind::kColorSampler
                    : content::EyeDropperKind::kViewsEyeDropper);
    // One decoder configuration is expected on 10.15.0; on 10.14.6 the list is empty.
    EXPECT_EQ(media::GetPlatformAudioDecoderConfigs().size(), newer ? 1u : 0u);
  }
}

}  // namespace
