/*
 * Checks the macOS key code tables in both directions, and then the order in which a key event's
 * character and virtual key code are tried. Both tests run through a list of cases and print the
 * failing input in hexadecimal.
 */
#include "ui/events/keycodes/keyboard_code_conversion_mac.h"

#include <stdint.h>

#include <string>

#include <gtest/gtest.h>

#include "mac/app_kit/ns_event.h"

namespace ui {
namespace {

// Each pair is looked up both ways, so a wrong or doubled row shows up in at least one direction.
// The samples take in letters, digits, punctuation, function keys and all four arrows.
TEST(KeyboardCodeConversionMacTest, BothWaysAgreeWithThePublishedCodes) {
  struct Case {
    uint16_t key_code;
    uint16_t mac_key_code;
  } cases[] = {
      {'A', 0x00},  {'N', 0x2D},  {'W', 0x0D},  {'0', 0x1D},
      {'9', 0x19},  {0xBC, 0x2B}, {0xBF, 0x2C}, {0xDB, 0x21},
      {0xC0, 0x32}, {0x70, 0x7A}, {0x7B, 0x6F}, {0x83, 0x5A},
      {0x25, 0x7B}, {0x26, 0x7E}, {0x27, 0x7C}, {0x28, 0x7D},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        MacKeyCodeForWindowsKeyCode(static_cast<KeyboardCode>(c.key_code)),
        c.mac_key_code)
        << "key code 0x" << std::hex << c.key_code;
    EXPECT_EQ(KeyboardCodeFromKeyCode(c.mac_key_code), c.key_code)
        << "virtual key 0x" << std::hex << c.mac_key_code;
  }
  // Keys without a mapping.
  EXPECT_EQ(MacKeyCodeForWindowsKeyCode(static_cast<KeyboardCode>(0x2C)), 0);
  // 0xF704 is the character of the F1 key, not a key code; only KeyboardCodeFromNSEvent
  // understands it.
  EXPECT_EQ(MacKeyCodeForWindowsKeyCode(static_cast<KeyboardCode>(0xF704)), 0);
  EXPECT_EQ(KeyboardCodeFromKeyCode(0x7F), VKEY_UNKNOWN);
  EXPECT_EQ(KeyboardCodeFromKeyCode(0xFFFF), VKEY_UNKNOWN);
}

// Several cases pair a character with a virtual key that disagrees: "n" comes with 0x00, the A
// key, and must still give 'N'. That proves the character is tried first.
TEST(KeyboardCodeConversionMacTest, KeyCodeOfAnEvent) {
  struct Case {
    std::string characters;
    uint16_t mac_key_code;
    uint16_t expected;
  } cases[] = {
      // The character decides when a key of the layout types it.
      {"n", 0x00, 'N'},
      {"N", 0x2D, 'N'},
      {"?", 0x00, 0xBF},
      {"{", 0x00, 0xDB},
      {"\xEF\x9C\x84", 0x00, 0x70},  // the F1 key's character
      {"\xEF\x9C\x83", 0x00, 0x27},  // the right arrow's
      // Else the key code.
      {"", 0x7C, 0x27},
      {"\xC3\xA9", 0x2D, 'N'},
      {"\xFF", 0x7F, 0},
  };
  for (const Case& c : cases) {
    // The same text serves as the characters with and without modifiers, so these cases do not
    // tell the two apart.
    const NSEvent event = NSEvent::keyEventWithType(
        NSEventTypeKeyDown, NSPoint(), 0, 0, 0, nullptr, c.characters,
        c.characters, false, c.mac_key_code);
    EXPECT_EQ(KeyboardCodeFromNSEvent(event), c.expected)
        << "\"" << c.characters << "\" virtual key 0x" << std::hex
        << c.mac_key_code;
  }
}

}  // namespace
}  // namespace ui
