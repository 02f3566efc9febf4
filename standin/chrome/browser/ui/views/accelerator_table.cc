#include "chrome/browser/ui/views/accelerator_table.h"

#include "ui/events/event_constants.h"

namespace {

using ui::EF_COMMAND_DOWN;
using ui::EF_CONTROL_DOWN;
using ui::EF_SHIFT_DOWN;

// A handful of the platform's window shortcuts: navigation, tab selection,
// zoom and the location bar.
constexpr AcceleratorMapping kAcceleratorMap[] = {
    {ui::VKEY_OEM_4, EF_COMMAND_DOWN, 33000},                      // back
    {ui::VKEY_OEM_6, EF_COMMAND_DOWN, 33001},                      // forward
    {static_cast<ui::KeyboardCode>('R'), EF_COMMAND_DOWN, 33002},  // reload
    {static_cast<ui::KeyboardCode>('R'), EF_COMMAND_DOWN | EF_SHIFT_DOWN,
     33007},                                                 // hard reload
    {ui::VKEY_TAB, EF_CONTROL_DOWN, 34016},                  // next tab
    {ui::VKEY_TAB, EF_CONTROL_DOWN | EF_SHIFT_DOWN, 34017},  // previous tab
    {ui::VKEY_1, EF_COMMAND_DOWN, 34018},                    // first tab
    {ui::VKEY_9, EF_COMMAND_DOWN, 34026},                    // last tab
    {static_cast<ui::KeyboardCode>('T'), EF_COMMAND_DOWN, 34014},  // new tab
    {ui::VKEY_OEM_PLUS, EF_COMMAND_DOWN, 38001},                   // zoom in
    {ui::VKEY_0, EF_COMMAND_DOWN, 38002},          // actual size
    {ui::VKEY_OEM_MINUS, EF_COMMAND_DOWN, 38003},  // zoom out
    {static_cast<ui::KeyboardCode>('L'), EF_COMMAND_DOWN, 39001},  // location
};

}  // namespace

base::span<const AcceleratorMapping> GetAcceleratorList() {
  return kAcceleratorMap;
}
