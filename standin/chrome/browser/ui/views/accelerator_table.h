// The platform's built-in keyboard accelerators of browser windows: (key
// code, modifier flags, command id) entries, in the platform's order. The
// main menu's key equivalents are not among them (the menu handles those).
//
//   for (const AcceleratorMapping& entry : GetAcceleratorList()) ...
//
// Threading: any thread; the table is constant.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_ACCELERATOR_TABLE_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_ACCELERATOR_TABLE_H_

#include "base/containers/span.h"
#include "ui/events/keycodes/keyboard_codes.h"

struct AcceleratorMapping {
  ui::KeyboardCode keycode;
  int modifiers;
  int command_id;
};

base::span<const AcceleratorMapping> GetAcceleratorList();

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_ACCELERATOR_TABLE_H_
