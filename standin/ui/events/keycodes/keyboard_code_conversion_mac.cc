/*
 * Maps between the platform's key codes and macOS virtual key codes, and finds the key code of a
 * macOS key event. One small table serves both directions, each by a linear scan. For an event,
 * the character typed is tried first through KeyboardCodeFromCharacter, and the table is consulted
 * only when no US-layout key types that character.
 */
#include "ui/events/keycodes/keyboard_code_conversion_mac.h"

#include <iterator>
#include <string>

#include "base/strings/utf_string_conversions.h"

namespace ui {

namespace {

// One key in both numberings. Each value appears in one row only, in either column, so the two
// lookups undo each other for every key in the table.
struct MacKey {
  // Letters and digits are written as characters, since their key codes equal the ASCII values of
  // the capitals and digits.
  uint16_t key_code;
  uint16_t mac_key_code;
};

// From the published virtual key codes of the US ANSI layout.
// clang-format off
constexpr MacKey kMacKeys[] = {
    {'A', 0x00}, {'S', 0x01}, {'D', 0x02}, {'F', 0x03}, {'H', 0x04},
    {'G', 0x05}, {'Z', 0x06}, {'X', 0x07}, {'C', 0x08}, {'V', 0x09},
    {'B', 0x0B}, {'Q', 0x0C}, {'W', 0x0D}, {'E', 0x0E}, {'R', 0x0F},
    {'Y', 0x10}, {'T', 0x11}, {'1', 0x12}, {'2', 0x13}, {'3', 0x14},
    {'4', 0x15}, {'6', 0x16}, {'5', 0x17}, {0xBB, 0x18},  // =
    {'9', 0x19}, {'7', 0x1A}, {0xBD, 0x1B},               // -
    {'8', 0x1C}, {'0', 0x1D}, {0xDD, 0x1E},               // ]
    {'O', 0x1F}, {'U', 0x20}, {0xDB, 0x21},               // [
    {'I', 0x22}, {'P', 0x23}, {'L', 0x25}, {'J', 0x26},
    {0xDE, 0x27},                                         // '
    {'K', 0x28}, {0xBA, 0x29},                            // ;
    {0xDC, 0x2A},                                         // backslash
    {0xBC, 0x2B},                                         // ,
    {0xBF, 0x2C},                                         // /
    {'N', 0x2D}, {'M', 0x2E}, {0xBE, 0x2F},               // .
    {0xC0, 0x32},                                         // `
    {0x80, 0x40},                                         // F17
    {0x81, 0x4F}, {0x82, 0x50}, {0x83, 0x5A},             // F18 to F20
    {0x74, 0x60}, {0x75, 0x61}, {0x76, 0x62}, {0x72, 0x63},  // F5 F6 F7 F3
    {0x77, 0x64}, {0x78, 0x65}, {0x7A, 0x67}, {0x7C, 0x69},  // F8 F9 F11 F13
    {0x7F, 0x6A}, {0x7D, 0x6B}, {0x79, 0x6D}, {0x7B, 0x6F},  // F16 F14 F10 F12
    {0x7E, 0x71}, {0x73, 0x76}, {0x71, 0x78}, {0x70, 0x7A},  // F15 F4 F2 F1
    {0x25, 0x7B}, {0x27, 0x7C}, {0x28, 0x7D}, {0x26, 0x7E},  // arrows
};
// clang-format on

// The key of a US layout that types `c` (shifted or not).
KeyboardCode KeyboardCodeFromCharacter(char16_t c) {
  // Key codes exist for capitals only, so lower case is folded: 'n' is VKEY_A + 13, or 0x4E, which
  // is 'N'.
  if (c >= 'a' && c <= 'z') {
    return static_cast<KeyboardCode>(VKEY_A + (c - 'a'));
  }
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
    return static_cast<KeyboardCode>(c);
  }
  // The function-key characters of the system's private-use area: the
  // four arrows, then F1 onwards.
  constexpr char16_t kUpArrow = 0xF700;
  constexpr char16_t kF1 = 0xF704;
  // 0xF704 + 19 is 0xF717. Both the characters and the key codes run without gaps, so an offset is
  // enough: 0xF714 is 16 past F1 and gives 0x70 + 16 = 0x80, F17.
  constexpr char16_t kF20 = kF1 + 19;
  // The characters run up, down, left, right while the key codes run left, up, right, down, so a
  // plain offset would not do. 0xF703 has index 3 and gives 0x27, the right arrow.
  constexpr uint16_t kArrows[] = {0x26, 0x28, 0x25,
                                  0x27};  // up down left right
  // Stopping short of kF1 keeps the index within 0 to 3.
  if (c >= kUpArrow && c < kF1) {
    return static_cast<KeyboardCode>(kArrows[c - kUpArrow]);
  }
  if (c >= kF1 && c <= kF20) {
    return static_cast<KeyboardCode>(VKEY_F1 + (c - kF1));
  }
  // The unshifted and shifted characters of a key share one result, as on a US layout: '/' and '?'
  // both give VKEY_OEM_2.
  switch (c) {
    case ')':
      return VKEY_0;
    case '!':
      return VKEY_1;
    case '@':
      // KeyboardCode names only some of the digits; the others are cast from their ASCII value,
      // here 0x32.
      return static_cast<KeyboardCode>('2');
    case '#':
      return static_cast<KeyboardCode>('3');
    case '$':
      return static_cast<KeyboardCode>('4');
    case '%':
      return static_cast<KeyboardCode>('5');
    case '^':
      return static_cast<KeyboardCode>('6');
    case '&':
      return static_cast<KeyboardCode>('7');
    case '*':
      return static_cast<KeyboardCode>('8');
    case '(':
      return VKEY_9;
    case ';':
    case ':':
      return VKEY_OEM_1;
    case '=':
    case '+':
      return VKEY_OEM_PLUS;
    case ',':
    case '<':
      return VKEY_OEM_COMMA;
    case '-':
    case '_':
      return VKEY_OEM_MINUS;
    case '.':
    case '>':
      return VKEY_OEM_PERIOD;
    case '/':
    case '?':
      return VKEY_OEM_2;
    case '`':
    case '~':
      return VKEY_OEM_3;
    case '[':
    case '{':
      return VKEY_OEM_4;
    case '\\':
    case '|':
      return VKEY_OEM_5;
    case ']':
    case '}':
      return VKEY_OEM_6;
    case '\'':
    case '"':
      return VKEY_OEM_7;
    default:
      // Tells KeyboardCodeFromNSEvent to fall back on the virtual key code, as for an accented
      // letter.
      return VKEY_UNKNOWN;
  }
}

}  // namespace

