/*
 * Checks the accelerator texts in both directions, from tables of cases and from the US-layout key
 * table itself. One test parses each input and prints it in both forms, others look up key names
 * and keypad codes directly, and the round-trip test goes from key code to text and back. The last
 * test pins the equality and ordering of ui::Accelerator, on which comparing a parsed accelerator
 * with a built-in one depends.
 */
#include "browser/ui/commands/accelerator_parsing.h"

#include <string>

#include <gtest/gtest.h>

#include "ui/events/event_constants.h"
#include "ui/events/keycodes/keyboard_code_conversion.h"

namespace commands {
namespace {

// One input with what it parses to and how the result prints. code_text differs from text where
// parsing drops or reorders something.
struct ParseCase {
  const char* text;
  int key_code;
  int modifiers;
  // The code text it prints back as.
  const char* code_text;
  const char* display_text;
};

constexpr int kCommand = ui::EF_COMMAND_DOWN;
constexpr int kShift = ui::EF_SHIFT_DOWN;
constexpr int kAlt = ui::EF_ALT_DOWN;

// The Space row's display text ends in a blank, since that key's value is the character itself.
// "+" splits into two empty pieces, while "Command+" splits into a modifier and an empty key,
// which is why the latter keeps its flag.
constexpr ParseCase kParseCases[] = {
    {"Command+Shift+KeyT", 84, kCommand | kShift, "Command+Shift+KeyT",
     "Command+Shift+t"},
    // Pieces are trimmed.
    {"  Shift +  KeyA ", 65, kShift, "Shift+KeyA", "Shift+a"},
    // Names print in table order, not input order.
    {"Shift+Command+KeyA", 65, kCommand | kShift, "Command+Shift+KeyA",
     "Command+Shift+a"},
    // Unknown modifier names are ignored.
    {"Hyper+KeyA", 65, 0, "KeyA", "a"},
    // Case matters for modifier names.
    {"command+KeyA", 65, 0, "KeyA", "a"},
    {"Alt", 18, 0, "Alt", "Alt"},
    {"Alt+Alt", 18, kAlt, "Alt+Alt", "Alt+Alt"},
    {"Shift+Shift+KeyB", 66, kShift, "Shift+KeyB", "Shift+b"},
    {"Control+Alt+AltGr+Fn+Command+Shift+Digit1", 49,
     0x10 | 0x4 | 0x8 | 0x40 | 0x2 | 0x20,
     "Command+Control+Alt+AltGr+Shift+Fn+Digit1",
     "Command+Control+Alt+AltGr+Shift+Fn+1"},
    {"AltGr", 165, 0, "AltGr", "AltGr"},
    {"AppNew", 235, 0, "AppNew", "Unknown Key: 235"},
    {"Command+AppClose", 236, kCommand, "Command+AppClose",
     "Command+Unknown Key: 236"},
    {"Command+BracketLeft", 219, kCommand, "Command+BracketLeft", "Command+["},
    {"Control+ArrowLeft", 37, ui::EF_CONTROL_DOWN, "Control+ArrowLeft",
     "Control+ArrowLeft"},
    {"F5", 116, 0, "F5", "F5"},
    {"Command+Space", 32, kCommand, "Command+Space", "Command+ "},
    // An empty text and texts naming no key give key code 0.
    {"", 0, 0, "", "Unknown Key: 0"},
    {"+", 0, 0, "", "Unknown Key: 0"},
    {"Command+", 0, kCommand, "Command+", "Command+Unknown Key: 0"},
    {"Command+keya", 0, kCommand, "Command+", "Command+Unknown Key: 0"},
    {"Command+NoSuchKey", 0, kCommand, "Command+", "Command+Unknown Key: 0"},
};

TEST(AcceleratorParsingTest, ParsesAndPrintsBothTexts) {
  for (const ParseCase& c : kParseCases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    const ui::Accelerator accelerator = AcceleratorFromString(c.text);
    EXPECT_EQ(accelerator.key_code(), c.key_code);
    EXPECT_EQ(accelerator.modifiers(), c.modifiers);
    // The text carries no key state; PRESSED matters because equality looks at it, as the last
    // test shows.
    EXPECT_EQ(accelerator.key_state(), ui::Accelerator::KeyState::PRESSED);
    EXPECT_EQ(accelerator.source_device_id(), -1);
    EXPECT_EQ(AcceleratorToString(accelerator), c.code_text);
    EXPECT_EQ(AcceleratorToDisplayString(accelerator), c.display_text);
  }
}

// key_code is a plain int, cast at the call, so that rows can hold codes such as 7 or 108 that no
// key has.
struct NameCase {
  int key_code;
  const char* display_name;
};

// The keypad keeps names of its own; 108 (no key of the layout) and the
// application keys take the general rule.
constexpr NameCase kNameCases[] = {
    {96, "Num0"},
    {97, "Num1"},
    {105, "Num9"},
    {106, "NumMultiply"},
    {107, "NumAdd"},
    {108, "Unknown Key: 108"},
    {109, "NumSubtract"},
    {110, "NumDecimal"},
    {111, "NumDivide"},
    {18, "Alt"},
    {164, "Alt"},
    {165, "AltGr"},
    {65, "a"},
    {90, "z"},
    {48, "0"},
    {13, "Enter"},
    {37, "ArrowLeft"},
    {187, "="},
    {222, "'"},
    {220, "\\"},
    {16, "Shift"},
    {235, "Unknown Key: 235"},
    {0, "Unknown Key: 0"},
    {7, "Unknown Key: 7"},
};

TEST(AcceleratorParsingTest, KeyCodeToNameFollowsTheNameTable) {
  for (const NameCase& c : kNameCases) {
    EXPECT_EQ(KeyCodeToName(static_cast<ui::KeyboardCode>(c.key_code)),
              c.display_name)
        << "key code " << c.key_code;
  }
}

// The code text follows the standard where the display text has names of its own: 96 is "Numpad0"
// here and "Num0" in kNameCases.
TEST(AcceleratorParsingTest, KeypadCodeTextsAreTheStandardCodeValues) {
  EXPECT_EQ(KeyCodeToCodeString(static_cast<ui::KeyboardCode>(96)), "Numpad0");
  EXPECT_EQ(KeyCodeToCodeString(static_cast<ui::KeyboardCode>(107)),
            "NumpadAdd");
  EXPECT_EQ(KeyCodeToCodeString(static_cast<ui::KeyboardCode>(111)),
            "NumpadDivide");
  EXPECT_EQ(KeyCodeToCodeString(static_cast<ui::KeyboardCode>(108)), "");
}

// Relies on the table not holding left Alt: 164 prints as "Alt" and would parse back to 18.
TEST(AcceleratorParsingTest, EveryKeyCodeOfTheTableRoundTripsThroughItsText) {
  for (size_t i = 0; i < ui::UsLayoutKeyTableSize(); ++i) {
    const ui::KeyboardCode key_code = ui::UsLayoutKeyTableEntry(i).key_code;
    // A modifier is added so that joining and splitting are exercised along with the key.
    const ui::Accelerator accelerator(key_code, ui::EF_CONTROL_DOWN);
    const std::string text = AcceleratorToString(accelerator);
    // Needed beside the round trip: key code 0 has an empty text, which parses to 0 again and
    // would pass the checks below.
    EXPECT_FALSE(KeyCodeToCodeString(key_code).empty())
        << "key code " << key_code;
    EXPECT_EQ(AcceleratorFromString(text), accelerator)
        << "key code " << key_code << " as \"" << text << "\"";
    EXPECT_EQ(KeyNameToCode(KeyCodeToCodeString(key_code)), key_code);
  }
}

TEST(AcceleratorParsingTest, EqualityAndOrderLookAtTheInterestingFlagsOnly) {
  const ui::Accelerator plain(ui::VKEY_A, ui::EF_COMMAND_DOWN);
  // Bit 0 and bit 17 are kept by the parser's mask but play no part here.
  EXPECT_EQ(plain, ui::Accelerator(ui::VKEY_A, ui::EF_COMMAND_DOWN |
                                                   ui::EF_IS_SYNTHESIZED |
                                                   ui::EF_IS_REPEAT));
  // Ignored flags must not affect the order either; if they did, a sorted lookup could miss an
  // accelerator that == finds.
  EXPECT_FALSE(plain < ui::Accelerator(ui::VKEY_A,
                                       ui::EF_COMMAND_DOWN | ui::EF_IS_REPEAT));
  EXPECT_NE(plain, ui::Accelerator(ui::VKEY_A, ui::EF_SHIFT_DOWN));
  EXPECT_NE(plain, ui::Accelerator(ui::VKEY_A, ui::EF_COMMAND_DOWN,
                                   ui::Accelerator::KeyState::RELEASED));
  ui::Accelerator interrupted = plain;
  interrupted.set_interrupted_by_mouse_event(true);
  EXPECT_NE(plain, interrupted);
  // Key code first, then key state, then modifiers.
  EXPECT_LT(
      ui::Accelerator(ui::VKEY_A, ui::EF_SHIFT_DOWN | ui::EF_COMMAND_DOWN),
      ui::Accelerator(static_cast<ui::KeyboardCode>('B'), 0));
  // By modifiers alone, Command would sort after none, so the key state has to be compared first.
  EXPECT_LT(
      ui::Accelerator(ui::VKEY_A, ui::EF_COMMAND_DOWN),
      ui::Accelerator(ui::VKEY_A, 0, ui::Accelerator::KeyState::RELEASED));
  // Same key and state, so the modifiers decide, Shift's flag value being the lower.
  EXPECT_LT(ui::Accelerator(ui::VKEY_A, ui::EF_SHIFT_DOWN),
            ui::Accelerator(ui::VKEY_A, ui::EF_CONTROL_DOWN));
}

}  // namespace
}  // namespace commands
