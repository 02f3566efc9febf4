// Pointer movement, device permissions, MIDI, gamepads, location, service
// discovery, notifications and one keychain query on either side of macOS
// 10.15, 10.15.1, 11.0 and 11.3.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "base/test/scoped_log_capture.h"
#include "mac/core_bluetooth/cb_central_manager.h"
#include "mac/iokit/hid_access.h"
#include "mac/os_version.h"
#include "mac/test/scoped_os_version.h"
#include "mac/security/sec_item_keys.h"
#include "platform/mac/chrome/browser/enterprise/connectors/device_trust/key_management/core/mac/secure_enclave_helper.h"
#include "platform/mac/chrome/browser/local_discovery/service_discovery_client_mac.h"
#include "platform/mac/chrome/browser/notifications/alert_un_notification_center_delegate.h"
#include "platform/mac/components/input/web_input_event_builders_mac.h"
#include "platform/mac/device/bluetooth/bluetooth_adapter_mac.h"
#include "platform/mac/device/gamepad/game_controller_data_fetcher_mac.h"
#include "platform/mac/device/gamepad/gamepad_platform_data_fetcher.h"
#include "platform/mac/device/gamepad/gamepad_platform_data_fetcher_mac.h"
#include "platform/mac/media/midi/midi_manager_mac.h"
#include "platform/mac/services/device/geolocation/system_geolocation_source_apple.h"
#include "platform/mac/ui/base/accelerators/media_keys_listener_mac.h"