uint16_t MacKeyCodeForWindowsKeyCode(KeyboardCode key_code) {
  for (const MacKey& key : kMacKeys) {
    if (key.key_code == key_code) {
      return key.mac_key_code;
    }
  }
  return 0;
}

// Reads the same table the other way. Here 0 is an ordinary input, the A key, and not a sign of a
// missing key.
KeyboardCode KeyboardCodeFromKeyCode(uint16_t mac_key_code) {
  for (const MacKey& key : kMacKeys) {
    if (key.mac_key_code == mac_key_code) {
      return static_cast<KeyboardCode>(key.key_code);
    }
  }
  return VKEY_UNKNOWN;
}

KeyboardCode KeyboardCodeFromNSEvent(const NSEvent& event) {
  const std::u16string characters =
      base::UTF8ToUTF16(event.characters_ignoring_modifiers);
  if (!characters.empty()) {
    // Only the first UTF-16 unit counts. Half of a surrogate pair matches no case and so leads to
    // the fallback.
    const KeyboardCode code = KeyboardCodeFromCharacter(characters[0]);
    // The character outranks the key's position, so other layouts work: an event with "q" from
    // virtual key 0x00 gives 'Q', though that position is A on a US keyboard.
    if (code != VKEY_UNKNOWN) {
      return code;
    }
  }
  // Reached with no characters or an unmatched one; it can still give VKEY_UNKNOWN when the
  // virtual key is not in the table either.
  return KeyboardCodeFromKeyCode(event.key_code);
}

}  // namespace ui
