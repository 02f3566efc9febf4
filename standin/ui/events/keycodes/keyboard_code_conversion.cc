/*
 * Converts between physical keys, their W3C code texts, key codes and unmodified key values,
 * working from one constant table of a US layout. Lookups that start from a DomCode share
 * FindByDomCode, a binary search; those that start from a text or a key code scan from the front,
 * because the table is not ordered by either. Row order therefore matters twice: the binary search
 * depends on it, and it decides which key wins when several produce the same key code.
 * DomKeyToKeyString works from the DomKey alone. No state changes between calls, so they can come
 * in any order.
 */
#include <stdint.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "base/check.h"
#include "ui/events/keycodes/dom/keycode_converter.h"
#include "ui/events/keycodes/keyboard_code_conversion.h"

namespace ui {

namespace {

// One physical key of a US layout: its USB usage, its W3C code value, the
// key code it produces and its unmodified key value (one ASCII character
// for a printing key, else a W3C named key value).
struct UsLayoutKey {
  // HID page in the upper 16 bits, id in the lower: 0x070004 is page 7, id 4. It is cast to and
  // from DomCode unchanged, so a row needs no enumerator of its own in DomCode.
  uint32_t usage;
  // Views a string literal, so it stays valid for the life of the program.
  std::string_view code;
  // Not unique: 13 belongs to both Enter and NumpadEnter, and 16 to both Shift keys. Going from
  // key to key code can therefore lose which key it was.
  uint16_t key_code;
  // The length tells the two kinds apart: DomCodeToUsLayoutDomKey takes a text of size 1 as a
  // character and a longer one as a name. "F1" is thus a name and " " a character.
  std::string_view key;
};

// Sorted by usage, which is DomCode order.
constexpr UsLayoutKey kUsLayoutKeys[] = {
    {0x010082, "Sleep", 95, "Standby"},
    {0x070004, "KeyA", 65, "a"},
    {0x070005, "KeyB", 66, "b"},
    {0x070006, "KeyC", 67, "c"},
    {0x070007, "KeyD", 68, "d"},
    {0x070008, "KeyE", 69, "e"},
    {0x070009, "KeyF", 70, "f"},
    {0x07000A, "KeyG", 71, "g"},
    {0x07000B, "KeyH", 72, "h"},
    {0x07000C, "KeyI", 73, "i"},
    {0x07000D, "KeyJ", 74, "j"},
    {0x07000E, "KeyK", 75, "k"},
    {0x07000F, "KeyL", 76, "l"},
    {0x070010, "KeyM", 77, "m"},
    {0x070011, "KeyN", 78, "n"},
    {0x070012, "KeyO", 79, "o"},
    {0x070013, "KeyP", 80, "p"},
    {0x070014, "KeyQ", 81, "q"},
    {0x070015, "KeyR", 82, "r"},
    {0x070016, "KeyS", 83, "s"},
    {0x070017, "KeyT", 84, "t"},
    {0x070018, "KeyU", 85, "u"},
    {0x070019, "KeyV", 86, "v"},
    {0x07001A, "KeyW", 87, "w"},
    {0x07001B, "KeyX", 88, "x"},
    {0x07001C, "KeyY", 89, "y"},
    {0x07001D, "KeyZ", 90, "z"},
    {0x07001E, "Digit1", 49, "1"},
    {0x07001F, "Digit2", 50, "2"},
    {0x070020, "Digit3", 51, "3"},
    {0x070021, "Digit4", 52, "4"},
    {0x070022, "Digit5", 53, "5"},
    {0x070023, "Digit6", 54, "6"},
    {0x070024, "Digit7", 55, "7"},
    {0x070025, "Digit8", 56, "8"},
    {0x070026, "Digit9", 57, "9"},
    {0x070027, "Digit0", 48, "0"},
    {0x070028, "Enter", 13, "Enter"},
    {0x070029, "Escape", 27, "Escape"},
    {0x07002A, "Backspace", 8, "Backspace"},
    {0x07002B, "Tab", 9, "Tab"},
    {0x07002C, "Space", 32, " "},
    {0x07002D, "Minus", 189, "-"},
    {0x07002E, "Equal", 187, "="},
    {0x07002F, "BracketLeft", 219, "["},
    {0x070030, "BracketRight", 221, "]"},
    {0x070031, "Backslash", 220, "\\"},
    {0x070032, "IntlHash", 220, "\\"},
    {0x070033, "Semicolon", 186, ";"},
    {0x070034, "Quote", 222, "'"},
    {0x070035, "Backquote", 192, "`"},
    {0x070036, "Comma", 188, ","},
    {0x070037, "Period", 190, "."},
    {0x070038, "Slash", 191, "/"},
    {0x070039, "CapsLock", 20, "CapsLock"},
    {0x07003A, "F1", 112, "F1"},
    {0x07003B, "F2", 113, "F2"},
    {0x07003C, "F3", 114, "F3"},
    {0x07003D, "F4", 115, "F4"},
    {0x07003E, "F5", 116, "F5"},
    {0x07003F, "F6", 117, "F6"},
    {0x070040, "F7", 118, "F7"},
    {0x070041, "F8", 119, "F8"},
    {0x070042, "F9", 120, "F9"},
    {0x070043, "F10", 121, "F10"},
    {0x070044, "F11", 122, "F11"},
    {0x070045, "F12", 123, "F12"},
    {0x070046, "PrintScreen", 44, "PrintScreen"},
    {0x070047, "ScrollLock", 145, "ScrollLock"},
    {0x070048, "Pause", 19, "Pause"},
    {0x070049, "Insert", 45, "Insert"},
    {0x07004A, "Home", 36, "Home"},
    {0x07004B, "PageUp", 33, "PageUp"},
    {0x07004C, "Delete", 46, "Delete"},
    {0x07004D, "End", 35, "End"},
    {0x07004E, "PageDown", 34, "PageDown"},
    {0x07004F, "ArrowRight", 39, "ArrowRight"},
    {0x070050, "ArrowLeft", 37, "ArrowLeft"},
    {0x070051, "ArrowDown", 40, "ArrowDown"},
    {0x070052, "ArrowUp", 38, "ArrowUp"},
    {0x070053, "NumLock", 144, "NumLock"},
    {0x070054, "NumpadDivide", 111, "/"},
    {0x070055, "NumpadMultiply", 106, "*"},
    {0x070056, "NumpadSubtract", 109, "-"},
    {0x070057, "NumpadAdd", 107, "+"},
    {0x070058, "NumpadEnter", 13, "Enter"},
    {0x070059, "Numpad1", 97, "1"},
    {0x07005A, "Numpad2", 98, "2"},
    {0x07005B, "Numpad3", 99, "3"},
    {0x07005C, "Numpad4", 100, "4"},
    {0x07005D, "Numpad5", 101, "5"},
    {0x07005E, "Numpad6", 102, "6"},
    {0x07005F, "Numpad7", 103, "7"},
    {0x070060, "Numpad8", 104, "8"},
    {0x070061, "Numpad9", 105, "9"},
    {0x070062, "Numpad0", 96, "0"},
    {0x070063, "NumpadDecimal", 110, "."},
    {0x070064, "IntlBackslash", 226, "\\"},
    {0x070065, "ContextMenu", 93, "ContextMenu"},
    {0x070066, "Power", 152, "Power"},
    {0x070067, "NumpadEqual", 146, "="},
    {0x070068, "F13", 124, "F13"},
    {0x070069, "F14", 125, "F14"},
    {0x07006A, "F15", 126, "F15"},
    {0x07006B, "F16", 127, "F16"},
    {0x07006C, "F17", 128, "F17"},
    {0x07006D, "F18", 129, "F18"},
    {0x07006E, "F19", 130, "F19"},
    {0x07006F, "F20", 131, "F20"},
    {0x070070, "F21", 132, "F21"},
    {0x070071, "F22", 133, "F22"},
    {0x070072, "F23", 134, "F23"},
    {0x070073, "F24", 135, "F24"},
    {0x070074, "Open", 43, "Execute"},
    {0x070075, "Help", 47, "Help"},
    {0x070077, "Select", 41, "Select"},
    {0x070085, "NumpadComma", 194, ","},
    {0x070087, "IntlRo", 193, "\\"},
    {0x070088, "KanaMode", 21, "KanaMode"},
    {0x070089, "IntlYen", 255, "\\"},
    {0x07008A, "Convert", 28, "Convert"},
    {0x07008B, "NonConvert", 29, "NonConvert"},
    {0x070090, "Lang1", 21, "HangulMode"},
    {0x070091, "Lang2", 25, "HanjaMode"},
    {0x070092, "Lang3", 241, "Katakana"},
    {0x070093, "Lang4", 242, "Hiragana"},
    {0x070094, "Lang5", 243, "ZenkakuHankaku"},
    {0x07009B, "Abort", 3, "Cancel"},
    {0x0700BB, "NumpadBackspace", 8, "Backspace"},
    {0x0700D8, "NumpadClear", 12, "Clear"},
    {0x0700E0, "ControlLeft", 17, "Control"},
    {0x0700E1, "ShiftLeft", 16, "Shift"},
    {0x0700E2, "AltLeft", 18, "Alt"},
    {0x0700E3, "MetaLeft", 91, "Meta"},
    {0x0700E4, "ControlRight", 17, "Control"},
    {0x0700E5, "ShiftRight", 16, "Shift"},
    {0x0700E6, "AltRight", 18, "Alt"},
    {0x0700E7, "MetaRight", 92, "Meta"},
    {0x0C006F, "BrightnessUp", 217, "BrightnessUp"},
    {0x0C0070, "BrightnessDown", 216, "BrightnessDown"},
    {0x0C00B0, "MediaPlay", 250, "MediaPlay"},
    {0x0C00B5, "MediaTrackNext", 176, "MediaTrackNext"},
    {0x0C00B6, "MediaTrackPrevious", 177, "MediaTrackPrevious"},
    {0x0C00B7, "MediaStop", 178, "MediaStop"},
    {0x0C00CD, "MediaPlayPause", 179, "MediaPlayPause"},
    {0x0C00E2, "AudioVolumeMute", 173, "AudioVolumeMute"},
    {0x0C00E9, "AudioVolumeUp", 175, "AudioVolumeUp"},
    {0x0C00EA, "AudioVolumeDown", 174, "AudioVolumeDown"},
    {0x0C0183, "MediaSelect", 181, "LaunchMediaPlayer"},
    {0x0C018A, "LaunchMail", 180, "LaunchMail"},
    {0x0C0192, "LaunchApp2", 183, "LaunchApplication2"},
    {0x0C0194, "LaunchApp1", 182, "LaunchApplication1"},
    {0x0C0221, "BrowserSearch", 170, "BrowserSearch"},
    {0x0C0223, "BrowserHome", 172, "BrowserHome"},
    {0x0C0224, "BrowserBack", 166, "BrowserBack"},
    {0x0C0225, "BrowserForward", 167, "BrowserForward"},
    {0x0C0226, "BrowserStop", 169, "BrowserStop"},
    {0x0C0227, "BrowserRefresh", 168, "BrowserRefresh"},
    {0x0C022A, "BrowserFavorites", 171, "BrowserFavorites"},
    {0x0C0232, "ZoomToggle", 251, "ZoomToggle"},
};

// Compares each row with the one before it, hence the start at 1. The test is >=, so two rows with
// the same usage fail as well as rows out of order.
constexpr bool IsSortedByUsage() {
  for (size_t i = 1; i < std::size(kUsLayoutKeys); ++i) {
    if (kUsLayoutKeys[i - 1].usage >= kUsLayoutKeys[i].usage) {
      return false;
    }
  }
  return true;
}
// Stops the build when a row is added in the wrong place. Without it the binary search could miss
// keys that are in the table, with no other sign of trouble.
static_assert(IsSortedByUsage(), "the key table is searched by DomCode");

// Returns the row for `code`, or null when the table has none; the pointer is into the static
// table and is not owned by the caller. The usages have gaps: 0x070076 lies between Help
// (0x070075) and Select (0x070077), so the search stops at Select, the usages differ and the
// result is null. DomCode::NONE likewise stops at the first row and gives null.
const UsLayoutKey* FindByDomCode(DomCode code) {
  const uint32_t usage = static_cast<uint32_t>(code);
  const UsLayoutKey* it = std::lower_bound(
      std::begin(kUsLayoutKeys), std::end(kUsLayoutKeys), usage,
      [](const UsLayoutKey& key, uint32_t u) { return key.usage < u; });
  // lower_bound gives the first row not below `usage`, which need not be a match. The end test
  // must come first, since a usage above the last row (0x0C0232) yields end, which must not be
  // dereferenced.
  if (it == std::end(kUsLayoutKeys) || it->usage != usage) {
    return nullptr;
  }
  return it;
}

}  // namespace

// static
DomCode KeycodeConverter::CodeStringToDomCode(std::string_view code) {
  // No row has an empty code text, so this only spares the scan.
  if (code.empty()) {
    return DomCode::NONE;
  }
  // The table is ordered by usage, not by text, so this is a linear scan with an exact comparison:
  // "KeyA" matches, "keya" runs through every row and ends in NONE.
  for (const UsLayoutKey& key : kUsLayoutKeys) {
    if (key.code == code) {
      // DomCode has a fixed underlying type of uint32_t, so each usage is a valid value even
      // without an enumerator: "Enter" gives 0x070028.
      return static_cast<DomCode>(key.usage);
    }
  }
  return DomCode::NONE;
}

// static
std::string KeycodeConverter::DomCodeToCodeString(DomCode code) {
  // DomCode::NONE needs no test of its own, as usage 0 is not in the table and comes back as null.
  const UsLayoutKey* key = FindByDomCode(code);
  return key ? std::string(key->code) : std::string();
}

// static
std::string KeycodeConverter::DomKeyToKeyString(DomKey key) {
  // Takes in both named keys and the null key; the latter has an empty name, which gives the empty
  // result.
  if (!key.IsCharacter()) {
    return std::string(key.name());
  }
  // Only the ASCII characters of the US layout are made here.
  const char32_t c = key.ToCharacter();
  // Below 0x80 the UTF-8 form of a character is one byte of the same value, which is what lets the
  // next line build the text from a single char. A larger value would need several bytes, and the
  // cast would cut it short.
  CHECK_LT(static_cast<uint32_t>(c), 0x80u);
  return std::string(1, static_cast<char>(c));
}

// Keys that share a key code become indistinguishable here: ShiftLeft and ShiftRight both give 16.
KeyboardCode DomCodeToUsLayoutKeyboardCode(DomCode code) {
  const UsLayoutKey* key = FindByDomCode(code);
  return key ? static_cast<KeyboardCode>(key->key_code) : VKEY_UNKNOWN;
}

// The first row with the key code wins, so the lowest usage does: 13 gives Enter (0x070028), not
// NumpadEnter (0x070058). A trip from DomCode to key code and back may thus end at a different
// key. VKEY_LMENU and VKEY_RMENU give NONE, because both Alt rows carry 18 (VKEY_MENU).
DomCode UsLayoutKeyboardCodeToDomCode(KeyboardCode key_code) {
  // No row has key code 0, so the scan could not find one.
  if (key_code == VKEY_UNKNOWN) {
    return DomCode::NONE;
  }
  for (const UsLayoutKey& key : kUsLayoutKeys) {
    if (key.key_code == key_code) {
      return static_cast<DomCode>(key.usage);
    }
  }
  return DomCode::NONE;
}

// Fills both outputs from one row, and only once the row is found. US_A gives the character 'a'
// with key code 65; 0x07003A gives the named key "F1" with 112. Both pointers are written without
// a null test, so callers must pass valid ones.
bool DomCodeToUsLayoutDomKey(DomCode code,
                             DomKey* dom_key,
                             KeyboardCode* key_code) {
  const UsLayoutKey* key = FindByDomCode(code);
  if (!key) {
    return false;
  }
  *dom_key = key->key.size() == 1
                 ? DomKey::FromCharacter(static_cast<char32_t>(key->key[0]))
                 : DomKey::Named(key->key);
  *key_code = static_cast<KeyboardCode>(key->key_code);
  // The named key holds a view of the table's literal, so the caller may keep `dom_key` for as
  // long as it likes.
  return true;
}

// The bound for UsLayoutKeyTableEntry: valid indexes run from 0 to one less than this.
size_t UsLayoutKeyTableSize() {
  return std::size(kUsLayoutKeys);
}

// Returns the pair by value. A walk over all indexes meets each DomCode once but may meet a key
// code more than once, such as 220 for Backslash and again for IntlHash.
DomCodeKeyboardCodePair UsLayoutKeyTableEntry(size_t index) {
  // An index equal to the table size already fails here, before the array is read.
  CHECK_LT(index, std::size(kUsLayoutKeys));
  return {static_cast<DomCode>(kUsLayoutKeys[index].usage),
          static_cast<KeyboardCode>(kUsLayoutKeys[index].key_code)};
}

}  // namespace ui
