// Every guarded operation of the GPU, media, thread, gamepad and file-length
// changes, over the system versions that matter: each row must take the
// platform's path exactly from its bound on, with and without the system's
// availability check, and no row may touch a newer symbol below its bound
// (the stand-in's newer-symbol check fails the test if one does).

#include <fcntl.h>
#include <stdio.h>

#include <functional>
#include <string>
#include <unordered_set>

#include <gtest/gtest.h>

#include "base/command_line.h"
#include "base/test/scoped_environment_variable_override.h"
#include "base/test/scoped_feature_list.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "mac/app_kit/ns_appearance.h"
#include "mac/app_kit/ns_menu.h"
#include "mac/app_kit/ns_window.h"
#include "mac/app_kit/ns_workspace.h"
#include "mac/core_graphics/cg_display.h"
#include "mac/core_graphics/cg_event.h"
#include "mac/core_graphics/cg_window.h"
#include "mac/foundation/ns_bundle.h"
#include "mac/safari_services/sf_universal_link.h"
#include "mac/iokit/hid_device_source.h"
#include "mac/metal/mtl_device.h"
#include "mac/os_version.h"
#include "mac/test/scoped_os_version.h"
#include "mac/video_toolbox/video_toolbox.h"
#include "mojo/public/cpp/system/functions.h"
#include "platform/mac/base/mac/launch_application.h"
#include "platform/mac/base/mac/mac_util.h"
#include "platform/mac/base/process/launch.h"
#include "platform/mac/base/threading/platform_thread_apple.h"
#include "platform/mac/chrome/browser/apps/link_capturing/web_apps_intent_picker_delegate.h"
#include "platform/mac/chrome/browser/chrome_browser_field_trials.h"
#include "platform/mac/chrome/browser/icon_loader_mac.h"
#include "platform/mac/chrome/browser/renderer_context_menu/pelva_render_view_context_menu.h"
#include "platform/mac/chrome/browser/ui/cocoa/main_menu_builder.h"
#include "platform/mac/components/remote_cocoa/app_shim/immersive_mode_controller_cocoa.h"
#include "platform/mac/ui/accessibility/platform/ax_platform_node_cocoa.h"
#include "platform/mac/ui/color/mac/native_color_mixers_mac.h"
#include "platform/mac/ui/views/controls/menu/menu_controller_cocoa_delegate_impl.h"
#include "platform/mac/components/remote_cocoa/app_shim/select_file_dialog_bridge.h"
#include "platform/mac/content/app_shim_remote_cocoa/web_drag_source_mac.h"
#include "platform/mac/content/browser/web_contents/web_drag_dest_mac.h"
#include "platform/mac/net/base/platform_mime_util_mac.h"
#include "platform/mac/ui/base/clipboard/clipboard_mac.h"
#include "platform/mac/ui/base/clipboard/clipboard_util_mac.h"
#include "platform/mac/ui/base/cocoa/text_services_view.h"
#include "platform/mac/chrome/browser/platform_util_mac.h"
#include "platform/mac/chrome/browser/shell_integration_mac.h"
#include "platform/mac/chrome/browser/shortcuts/shortcut_creator_mac.h"
#include "platform/mac/chrome/browser/web_applications/os_integration/mac/web_app_shortcut_mac.h"
#include "platform/mac/chrome/browser/enterprise/connectors/device_trust/key_management/core/mac/secure_enclave_helper.h"
#include "platform/mac/chrome/browser/local_discovery/service_discovery_client_mac.h"
#include "platform/mac/chrome/browser/notifications/alert_un_notification_center_delegate.h"
#include "platform/mac/components/input/web_input_event_builders_mac.h"
#include "platform/mac/content/browser/file_utilities_host_impl.h"
#include "platform/mac/device/bluetooth/bluetooth_adapter_mac.h"
#include "platform/mac/device/gamepad/game_controller_data_fetcher_mac.h"
#include "platform/mac/device/gamepad/gamepad_platform_data_fetcher.h"
#include "platform/mac/media/midi/midi_manager_mac.h"
#include "platform/mac/services/device/geolocation/system_geolocation_source_apple.h"
#include "platform/mac/ui/base/accelerators/media_keys_listener_mac.h"
#include "platform/mac/content/browser/renderer_host/eye_dropper_choice.h"
#include "platform/mac/media/base/mac/color_space_util_mac.h"
#include "platform/mac/media/base/mac/platform_audio_decoder_configs.h"
#include "platform/mac/media/base/mac/video_capture_device_avfoundation_helpers.h"
#include "platform/mac/ui/base/cocoa/permissions_utils.h"
#include "platform/mac/ui/display/mac/screen_mac.h"
#include "platform/mac/ui/gfx/mac/io_surface.h"
#include "platform/mac/content/browser/gpu/compositor_util.h"
#include "platform/mac/content/browser/gpu/gpu_data_manager_impl_private.h"
#include "platform/mac/device/gamepad/gamepad_platform_data_fetcher_mac.h"
#include "platform/mac/gpu/command_buffer/service/service_utils.h"
#include "platform/mac/gpu/config/gpu_finch_features.h"
#include "platform/mac/gpu/config/gpu_info_collector.h"
#include "platform/mac/media/gpu/mac/vt_video_decode_accelerator_mac.h"
#include "platform/mac/media/gpu/mac/vt_video_encode_accelerator_mac.h"
#include "platform/mac/third_party/angle/src/libANGLE/renderer/metal/display_mtl.h"
#include "platform/mac/third_party/angle/src/libANGLE/renderer/metal/shader_mtl.h"
#include "platform/mac/third_party/blink/renderer/modules/file_system_access/file_system_access_regular_file_delegate.h"
#include "platform/mac/ui/accelerated_widget_mac/ca_renderer_layer_tree.h"
#include "platform/mac/ui/gl/init/gl_factory.h"

