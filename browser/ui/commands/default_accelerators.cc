/*
 * Gathers accelerators from two sources, the extended table and the keys collected from the main
 * menu, into one map by command and one set. Each key passes through MakeAccelerator, so a menu
 * key in the set equals its entry in the map. GetExtendedAcceleratorList builds a fresh list on
 * each call, and BuildDefaultAccelerators walks the menu only after that list.
 */
#include "browser/ui/commands/default_accelerators.h"

#include "browser/ui/commands/main_menu_accelerators_mac.h"
#include "browser/ui/pelva_command_ids.h"
#include "ui/events/event_constants.h"

namespace commands {

namespace {

// Both list functions below read this array, so an entry added here reaches the defaults too; the
// unit test expects exactly one.
constexpr AcceleratorMapping kPelvaAccelerators[] = {
    {static_cast<ui::KeyboardCode>('M'), ui::EF_CONTROL_DOWN,
     IDC_TOGGLE_ACTIVE_TAB_MUTE},
};

// Pressed, at time 0, from no particular device; the constructor keeps
// the modifier bits accelerators have.
ui::Accelerator MakeAccelerator(uint32_t key_code, uint32_t modifiers) {
  return ui::Accelerator(static_cast<ui::KeyboardCode>(key_code),
                         static_cast<int>(modifiers));
}

}  // namespace

DefaultAccelerators::DefaultAccelerators() = default;
DefaultAccelerators::DefaultAccelerators(DefaultAccelerators&&) = default;
DefaultAccelerators& DefaultAccelerators::operator=(DefaultAccelerators&&) =
    default;
DefaultAccelerators::~DefaultAccelerators() = default;

base::span<const AcceleratorMapping> GetPelvaAcceleratorList() {
  return kPelvaAccelerators;
}

std::vector<AcceleratorMapping> GetExtendedAcceleratorList() {
  const base::span<const AcceleratorMapping> platform = GetAcceleratorList();
  // A copy, since the span only views the platform's table and cannot grow.
  std::vector<AcceleratorMapping> list(platform.begin(), platform.end());
  list.insert(list.end(), std::begin(kPelvaAccelerators),
              std::end(kPelvaAccelerators));
  return list;
}

DefaultAccelerators BuildDefaultAccelerators() {
  DefaultAccelerators result;
  // Runs before the menu's loop because a command's list keeps the order of arrival, repeats
  // included.
  for (const AcceleratorMapping& entry : GetExtendedAcceleratorList()) {
    AppendAccelerator(
        GetOrAddCommandAccelerators(result.defaults, entry.command_id),
        MakeAccelerator(entry.keycode, entry.modifiers));
  }
  for (const CommandKeyMapping& mapping : CollectMainMenuAccelerators()) {
    AppendAccelerator(
        GetOrAddCommandAccelerators(result.defaults, mapping.command_id),
        MakeAccelerator(mapping.key_code, mapping.modifiers));
  }
  // A second reading, as the menu is read for each use; equal keys of
  // several items collapse into one.
  for (const CommandKeyMapping& mapping : CollectMainMenuAccelerators()) {
    result.system_managed.insert(
        MakeAccelerator(mapping.key_code, mapping.modifiers));
  }
  return result;
}

}  // namespace commands