namespace {

// Checks when the event's integer fields are used and when its deltas are. Fields that are both 0
// count as missing on 10.15.0, which gives 3, -2, but are taken as a real 0, 0 on 10.15.1.
// Non-zero fields are used on 10.14.6 too, giving 5, 6. Without the unaccelerated request, or
// without a CGEvent, the deltas are the result.
TEST(MouseMovementTest, DeltasStandInForZeroFieldsBelow10151) {
  const NSEvent moved{.delta_x = 3,
                      .delta_y = -2,
                      .cg_event = CGEvent{{{170, 0}, {171, 0}}}};
  const NSEvent raw{.delta_x = 3,
                    .delta_y = -2,
                    .cg_event = CGEvent{{{170, 5}, {171, 6}}}};
  const NSEvent no_cg{.delta_x = 3, .delta_y = -2};
  using blink::MouseMovement;
  const struct {
    const char* version;
    // Refers to the events above instead of copying them; they must outlive the table.
    const NSEvent& event;
    bool unaccelerated;
    MouseMovement expected;
  } kCases[] = {
      {"10.15.0", moved, true, {3, -2, false}},
      {"10.15.1", moved, true, {0, 0, true}},
      {"10.14.6", raw, true, {5, 6, true}},
      {"10.14.6", raw, false, {3, -2, false}},
      {"12.0", no_cg, true, {3, -2, false}},
  };
  for (const auto& c : kCases) {
    // The result must be the same for both values of the override's second argument.
    for (bool check : {true, false}) {
      mac::test::ScopedOSVersion os(c.version, check);
      EXPECT_EQ(blink::BuildMouseMovement(c.event, c.unaccelerated), c.expected)
          << c.version;
    }
  }
}

// Checks that permissions the older system does not have are reported as granted. Access is set to
// denied first, so the granted answer on 10.14.6 cannot come from the stored value.
TEST(PermissionsTest, EventTapAndBluetooth) {
  mac::SetHIDAccessForTesting(kIOHIDAccessTypeDenied);
  const struct {
    int authorization;
    device::PermissionStatus status;
  } kBluetooth[] = {{0, device::PermissionStatus::kUndetermined},
                    {1, device::PermissionStatus::kDenied},
                    {2, device::PermissionStatus::kDenied},
                    {3, device::PermissionStatus::kAllowed}};
  {
    // The inner scope ends this version override before the one for 10.15.0 begins.
    mac::test::ScopedOSVersion os("10.14.6");
    EXPECT_EQ(ui::CheckEventTapPermission(), kIOHIDAccessTypeGranted);
    for (const auto& c : kBluetooth) {
      mac::SetBluetoothAuthorizationForTesting(c.authorization);
      // Each authorization value, 0 to 3, gives kAllowed here, while from 10.15 the same values
      // map to the statuses in the table.
      EXPECT_EQ(device::GetOsPermissionStatus(),
                device::PermissionStatus::kAllowed);
    }
  }
  mac::test::ScopedOSVersion os("10.15.0");
  EXPECT_EQ(ui::CheckEventTapPermission(), kIOHIDAccessTypeDenied);
  for (const auto& c : kBluetooth) {
    mac::SetBluetoothAuthorizationForTesting(c.authorization);
    EXPECT_EQ(device::GetOsPermissionStatus(), c.status) << c.authorization;
  }
  // Both settings outlive the test, so they are left in an allowing state for the tests that
  // follow.
  mac::SetHIDAccessForTesting(kIOHIDAccessTypeGranted);
  mac::SetBluetoothAuthorizationForTesting(3);
}

// The protocol-based input port and the event list need both macOS 11 and the feature. The first
// two rows each lack one of the two and must use the older calls. The output port is created by
// the same call in all three rows.
TEST(MidiTest, PortsAndListsByVersionAndFeature) {
  const struct {
    const char* version;
    bool feature;
    const char* input_call;
    const char* send_call;
  } kCases[] = {
      {"10.14.6", true, "MIDIInputPortCreate", "MIDISend"},
      {"11.0", false, "MIDIInputPortCreate", "MIDISend"},
      {"11.0", true, "MIDIInputPortCreateWithProtocol", "MIDISendEventList"},
  };
  for (const auto& c : kCases) {
    base::test::ScopedFeatureList features;
    if (c.feature) {
      features.InitAndEnableFeature(midi::kMidiMacUmp);
    } else {
      features.InitAndDisableFeature(midi::kMidiMacUmp);
    }
    // The version and the feature are set before the manager exists, so its construction, port
    // setup and sending all see the same configuration.
    mac::test::ScopedOSVersion os(c.version);
    midi::MidiManagerMac manager;
    manager.InitializePorts();
    manager.SendMidiData(1, {0x90, 0x40, 0x7F});
    EXPECT_EQ(mac::CountRecordedCalls(c.input_call), 1u) << c.version;
    EXPECT_EQ(mac::CountRecordedCalls("MIDIOutputPortCreate"), 1u);
    EXPECT_EQ(mac::CountRecordedCalls(c.send_call), 1u) << c.version;
  }
}

TEST(MidiTest, LargeDataGoesInPiecesAndLists) {
  mac::test::ScopedOSVersion os("10.14.6");
  midi::MidiManagerMac manager;
  manager.InitializePorts();
  // Two pieces of 32768 bytes do not fit one 65536-byte list with their
  // headers; the third piece is 4 bytes.
  manager.SendMidiData(1, std::vector<uint8_t>(2 * 32768 + 4, 0xF8));
  // The data is 65540 bytes, cut into pieces of 32768, 32768 and 4. The first piece is sent alone
  // because the second no longer fits beside it. The second and third then share a list, hence two
  // sends, the last with 2 packets.
  EXPECT_EQ(mac::RecordedCalls().back(), "MIDISend(2)");
  EXPECT_EQ(mac::CountRecordedCalls("MIDISend"), 2u);
}

// Checks which fetchers are created, and that each pad is left to the right one. The
// GameController fetcher joins at 11.3, ahead of the others; 11.2 is the last version in the table
// without it.
TEST(GamepadTest, FetchersAndClassification) {
  using device::GamepadSource;
  const struct {
    const char* version;
    std::vector<GamepadSource> sources;
  } kFetchers[] = {
      {"10.14.6",
       {GamepadSource::kMacHid, GamepadSource::kMacXbox,
        GamepadSource::kNintendo}},
      {"11.2",
       {GamepadSource::kMacHid, GamepadSource::kMacXbox,
        GamepadSource::kNintendo}},
      {"11.3",
       {GamepadSource::kMacGc, GamepadSource::kMacHid, GamepadSource::kMacXbox,
        GamepadSource::kNintendo}},
  };
  for (const auto& c : kFetchers) {
    mac::test::ScopedOSVersion os(c.version);
    EXPECT_EQ(device::PlatformDataFetcherSources(), c.sources) << c.version;
  }
  {
    // This feature list lives in its own block so that it is gone before the next one is set up;
    // scoped lists must be destroyed in reverse order of creation.
    base::test::ScopedFeatureList simulated(
        device::kEnableSimulatedGamepadDataFetcher);
    mac::test::ScopedOSVersion os("12.0");
    EXPECT_EQ(device::PlatformDataFetcherSources().back(),
              GamepadSource::kSimulated);
  }

  // Both pad families go to their own fetchers.
  base::test::ScopedFeatureList own_fetchers;
  // The first list names features to enable and the second those to disable. With both off, Xbox
  // and PlayStation pads are classified as such and not as kHandled.
  own_fetchers.InitWithFeatures(
      {}, {device::kXboxUseGameControllerDataFetcherMac,
           device::kPlayStationUseGameControllerDataFetcherMac});
  using device::GameControllerClass;
  const struct {
    GCController pad;
    GameControllerClass newer;
  } kPads[] = {
      {{.extended_gamepad = false}, GameControllerClass::kNotAGamepad},
      {{true, "Switch Pro Controller"}, GameControllerClass::kSwitch},
      {{true, "Nintendo Switch JoyCon (L/R)"}, GameControllerClass::kSwitch},
      {{true, "HID"}, GameControllerClass::kHid},
      {{true, "Xbox One"}, GameControllerClass::kXboxOne},
      {{true, "DualSense"}, GameControllerClass::kPlayStation},
      {{true, "DualShock 4"}, GameControllerClass::kPlayStation},
      {{true, "MFi"}, GameControllerClass::kHandled},
  };
  for (const char* version : {"10.14.6", "11.2"}) {
    mac::test::ScopedOSVersion os(version);
    const bool newer = std::string(version) == "11.2";
    for (const auto& c : kPads) {
      // Below 11 the product category is not used: "Xbox One" is kXboxOne on 11.2 but kHandled on
      // 10.14.6. A pad without the extended profile is rejected on both.
      GameControllerClass expected =
          newer || c.newer == GameControllerClass::kNotAGamepad
              ? c.newer
              : GameControllerClass::kHandled;
      EXPECT_EQ(device::ClassifyGameController(c.pad), expected)
          << version << " " << c.pad.product_category;
    }
  }
  // Overrides the outer list, which is still active, for PlayStation only. The same "DualSense"
  // that was kPlayStation above is now kHandled.
  base::test::ScopedFeatureList playstation(
      device::kPlayStationUseGameControllerDataFetcherMac);
  mac::test::ScopedOSVersion os("11.3");
  EXPECT_EQ(device::ClassifyGameController({true, "DualSense"}),
            GameControllerClass::kHandled);
}

// One engine is expected for each of the pad's two localities from 11.0, and an empty result, not
// a null entry, on 10.15.7.
TEST(GamepadTest, HapticEnginesFromBigSur) {
  const GCController pad{true, "DualSense", {"Handles", "Default"}};
  for (const char* version : {"10.15.7", "11.0"}) {
    mac::test::ScopedOSVersion os(version);
    EXPECT_EQ(device::CreateHapticEngines(pad).size(),
              std::string(version) == "11.0" ? 2u : 0u)
        << version;
  }
}

TEST(LocationTest, PermissionRequest) {
  {
    mac::test::ScopedOSVersion os("10.15.0");
    device::SystemGeolocationSourceApple source;
    source.RequestPermission();
    // Compares the whole record, so the request must be the only system call made on 10.15.
    EXPECT_EQ(mac::RecordedCalls(),
              std::vector<std::string>{"requestWhenInUseAuthorization()"});
  }
  // Older systems have no request call, so starting location updates stands in for it. That
  // happens only while the permission is not yet initialized; otherwise RequestPermission() makes
  // no such call.
  for (bool initialized : {false, true}) {
    mac::test::ScopedOSVersion os("10.14.6");
    device::SystemGeolocationSourceApple source;
    source.delegate().permission_initialized = initialized;
    source.RequestPermission();
    EXPECT_EQ(source.started_updates_for_permission(), !initialized);
    EXPECT_EQ(mac::CountRecordedCalls("startUpdatingLocation"),
              initialized ? 0u : 1u);
  }
}

// Checks that exactly one kind of browser is created for the version, that the older one can be
// forced, and that a malformed type is refused.
TEST(ServiceDiscoveryTest, BrowsersByVersion) {
  for (const char* version : {"10.14.6", "10.15.0"}) {
    mac::test::ScopedOSVersion os(version);
    const bool newer = std::string(version) == "10.15.0";
    local_discovery::ServiceWatcherImplMac watcher("_printer._tcp.local");
    EXPECT_TRUE(watcher.Start());
    EXPECT_TRUE(watcher.started());
    EXPECT_EQ(watcher.browser() != nullptr, newer) << version;
    EXPECT_EQ(watcher.older_browser() != nullptr, !newer) << version;
    if (newer) {
      EXPECT_EQ(mac::CountRecordedCalls("nw_parameters_create_secure_tcp"), 1u);
    }

    local_discovery::ServiceWatcherImplMac both("_ipp._tcp.local");
    // Must be set before Start(), which is where the browser is chosen. It selects the older
    // browser on 10.15.0 too.
    both.set_use_older_browser(true);
    both.Start();
    EXPECT_TRUE(both.older_browser() && both.older_browser()->started());

    base::test::ScopedLogCapture log;
    // "printer" lacks the "_name._tcp.local" form of the types above, so Start() returns false and
    // logs the type it was given.
    local_discovery::ServiceWatcherImplMac invalid("printer");
    EXPECT_FALSE(invalid.Start());
    EXPECT_TRUE(log.Contains(
        "Failed to start discovery. Invalid service_type: 'printer'"));
  }
}

// Checks two unrelated version choices in one table. The options change at 11.0: 7 is 1 + 2 + 4
// and 27 is 1 + 2 + 8 + 16, so 4 gives way to 8 and 16. The extra query key appears from 10.15.
TEST(NotificationsAndKeychainTest, ByVersion) {
  const struct {
    const char* version;
    UNNotificationPresentationOptions options;
    bool data_protection;
  } kCases[] = {{"10.14.6", 7, false}, {"10.15.0", 7, true}, {"11.0", 27, true}};
  for (const auto& c : kCases) {
    mac::test::ScopedOSVersion os(c.version);
    EXPECT_EQ(AlertPresentationOptions(), c.options) << c.version;
    std::map<std::string, std::string> query =
        enterprise_connectors::SigningKeyQuery("Tessal-DT");
    EXPECT_EQ(query.count("nleg") == 1, c.data_protection) << c.version;
    // at() throws if the key is missing, where operator[] would quietly add an empty entry.
    EXPECT_EQ(query.at(kSecAttrLabel), "Tessal-DT");
    EXPECT_EQ(query.at(kSecClass), kSecClassKey);
  }
}

}  // namespace