namespace {

// NO_PROGRAM leaves the program name out, so the result holds just the listed switches, each
// without a value. An empty list gives the default configuration, which several rows need so that
// the version alone decides.
base::CommandLine Switches(std::initializer_list<const char*> switches) {
  base::CommandLine command_line(base::CommandLine::NO_PROGRAM);
  for (const char* s : switches) {
    command_line.AppendSwitch(s);
  }
  return command_line;
}

// Compares with == from the front, so the list needs no order; an empty list gives false.
bool Contains(const auto& list, const auto& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Each row answers whether the platform's path ran.
struct Row {
  // Printed when a row fails, so it should tell the rows apart.
  const char* operation;
  // The first version on which the row must answer true, as major * 10000 + minor * 100 + patch:
  // 10.15.1 is 101501 and 11.3 is 110300.
  int32_t bound;
  // Runs on versions below the bound too, where it must return false rather than fail, so it has
  // to be callable on the oldest version in kVersions.
  std::function<bool()> took_platform_path;
};

// Does the host's work inside the test. The length is set before the move, because the file object
// is empty afterwards, and the file goes back through out_file since the caller gave up its own.
// The return value is true even when the resize fails; that outcome goes to out_success. It keeps
// no count: the row that uses it looks at the broker's binds.
class CountingHost : public blink::mojom::FileUtilitiesHost {
 public:
  bool SetLength(base::File file,
                 int64_t length,
                 base::File* out_file,
                 bool* out_success) override {
    *out_success = file.SetLength(length);
    *out_file = std::move(file);
    return true;
  }
};

// Runs `body` as the browser inside its application bundle.
bool InBundle(const std::function<bool()>& body) {
  // The bundle is process-wide state, so it is cleared again before the next row. The body has to
  // finish its checks inside the call, because the bundle is gone once InBundle returns.
  mac::SetMainBundleForTesting("/Applications/Tessal.app", "org.tessal.Tessal");
  bool result = body();
  mac::SetMainBundleForTesting(std::nullopt, std::nullopt);
  return result;
}

// Launches `true` with `options` and waits for it.
void LaunchTrue(const base::LaunchOptions& options) {
  // The child is waited for, so it cannot outlive the row or a temporary directory the row made
  // for it. Its exit code is not wanted, hence the null pointer.
  base::Process child = base::LaunchProcess({"true"}, options);
  EXPECT_TRUE(child.IsValid());
  child.WaitForExit(nullptr);
}

// A read-only view with a selection: it has text to send to a service but takes none back. The
// services row therefore asks with a send type and no return type.
class SelectionView : public ui::TextServicesView {
 protected:
  std::string SelectedText() const override { return "text"; }
  bool IsEditable() const override { return false; }
  void InsertText(const std::string&) override {}
};

// One item, so that the row using it can expect exactly one lookup. That row checks the recorded
// call and not the returned titles.
NSPasteboard FilePasteboard() {
  NSPasteboard pasteboard;
  pasteboard.addItem({{NSPasteboardTypeFileURL, "file:///nowhere/a.webloc"}});
  return pasteboard;
}

// The lambdas run inside the test, after the fake version is in place. Rows answer in one of three
// ways: by a result that differs between the paths, by a count of the newer call, or by the
// absence of the older call. With an absence check, the answer below the bound is false only
// because the older call really was recorded, so a row that reached neither path would fail there.
const Row kRows[] = {
    // Metal device choice.
    {"DisplayMtl device choice", 101500,
     [] {
       // SetUp and TearDown call CGMainDisplayID too, so this count relies on the fresh record
       // each row starts with. Zero calls means the device was not chosen through the main
       // display.
       rx::DisplayMtl display;
       display.initialize({});
       return mac::CountRecordedCalls("CGMainDisplayID") == 0;
     }},
    // Shader diagnostics and options.
    {"Metal translator options", 101500,
     [] {
       // Both options have to be off for a true answer; either one left on reads as the older
       // path. The vendor is the one SetUp gives the device.
       ShCompileOptions options;
       rx::ShaderMtl::SetMetalTranslatorOptions(rx::kVendorIdAMD, &options);
       return !options.metal.emulateMatrixScalarDivision &&
              !options.metal.noinlineFunctionsWithOutParameters;
     }},
    // GPU configuration.
    {"Graphite switch check", 110000,
     [] {
       // The switch asks for Graphite outright, so a false answer below 11.0 shows that the
       // version outweighs the switch.
       base::CommandLine command_line = Switches({"enable-skia-graphite"});
       return features::IsSkiaGraphiteEnabled(&command_line);
     }},
    {"GPU mode fallback list", 110000,
     [] {
       // Needs both halves: a list that gained Graphite but kept hardware GL would still answer
       // false.
       content::GpuDataManagerImplPrivate manager(Switches({}), true, true);
       return !Contains(manager.planned_modes(), gpu::GpuMode::kHardwareGL) &&
              Contains(manager.planned_modes(),
                       gpu::GpuMode::kHardwareGraphite);
     }},
    {"WebGPU in the GPU preferences", 110000,
     [] {
       base::CommandLine command_line = Switches({});
       return gpu::ParseGpuPreferences(&command_line).enable_webgpu;
     }},
    {"Skia context type", 110000,
     [] {
       // Tests for anything but GL, so the row holds whichever other context type is chosen.
       base::CommandLine command_line = Switches({});
       return gpu::ParseGpuPreferences(&command_line).gr_context_type !=
              gpu::GrContextType::kGL;
     }},
    {"Allowed GL implementations", 110000,
     [] {
       return !Contains(gl::GetAllowedGLImplementations(),
                        gl::ANGLEImplementation::kOpenGL);
     }},
    {"WebGPU feature status", 110000,
     [] {
       // One feature is asked about, so its status is at index 0. Any status except disabled
       // counts as the platform's path.
       return content::GetFeatureStatus({{"webgpu"}})[0].status !=
              content::kGpuFeatureStatusDisabled;
     }},
    {"Dawn information", 110000,
     [] {
       // The callback stands in for the real collection and adds one string, so a non-empty list
       // proves that it was called.
       std::vector<std::string> dawn;
       gpu::gpu_info_collector::CollectDawnInfo(
           [](std::vector<std::string>* list) { list->push_back("dawn"); },
           &dawn);
       return !dawn.empty();
     }},
    {"Persistent GPU cache", 110000,
     [] {
       // The variable is unset for the row, so a value in the tester's environment cannot decide
       // the outcome.
       base::ScopedEnvironmentVariableOverride var(kGpuPersistentCacheVariable,
                                                   std::nullopt);
       base::FeatureList list;
       ChromeBrowserFieldTrials().RegisterFeatureOverrides(&list);
       // Turned round: an override registered for the feature is the older path, and its absence
       // is the platform's.
       return !list.IsFeatureOverridden("GpuPersistentCache");
     }},
    {"Mac GPU family question", 101500,
     [] {
       // The family question may be asked several times, so any count above zero will do, but a
       // single use of the older feature-set question makes the row false.
       gpu::gpu_info_collector::CollectGraphicsInfo();
       return mac::CountRecordedCalls("supportsFamily") > 0 &&
              mac::CountRecordedCalls("supportsFeatureSet") == 0;
     }},
    {"HDR copier layer", 101500,
     [] {
       return ui::ChooseContentLayerKind(true, false) ==
              ui::ContentLayerKind::kHDRCopier;
     }},
    // VideoToolbox.
    {"VP9 supplemental decoder", 110000,
     [] {
       // The returned profiles are ignored; the row wants the registration made exactly once
       // during the query.
       media::VTVideoDecodeAccelerator::GetSupportedProfiles();
       return mac::CountRecordedCalls(
                  "VTRegisterSupplementalVideoDecoderIfAvailable") == 1;
     }},
    {"H.264 encode profiles", 110300,
     [] {
       // Both differences must show in the first profile: the external bit in its rate-control
       // mask and at least one scalability mode. The list must therefore not be empty on any
       // version.
       auto profiles = media::VTVideoEncodeAccelerator::GetSupportedProfiles();
       return (profiles[0].rate_control_modes & media::kExternalMode) &&
              !profiles[0].scalability_modes.empty();
     }},
    {"Low-latency encoder specification", 110300,
     [] {
       // The specification is read back from the session that Initialize creates, and only the
       // presence of the key is tested, not its value.
       media::VTVideoEncodeAccelerator encoder;
       encoder.Initialize({.low_latency = true});
       return encoder.session()->specification.contains(
           "EnableLowLatencyRateControl");
     }},
    {"Per-frame quantiser", 110300,
     [] {
       // The quantiser 30 is passed for one frame after asking for external rate control.
       // frame_qps() stays empty when the value is not handed on with the frame, which is what
       // versions below 11.3 must show.
       media::VTVideoEncodeAccelerator encoder;
       encoder.Initialize({.external_rate_control = true});
       encoder.EncodeWithPixelBuffer(30);
       return !encoder.frame_qps().empty();
     }},
    {"Two temporal layers", 110300,
     [] {
       // The answer is the result of Initialize itself: below 11.3 a request for two layers has to
       // be refused, not quietly encoded with one.
       return media::VTVideoEncodeAccelerator().Initialize(
           {.num_temporal_layers = 2});
     }},
    {"HDR metadata insertion", 110000,
     [] {
       // SetUp lists this property as supported, so only the version can keep it out of the
       // session.
       media::VTVideoEncodeAccelerator encoder;
       encoder.Initialize({});
       return encoder.session()->properties.contains(
           "HDRMetadataInsertionMode");
     }},
    // Threads, gamepads and file length.
    {"Realtime-threading flag", 101500,
     [] {
       // Initialised again in each run, so the flag reflects this row's version and not that of an
       // earlier one.
       base::InitializePlatformThreadFeatures();
       return base::IsOptimizedRealtimeThreadingEnabled();
     }},
    {"Game pad hand-over", 110300,
     [] {
       // The device list is process-wide and is emptied before the return; the answer comes from
       // the fetcher, which still holds what it handled. From 11.3 this fetcher must leave the pad
       // alone, while below that it must have taken it.
       mac::SetHIDDevicesForTesting({{0x054C, 0x0CE6}});
       device::GamepadPlatformDataFetcherMac fetcher;
       fetcher.EnumerateDevices();
       mac::SetHIDDevicesForTesting({});
       return fetcher.handled().empty();
     }},
    {"Access-handle set length", 101500,
     [] {
       // base::File closes the descriptor it owns and fclose closes the original, so the delegate
       // gets a duplicate; sharing one descriptor would close it twice. The file itself lives on
       // through the duplicate.
       FILE* f = tmpfile();
       blink::FileSystemAccessCapacityTracker tracker(0, 100);
       blink::BrowserInterfaceBrokerProxy broker;
       broker.SetBinderForTesting<blink::mojom::FileUtilitiesHost,
                                  CountingHost>(
           [] { return std::make_unique<CountingHost>(); });
       blink::FileSystemAccessRegularFileDelegate delegate(
           base::File(dup(fileno(f))), &tracker, &broker);
       fclose(f);
       // Setting the length must succeed on every version. What differs is who does it: a bind
       // recorded by the broker means the host was asked, and none means the delegate resized the
       // file itself.
       EXPECT_EQ(delegate.SetLength(10), base::File::FILE_OK);
       return broker.binds().empty();
     }},
    // File types and pasteboard.
    {"MIME type of an extension", 110000,
     [] {
       // The MIME string is ignored here; the row checks that one lookup by extension was made.
       // The two rows below do the same for the lookups by MIME type and by tag.
       std::string mime;
       net::PlatformMimeUtil().GetPlatformMimeTypeFromExtension("jpg", &mime);
       return mac::CountRecordedCalls("typeWithFilenameExtension") == 1;
     }},
    {"Preferred extension of a MIME type", 110000,
     [] {
       std::string ext;
       net::PlatformMimeUtil().GetPlatformPreferredExtensionForMimeType(
           "image/png", &ext);
       return mac::CountRecordedCalls("typeWithMIMEType") == 1;
     }},
    {"All extensions of a MIME type", 110000,
     [] {
       std::unordered_set<std::string> all;
       net::PlatformMimeUtil().GetPlatformExtensionsForMimeType("image/png",
                                                                &all);
       return mac::CountRecordedCalls("typesWithTag") == 1;
     }},
    {"Icon group of a file", 110000,
     [] {
       // The file need not exist, because the row counts the question put to the system and not
       // the group that comes back.
       IconLoader::GroupForFilepath(base::FilePath("/nowhere/a.jpg"));
       return mac::CountRecordedCalls("getResourceValue:forKey:error:") == 1;
     }},
    {"Icon of a group", 110000,
     [] {
       IconLoader::ReadIcon("public.jpeg", IconLoader::NORMAL);
       return mac::CountRecordedCalls("iconForContentType:") == 1;
     }},
    {"Pasteboard types of a dragged file", 110000,
     [] {
       // The object is a temporary that is dropped at once; constructing it is enough to cause the
       // lookup.
       content::WebDragSource({.file_contents_mime_type = "image/png"});
       return mac::CountRecordedCalls("typeWithMIMEType") == 1;
     }},
    {"Drop data from the pasteboard", 110000,
     [] {
       // Two functions run and both older calls must be absent, so one of them falling back is
       // enough to make the row false.
       content::IsImagePasteboardType("public.png");
       content::PromisedFileExtension("public.png");
       return mac::CountRecordedCalls("UTTypeConformsTo") == 0 &&
              mac::CountRecordedCalls("UTTypeCopyPreferredTagWithClass") == 0;
     }},
    {"URLs and titles on a pasteboard", 110000,
     [] {
       ui::clipboard_util::URLsAndTitlesFromPasteboard(FilePasteboard(), true);
       return mac::CountRecordedCalls("getResourceValue:forKey:error:") == 1;
     }},
    {"Image on the clipboard", 110000,
     [] {
       // The data is just three letters, not an image. The row depends on the pasteboard type
       // being tested once for conformance.
       NSPasteboard pasteboard;
       pasteboard.addItem({{"public.png", "PNG"}});
       ui::ClipboardHasImage(pasteboard);
       return mac::CountRecordedCalls("conformsToType") == 1;
     }},
    {"File-type lists of file panels", 110000,
     [] {
       // The groups and the selected index are not checked; the row is true when the older
       // identifier lookup was not used.
       size_t selected;
       remote_cocoa::BuildFileTypeGroups({{{"jpg"}, ""}}, "jpg", &selected);
       return mac::CountRecordedCalls("UTTypeCreatePreferredIdentifierForTag") ==
              0;
     }},
    {"Services menu", 110000,
     [] {
       // The view must name itself as the requestor, so the pointers are compared; any other
       // answer, null included, counts as a refusal.
       SelectionView view;
       return view.validRequestorForSendType("public.utf8-plain-text",
                                             std::nullopt) == &view;
     }},
    // Menus, appearance and window chrome.
    {"Drawing with a named appearance", 110000,
     [] {
       // The drawing body is empty because only the way the appearance is put in place matters.
       ui::PerformWithAppearance(kNSAppearanceNameDarkAqua, [] {});
       return mac::CountRecordedCalls("setCurrentAppearance:") == 0;
     }},
    {"Symbol image of a main-menu item", 110000,
     [] {
       return chrome::internal::MenuItemBuilder{.title = "A", .symbol = "gear"}
           .Build()
           ->image.has_value();
     }},
    {"New-feature badge of a menu item", 101500,
     [] {
       // Marking the entry as new is what brings in the badge. Below 10.15 the image goes to a
       // TessalNewTagAttachmentCell, so the attachment's own setter must not be recorded; from
       // 10.15 it must be, once.
       ui::SimpleMenuModel model(nullptr);
       model.AddItem(1, u"A");
       model.SetIsNewFeatureAt(0, true);
       NSMenuItem item;
       MenuControllerCocoaDelegateImpl().controllerWillAddItem(&item, model, 0);
       return mac::CountRecordedCalls("NSTextAttachment.setImage:") == 1;
     }},
    {"Title-bar separator in immersive full screen", 110000,
     [] {
       // Constructing the controller is what sets the separator. The return value is worked out
       // before the controller is destroyed, so nothing its destructor does can affect the answer.
       // The toolbar row below relies on the same order.
       NSWindow window;
       remote_cocoa::ImmersiveModeControllerCocoa controller(&window);
       return window.titlebar_separator_style == NSTitlebarSeparatorStyleLine;
     }},
    {"Toolbar style in tabbed immersive full screen", 110000,
     [] {
       NSWindow window;
       remote_cocoa::ImmersiveModeTabbedControllerCocoa controller(&window);
       return window.toolbar_style == NSWindowToolbarStyleUnifiedCompact;
     }},
    {"Text-recognition item of the image menu", 101500,
     [] {
       // The item is offered for images, hence the media type. Init fills the model, so the
       // command is looked up after it; a missing index means the item was left out.
       content::ContextMenuParams params;
       params.media_type = blink::mojom::ContextMenuDataMediaType::kImage;
       PelvaRenderViewContextMenu menu(params, {kPlatformCopyImageCommandId});
       menu.Init();
       return menu.menu_model()
           .GetIndexOfCommandId(IDC_CONTENT_CONTEXT_RECOGNIZE_IMAGE_TEXT)
           .has_value();
     }},
    {"Accessibility help text", 110000,
     [] {
       // Turned round: from 11.0 a description that comes from aria-description must not be given
       // as help text, while below that it must be.
       return !ui::AXPlatformNodeCocoa(
                   {.description = "d",
                    .description_from =
                        ui::AXNodeData::DescriptionFrom::kAriaDescription})
                   .AXHelp();
     }},
    // Displays, surfaces and capture.
    {"HDR headroom of a screen", 101500,
     [] {
       // The screen reports headroom on every version, so below 10.15 the row shows that the value
       // is left unread.
       return display::BuildDisplayForScreen(
                  NSScreen({.maximum_potential_edr = 4.0}))
           .is_hdr;
     }},
    {"Refresh rate of a screen", 120000,
     [] {
       // An interval of 1/120 second means 120 Hz. Testing for more than 60 avoids comparing a
       // floating-point reciprocal for equality.
       return display::BuildDisplayForScreen(
                  NSScreen({.minimum_refresh_interval = 1.0 / 120}))
                  .refresh_rate > 60;
     }},
    {"Display name", 101500,
     [] {
       // The vendor and model are set for display 7, the id the screen below carries, so both ways
       // of naming the display refer to the same one. Only the screen's localized name can give
       // "Studio".
       mac::SetDisplayVendorAndModelForTesting(7, 0xFFFFFFFF, 0);
       return display::BuildDisplayForScreen(
                  NSScreen({.display_id = 7, .localized_name = "Studio"}))
                  .label == "Studio";
     }},
    {"Colour space of an IOSurface", 110000,
     [] {
       // The surface starts without values, so any entry afterwards shows that the colour space
       // was written.
       IOSurface surface;
       gfx::IOSurfaceSetColorSpace(
           &surface, {gfx::ColorSpace::Primaries::kBT2020,
                      gfx::ColorSpace::Transfer::kPQ,
                      gfx::ColorSpace::Matrix::kBT2020_NCL});
       return !surface.values.empty();
     }},
    {"Colour attachments of an image buffer", 120000,
     [] {
       // An empty buffer will do, since the attachments read are ignored and only the use of the
       // older getter matters.
       media::ReadColorAttachments(CVBuffer());
       return mac::CountRecordedCalls("CVBufferGetAttachment") == 0;
     }},
    {"Video capture devices", 101500,
     [] {
       media::GetVideoCaptureDevices();
       return mac::CountRecordedCalls("devicesWithMediaType:") == 0;
     }},
    {"Still photo of a camera", 101500,
     [] { return !media::UseLegacyStillImageApi(); }},
    {"Screen-capture test and prompt", 110000,
     [] {
       // Each function should lead to its own call exactly once, so the pair is checked together.
       ui::IsScreenCaptureAllowed();
       ui::TryPromptUserForScreenCapture();
       return mac::CountRecordedCalls("CGPreflightScreenCaptureAccess") == 1 &&
              mac::CountRecordedCalls("CGRequestScreenCaptureAccess") == 1;
     }},
    {"Screen-capture permission exists", 101500,
     [] {
       // Any recorded call counts. On 10.15.7 this row must be true while the one above must be
       // false; on 10.14.6 nothing may be recorded, as there is no permission to ask about.
       ui::IsScreenCaptureAllowed();
       return !mac::RecordedCalls().empty();
     }},
    {"Screen-capture warm-up", 101500,
     [] {
       // The flag is read straight after the call, so the callback has to run before
       // WarmScreenCapture returns.
       bool warmed = false;
       ui::WarmScreenCapture([&] { warmed = true; });
       return warmed;
     }},
    {"Eye dropper of colour inputs", 101500,
     [] {
       // The returned kind tells which dropper was opened; the callback ignores any colour.
       return content::OpenEyeDropper([](std::optional<uint32_t>) {}) ==
              content::EyeDropperKind::kColorSampler;
     }},
    {"Platform audio decoder configurations", 101500,
     [] { return !media::GetPlatformAudioDecoderConfigs().empty(); }},
    // Input devices and system services.
    {"Mouse movement of pointer events", 101501,
     [] {
       // The one row with a bound inside 10.15: 10.15.0 is 101500, below 101501, and must answer
       // false, while 10.15.1 must answer true.
       return blink::BuildMouseMovement(
                  {.delta_x = 3, .cg_event = CGEvent{{{170, 0}, {171, 0}}}},
                  true)
           .is_raw_movement_event;
     }},
    {"Event-tap permission of the media keys", 101500,
     [] {
       ui::CheckEventTapPermission();
       return mac::CountRecordedCalls("IOHIDCheckAccess") == 1;
     }},
    {"Bluetooth permission", 101500,
     [] {
       device::GetOsPermissionStatus();
       return mac::CountRecordedCalls("CBCentralManager.authorization") == 1;
     }},
    {"MIDI input ports and sending", 110000,
     [] {
       // The test starts with an empty feature list, so this feature is switched on for the row
       // alone and goes back when the scope ends.
       base::test::ScopedFeatureList ump(midi::kMidiMacUmp);
       midi::MidiManagerMac manager;
       // The ports are set up before anything is sent, and the row needs both steps to use the
       // newer calls; one alone gives false.
       manager.InitializePorts();
       manager.SendMidiData(1, {0xF8});
       return mac::CountRecordedCalls("MIDIInputPortCreateWithProtocol") == 1 &&
              mac::CountRecordedCalls("MIDISendEventList") == 1;
     }},
    {"Gamepad data fetchers", 110300,
     [] {
       // The position matters as well as the presence: the new source has to come first in the
       // list.
       return device::PlatformDataFetcherSources().front() ==
              device::GamepadSource::kMacGc;
     }},
    {"GameController device classification", 101500,
     [] {
       return device::ClassifyGameController({true, "HID"}) ==
              device::GameControllerClass::kHid;
     }},
    {"GameController haptics", 110000,
     [] {
       return !device::CreateHapticEngines({true, "DualSense", {"Default"}})
                   .empty();
     }},
    {"Location permission request", 101500,
     [] {
       // Below 10.15 permission is requested by starting location updates, which the source
       // remembers; from 10.15 the request must not need them.
       device::SystemGeolocationSourceApple source;
       source.RequestPermission();
       return !source.started_updates_for_permission();
     }},
    {"Local service discovery", 101500,
     [] {
       // The browser is looked at after Start and while the watcher still lives; a null one means
       // discovery went another way.
       local_discovery::ServiceWatcherImplMac watcher("_ipp._tcp.local");
       watcher.Start();
       return watcher.browser() != nullptr;
     }},
    {"Presentation of a notification in front", 110000,
     [] { return AlertPresentationOptions() == 27; }},
    {"Keychain query of the signing key", 101500,
     [] {
       // Judged by the number of entries in the query, so adding or removing an attribute means
       // changing this 5 as well.
       return enterprise_connectors::SigningKeyQuery("k").size() == 5;
     }},
    // Processes, applications and files.
    {"Working directory of a launched process", 101500,
     [] {
       // The directory is deleted when the row ends, and LaunchTrue waits for its child, so the
       // child never runs in a directory that has gone.
       base::ScopedTempDir dir;
       EXPECT_TRUE(dir.CreateUniqueTempDir());
       LaunchTrue({.current_directory = dir.GetPath()});
       return mac::CountRecordedCalls("posix_spawn_file_actions_addchdir_np") ==
              1;
     }},
    {"CPU security mitigations", 110000,
     [] {
       LaunchTrue({.enable_cpu_security_mitigations = true});
       return mac::CountRecordedCalls("posix_spawnattr_set_csm_np") == 1;
     }},
    {"Launching an application", 101500,
     [] {
       // The application need not exist: the row checks that the newer call was made once and
       // ignores the result.
       base::mac::LaunchApplication(base::FilePath("/Applications/A.app"), {},
                                    {}, {}, base::DoNothing());
       return mac::CountRecordedCalls(
                  "openApplicationAtURL:configuration:completionHandler:") == 1;
     }},
    {"Opening a URL with the system", 101500,
     [] {
       // Judged by the absence of the older call, like the settings row below, so the URL does not
       // have to open anything.
       platform_util::OpenExternal("mailto:a@b.test");
       return mac::CountRecordedCalls("openURL:") == 0;
     }},
    {"Opening a settings pane", 101500,
     [] {
       base::mac::OpenSystemSettingsPane(
           base::mac::SystemSettingsPane::kPrivacySecurity_ScreenRecording);
       return mac::CountRecordedCalls("openURL:") == 0;
     }},
    {"Making the browser the default", 120000,
     [] {
       // Registration runs inside the fake bundle, and the count is read there too. Only the
       // absence of the older call is tested, not whether the browser became the default.
       return InBundle([] {
         shell_integration::SetAsDefaultBrowser();
         return mac::CountRecordedCalls("LSSetDefaultHandlerForURLScheme") == 0;
       });
     }},
    {"Default handler of one scheme", 120000,
     [] {
       return InBundle([] {
         shell_integration::SetAsDefaultClientForScheme("mailto");
         return mac::CountRecordedCalls("LSSetDefaultHandlerForURLScheme") == 0;
       });
     }},
    {"Default handler of a content type", 120000,
     [] {
       // Unlike its neighbours, this row returns the function's own result: below 12.0 the request
       // must be reported as failed.
       return InBundle([] {
         return shell_integration::SetAsDefaultHandlerForUTType(
             "com.adobe.pdf");
       });
     }},
    {"Applications for a bundle identifier", 120000,
     [] {
       web_app::ApplicationURLsForBundleIdentifier("org.tessal.app.x");
       return mac::CountRecordedCalls(
                  "LSCopyApplicationURLsForBundleIdentifier") == 0;
     }},
    {"Opener of a desktop shortcut", 120000,
     [] {
       // A temporary directory serves as the desktop, so nothing is written to the real one. It is
       // declared outside InBundle and captured by reference, so it lasts until the body is done.
       base::ScopedTempDir desktop;
       EXPECT_TRUE(desktop.CreateUniqueTempDir());
       return InBundle([&] {
         shortcuts::CreateShortcutOnUserDesktop(desktop.GetPath(), "A",
                                                "https://a.test/", {},
                                                base::DoNothing());
         return mac::CountRecordedCalls(
                    "setDefaultApplicationAtURL:toOpenFileAtURL:"
                    "completionHandler:") == 1;
       });
     }},
    {"Renderer request to set a file's length", 101500,
     [] {
       // The handler writes through a pointer to this local, so it must be removed before the row
       // returns; otherwise a later report would write to a dead variable.
       bool reported = false;
       mojo::SetDefaultProcessErrorHandler(base::BindRepeating(
           [](bool* reported, const std::string&) { *reported = true; },
           &reported));
       // A duplicate descriptor again, so that the host's file and fclose each close their own.
       FILE* f = tmpfile();
       content::FileUtilitiesHostImpl().SetLength(base::File(dup(fileno(f))),
                                                  1, base::DoNothing());
       fclose(f);
       mojo::SetDefaultProcessErrorHandler({});
       // From 10.15 the request itself must be reported as an error, since the access-handle row
       // shows the renderer side no longer asking for it; below that it is ordinary.
       return reported;
     }},
    {"Native application for a URL", 101500,
     [] {
       // The link table is process-wide, so the answer is kept in a variable and the entry removed
       // before returning.
       mac::SetUniversalLinkApplicationForTesting("a.test", "/A.app");
       bool found = !apps::FindAllAppsForUrl("https://a.test/").empty();
       mac::SetUniversalLinkApplicationForTesting("a.test", std::nullopt);
       return found;
     }},
};

struct Version {
  // Given to the fake system, while the integer beside it is what MacOSVersion() must make of it.
  // Both are written out so that the test checks the conversion instead of trusting it.
  const char* text;
  int32_t integer;
};

// Holds a version at each bound in kRows and one shortly before it: 10.14.6 before 10.15.0,
// 10.15.0 before 10.15.1, 10.15.7 before 11.0, 11.2 before 11.3 and 11.3 before 12.0. A row with a
// new bound needs its own pair here, or an error between two listed versions goes unseen.
constexpr Version kVersions[] = {
    {"10.14.6", 101406}, {"10.15.0", 101500}, {"10.15.1", 101501},
    {"10.15.7", 101507}, {"11.0", 110000},    {"11.2", 110200},
    {"11.3", 110300},    {"12.0", 120000},    {"13.0", 130000},
};

// The parameter is a version and whether the system's availability check works.
class VersionGuardsTest
    : public testing::TestWithParam<std::tuple<Version, bool>> {
 protected:
  void SetUp() override {
    // Runs once for each parameter pair, not for each row, so all rows of a version share this
    // device.
    device_ = MTLDevice::Create({.name = "GPU",
                                 .registry_id = 0x42,
                                 .vendor_id = rx::kVendorIdAMD,
                                 .families = {MTLGPUFamilyMac2}});
    mac::SetMetalDevicesForTesting({device_});
    // The same device is registered in the list and for the main display, so both ways of choosing
    // a device find one.
    mac::SetDisplayMetalDeviceForTesting(CGMainDisplayID(), device_);
    mac::SetVideoDecodeSupportForTesting(kCMVideoCodecType_VP9, false, true);
    mac::SetSupportedSessionPropertiesForTesting({"HDRMetadataInsertionMode"});
  }
  void TearDown() override {
    // These fakes are process-wide; left in place they would reach the next test.
    mac::SetDisplayMetalDeviceForTesting(CGMainDisplayID(), nullptr);
    mac::SetMetalDevicesForTesting({});
    mac::ResetVideoToolboxForTesting();
  }

  MTLDevicePtr device_;
};

TEST_P(VersionGuardsTest, EveryRowTakesThePlatformPathFromItsBound) {
  const auto& [version, availability_check] = GetParam();
  // Unset so that the tester's environment cannot choose the GPU or the shader option in the first
  // two rows.
  base::ScopedEnvironmentVariableOverride gpu(rx::kMetalActiveGpuVariable,
                                              std::nullopt);
  base::ScopedEnvironmentVariableOverride noinline(rx::kMetalNoinlineVariable,
                                                   std::nullopt);
  base::test::ScopedFeatureList features;
  // Starts from default feature states, without field trials, so that only the version varies.
  features.InitWithEmptyFeatureAndFieldTrialLists();
  for (const Row& row : kRows) {
    // A fresh system of this version for each row: nothing cached, nothing
    // recorded.
    mac::test::ScopedOSVersion os(version.text, availability_check);
    // A wrong version would make every later row meaningless, so this ends the test, whereas the
    // check below carries on and reports each failing row.
    ASSERT_EQ(base::mac::MacOSVersion(), version.integer);
    // An equality, so it catches both mistakes: a path taken too early and one not taken from its
    // bound on. On 10.15.7, a row bound to 110000 must give false and one bound to 101500 true.
    EXPECT_EQ(row.took_platform_path(), version.integer >= row.bound)
        << row.operation << " on " << version.text
        << (availability_check ? "" : " without the availability check");
  }
}

// Nine versions with the check on and off make 18 tests.
INSTANTIATE_TEST_SUITE_P(
    Versions,
    VersionGuardsTest,
    testing::Combine(testing::ValuesIn(kVersions), testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<Version, bool>>& info) {
      std::string name = std::get<0>(info.param).text;
      // Test names may not contain dots, so 10.15.1 with the check becomes 10_15_1_Check.
      std::replace(name.begin(), name.end(), '.', '_');
      return name + (std::get<1>(info.param) ? "_Check" : "_NoCheck");
    });

}  // namespace
