// The GPU configuration's decisions on older systems, across the files that
// take them.

#include <gtest/gtest.h>

#include "base/command_line.h"
#include "base/test/metrics/histogram_tester.h"
#include "base/test/scoped_environment_variable_override.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/scoped_log_capture.h"
#include "mac/metal/mtl_device.h"
#include "mac/os_version.h"
#include "mac/test/scoped_os_version.h"
#include "platform/mac/chrome/browser/chrome_browser_field_trials.h"
#include "platform/mac/content/browser/gpu/compositor_util.h"
#include "platform/mac/content/browser/gpu/gpu_data_manager_impl_private.h"
#include "platform/mac/gpu/command_buffer/service/service_utils.h"
#include "platform/mac/gpu/config/gpu_finch_features.h"
#include "platform/mac/gpu/config/gpu_info_collector.h"
#include "platform/mac/ui/accelerated_widget_mac/ca_renderer_layer_tree.h"
#include "platform/mac/ui/gl/init/gl_factory.h"

namespace {

using gpu::GpuMode;

// Builds a command line without a program name. Each entry is split at its first '=':
// "use-angle=gl" becomes the switch "use-angle" with the value "gl", while "disable-gpu" has no
// '=' and is added without a value.
base::CommandLine CommandLineWith(std::vector<std::string> switches) {
  base::CommandLine command_line(base::CommandLine::NO_PROGRAM);
  for (const std::string& s : switches) {
    size_t eq = s.find('=');
    if (eq == std::string::npos) {
      command_line.AppendSwitch(s);
    } else {
      command_line.AppendSwitchASCII(s.substr(0, eq), s.substr(eq + 1));
    }
  }
  return command_line;
}

// Counts the entries that are warnings and also carry exactly the Graphite text, so unrelated log
// output cannot disturb the expected numbers. The bool adds 0 or 1 to the sum.
size_t WarningCount(const base::test::ScopedLogCapture& log) {
  size_t n = 0;
  for (const auto& entry : log.entries()) {
    n += entry.severity == logging::LOGGING_WARNING &&
         entry.message == features::kGraphiteIgnoredWarning;
  }
  return n;
}

// Pins the order of the checks in IsSkiaGraphiteEnabled(). With both switches on 10.15.7 the
// disable switch returns before the version test, so there are 0 warnings; the enable switch alone
// reaches that test and logs 1.
TEST(GpuConfigurationTest, GraphiteSwitchCheck) {
  struct {
    const char* version;
    std::vector<std::string> switches;
    bool enabled;
    size_t warnings;
  } cases[] = {
      {"10.15.7", {"enable-skia-graphite"}, false, 1},
      {"10.15.7", {"disable-skia-graphite", "enable-skia-graphite"}, false, 0},
      {"10.15.7", {}, false, 0},
      {"11.0", {}, true, 0},
      {"11.0", {"enable-skia-graphite"}, true, 0},
      {"13.0", {"disable-skia-graphite", "enable-skia-graphite"}, false, 0},
  };
  for (const auto& c : cases) {
    mac::test::ScopedOSVersion os(c.version);
    // The capture is created anew for each case, so a warning from the first row is not counted in
    // the second.
    base::test::ScopedLogCapture log;
    base::CommandLine command_line = CommandLineWith(c.switches);
    EXPECT_EQ(features::IsSkiaGraphiteEnabled(&command_line), c.enabled)
        << c.version << " " << command_line.GetCommandLineString();
    EXPECT_EQ(WarningCount(log), c.warnings) << c.version;
  }
}

TEST(GpuConfigurationTest, GraphiteOffByFeatureOnNewerSystems) {
  mac::test::ScopedOSVersion os("12.0");
  base::test::ScopedFeatureList features;
  // The local named `features` does not hide the namespace: a name before "::" is looked up only
  // among namespaces, types and templates.
  features.InitAndDisableFeature(features::kSkiaGraphite);
  base::CommandLine command_line = CommandLineWith({});
  // No switch is given on 12.0, so both switch checks and the version test fall through and the
  // disabled feature alone decides.
  EXPECT_FALSE(features::IsSkiaGraphiteEnabled(&command_line));
}

TEST(GpuConfigurationTest, GpuModeFallbackList) {
  struct {
    const char* version;
    std::vector<std::string> switches;
    bool late_check;
    std::vector<GpuMode> planned;
  } cases[] = {
      {"10.15.7",
       {"enable-skia-graphite"},
       false,
       {GpuMode::kDisplayCompositor, GpuMode::kSwiftShader,
        GpuMode::kHardwareGL}},
      {"10.14.6",
       {},
       true,
       {GpuMode::kDisplayCompositor, GpuMode::kSwiftShader,
        GpuMode::kHardwareGL}},
      {"11.0",
       {},
       false,
       {GpuMode::kDisplayCompositor, GpuMode::kSwiftShader,
        GpuMode::kHardwareGraphite}},
      {"11.0",
       {"disable-skia-graphite"},
       true,
       {GpuMode::kDisplayCompositor, GpuMode::kSwiftShader}},
      {"10.14.6",
       {"disable-gpu"},
       false,
       {GpuMode::kDisplayCompositor, GpuMode::kSwiftShader}},
  };
  for (const auto& c : cases) {
    mac::test::ScopedOSVersion os(c.version);
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(features::kLateGraphiteFeatureCheck,
                                  c.late_check);
    base::CommandLine command_line = CommandLineWith(c.switches);
    content::GpuDataManagerImplPrivate manager(command_line, true, true);
    EXPECT_EQ(manager.planned_modes(), c.planned) << c.version;
    // The list is ordered from last resort to first choice: the mode in use at the start is the
    // one at the back, for example kHardwareGL on 10.15.7 and kSwiftShader with "disable-gpu".
    EXPECT_EQ(manager.GetGpuMode(), c.planned.back()) << c.version;
  }
}

// Checks the parsed preferences and the reported feature status against the same system version.
// On 11.0 with the WebGPU feature off, "enable-unsafe-webgpu" still turns WebGPU on, because
// either source is enough. On 10.14.6 the same switch changes nothing.
TEST(GpuConfigurationTest, GpuPreferencesAndWebGpuStatus) {
  struct {
    const char* version;
    std::vector<std::string> switches;
    bool webgpu_feature;
    bool webgpu;
    gpu::GrContextType context;
  } cases[] = {
      {"10.14.6", {}, true, false, gpu::GrContextType::kGL},
      {"10.14.6", {"enable-unsafe-webgpu", "enable-skia-graphite"}, true, false,
       gpu::GrContextType::kGL},
      {"10.15.7", {"enable-skia-graphite"}, true, false, gpu::GrContextType::kGL},
      {"11.0", {}, true, true, gpu::GrContextType::kGraphiteDawn},
      {"11.0", {"enable-unsafe-webgpu"}, false, true,
       gpu::GrContextType::kGraphiteDawn},
      {"12.0", {"disable-skia-graphite"}, false, false,
       gpu::GrContextType::kGL},
  };
  for (const auto& c : cases) {
    mac::test::ScopedOSVersion os(c.version);
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(features::kWebGPUService, c.webgpu_feature);
    base::CommandLine command_line = CommandLineWith(c.switches);
    gpu::GpuPreferences prefs = gpu::ParseGpuPreferences(&command_line);
    EXPECT_EQ(prefs.enable_webgpu, c.webgpu) << c.version;
    EXPECT_EQ(prefs.gr_context_type, c.context) << c.version;

    // Both entries go in as enabled, so a disabled status can only come from GetFeatureStatus()
    // itself. The Graphite entry must pass through unchanged on every version, even where the
    // preferences choose GL.
    std::vector<content::GpuFeatureInfo> status = content::GetFeatureStatus(
        {{"skia_graphite", content::kGpuFeatureStatusEnabled, ""},
         {"webgpu", content::kGpuFeatureStatusEnabled, ""}});
    // A prefix test is enough to mean "below 11" here, as the versions in the table are either
    // 10.x or 11 and later.
    bool older = std::string_view(c.version).starts_with("10.");
    EXPECT_EQ(status[0].status, content::kGpuFeatureStatusEnabled);
    EXPECT_EQ(status[1].status, older ? content::kGpuFeatureStatusDisabled
                                      : content::kGpuFeatureStatusEnabled)
        << c.version;
    EXPECT_EQ(status[1].disabled_description,
              older ? content::kWebGpuDisabledDescription : "")
        << c.version;
  }
}

// Checks that three answers about ANGLE's OpenGL agree for each version: the allowed
// implementations, whether "use-angle=gl" is accepted, and the displays to try. OpenGL is present
// in all three on 10.14.6 and in none from 11.0.
TEST(GpuConfigurationTest, AllowedGlImplementations) {
  using gl::ANGLEImplementation;
  using gl::DisplayType;
  struct {
    const char* version;
    std::vector<ANGLEImplementation> allowed;
    bool angle_gl_accepted;
    std::vector<DisplayType> displays;
  } cases[] = {
      {"10.14.6",
       {ANGLEImplementation::kMetal, ANGLEImplementation::kOpenGL,
        ANGLEImplementation::kSwiftShader},
       true,
       {DisplayType::kAngleMetal, DisplayType::kAngleOpenGL,
        DisplayType::kAngleOpenGLES, DisplayType::kAngleSwiftShader}},
      {"11.0",
       {ANGLEImplementation::kMetal, ANGLEImplementation::kSwiftShader},
       false,
       {DisplayType::kAngleMetal, DisplayType::kAngleSwiftShader}},
      {"12.0",
       {ANGLEImplementation::kMetal, ANGLEImplementation::kSwiftShader},
       false,
       {DisplayType::kAngleMetal, DisplayType::kAngleSwiftShader}},
  };
  for (const auto& c : cases) {
    mac::test::ScopedOSVersion os(c.version);
    EXPECT_EQ(gl::GetAllowedGLImplementations(), c.allowed) << c.version;
    // An implementation that is not allowed makes the initialization return false instead of
    // falling back to another one. The Metal call after it shows that a second initialization with
    // an allowed value succeeds.
    EXPECT_EQ(gl::init::InitializeStaticGLBindingsOneOff(
                  CommandLineWith({"use-angle=gl"})),
              c.angle_gl_accepted)
        << c.version;
    EXPECT_TRUE(gl::init::InitializeStaticGLBindingsOneOff(
        CommandLineWith({"use-angle=metal"})));
    // One allowed OpenGL implementation yields two displays, OpenGL and OpenGL ES, so the 10.14.6
    // row has three implementations but four displays. The order matters, since the vectors are
    // compared element by element.
    EXPECT_EQ(gl::GetEGLInitDisplays(true), c.displays) << c.version;
    // Without ANGLE's OpenGL platform, OpenGL displays are never tried.
    EXPECT_EQ(gl::GetEGLInitDisplays(false),
              (std::vector<DisplayType>{DisplayType::kAngleMetal,
                                        DisplayType::kAngleSwiftShader}));
  }
}

// The two decisions change at different versions, which the middle row shows: 10.15.0 already has
// the HDR copier but still collects no Dawn information.
TEST(GpuConfigurationTest, DawnInfoAndHdrCopier) {
  struct {
    const char* version;
    bool dawn_collected;
    bool hdr_copier;
  } cases[] = {
      {"10.14.6", false, false},
      {"10.15.0", false, true},
      {"11.0", true, true},
  };
  for (const auto& c : cases) {
    mac::test::ScopedOSVersion os(c.version);
    std::vector<std::string> dawn;
    // The lambda takes the place of the platform's collector and adds one entry, so the list's
    // size tells whether it was run: 1 on 11.0, 0 on the two older versions.
    gpu::gpu_info_collector::CollectDawnInfo(
        [](std::vector<std::string>* list) { list->push_back("Dawn"); },
        &dawn);
    EXPECT_EQ(dawn.size(), c.dawn_collected ? 1u : 0u) << c.version;
    EXPECT_EQ(ui::ChooseContentLayerKind(true, true),
              c.hdr_copier ? ui::ContentLayerKind::kHDRCopier
                           : ui::ContentLayerKind::kVideo)
        << c.version;
    // With both arguments false the layer kind is plain on each version, so the version matters
    // only for the HDR case above.
    EXPECT_EQ(ui::ChooseContentLayerKind(false, false),
              ui::ContentLayerKind::kPlain);
  }
}

// Checks that the version picks the query, while the recorded result stays the same with either
// one.
TEST(GpuConfigurationTest, MetalFamilyIsAskedTheWayTheSystemCan) {
  // Device "A" claims the family in both forms, so it counts as kMac2 whichever query is used. "B"
  // claims neither and becomes the kUnknown sample, which makes 1 kMac2 out of 2 in total.
  mac::SetMetalDevicesForTesting(
      {MTLDevice::Create({.name = "A",
                          .families = {MTLGPUFamilyMac2},
                          .feature_sets = {MTLFeatureSet_macOS_GPUFamily2_v1}}),
       MTLDevice::Create({.name = "B"})});
  for (const char* version : {"10.14.6", "10.15.0", "13.0"}) {
    mac::test::ScopedOSVersion os(version);
    base::HistogramTester histograms;
    gpu::gpu_info_collector::CollectGraphicsInfo();
    histograms.ExpectBucketCount(gpu::kMetalFamilyMacHistogram,
                                 gpu::MetalFamilyMac::kMac2, 1);
    histograms.ExpectTotalCount(gpu::kMetalFamilyMacHistogram, 2);
    bool newer = std::string_view(version) != "10.14.6";
    // Two devices give two calls of one query and none of the other. The counts are expected per
    // version, not summed: 10.15.0 and 13.0 both expect 2.
    EXPECT_EQ(mac::CountRecordedCalls("supportsFamily"), newer ? 2u : 0u)
        << version;
    EXPECT_EQ(mac::CountRecordedCalls("supportsFeatureSet"), newer ? 0u : 2u)
        << version;
  }
  // The device list outlives the test body, so it is emptied here to keep "A" and "B" out of later
  // tests.
  mac::SetMetalDevicesForTesting({});
}

// Checks the cache's default by version and the ways to override it. Below 11 it is off unless the
// variable is set or the feature is enabled by the command line. The variable's presence counts,
// not its value: "" and "0" both turn the cache on. The lower-case spelling of the name works as
// well.
TEST(GpuConfigurationTest, PersistentCacheOverride) {
  struct {
    const char* version;
    const char* variable_name;
    std::optional<std::string> variable;
    const char* command_line_enable;
    bool enabled;
  } cases[] = {
      {"10.14.6", kGpuPersistentCacheVariable, std::nullopt, "", false},
      {"10.14.6", kGpuPersistentCacheVariable, "", "", true},
      {"10.14.6", kGpuPersistentCacheVariable, "0", "", true},
      {"10.14.6", "tessal_gpu_persistent_cache", "1", "", true},
      {"10.14.6", kGpuPersistentCacheVariable, std::nullopt,
       "GpuPersistentCache", true},
      {"10.15.7", kGpuPersistentCacheVariable, std::nullopt, "", false},
      {"11.0", kGpuPersistentCacheVariable, std::nullopt, "", true},
  };
  for (const auto& c : cases) {
    mac::test::ScopedOSVersion os(c.version);
    base::ScopedEnvironmentVariableOverride var(c.variable_name, c.variable);
    // The list is built by hand because the overrides must be registered in startup order, and
    // before the list becomes the global instance: command line first, then the trial, then the
    // browser's own overrides.
    auto feature_list = std::make_unique<base::FeatureList>();
    feature_list->InitFromCommandLine(c.command_line_enable, "");
    // A field trial's association that only asks for the default.
    feature_list->RegisterOverride("GpuPersistentCache",
                                   base::FeatureList::OVERRIDE_USE_DEFAULT, {},
                                   "Trial", "Default");
    ChromeBrowserFieldTrials().RegisterFeatureOverrides(feature_list.get());
    base::test::ScopedFeatureList scoped;
    scoped.InitWithEmptyFeatureAndFieldTrialLists();
    // The list that `scoped` installed is taken out and kept, which frees the global slot for the
    // list under test.
    std::unique_ptr<base::FeatureList> saved =
        base::FeatureList::ClearInstanceForTesting();
    base::FeatureList::SetInstance(std::move(feature_list));
    EXPECT_EQ(base::FeatureList::IsEnabled(features::kGpuPersistentCache),
              c.enabled)
        << c.version << " " << c.variable_name << "="
        << c.variable.value_or("<unset>") << " enable=" << c.command_line_enable;
    // The tested list is removed before the saved one is put back, so that `scoped` finds its own
    // list in place when it is destroyed at the end of the iteration.
    base::FeatureList::ClearInstanceForTesting();
    base::FeatureList::RestoreInstanceForTesting(std::move(saved));
  }
}

}  // namespace
