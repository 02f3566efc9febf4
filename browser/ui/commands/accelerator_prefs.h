// The two profile preferences of the accelerator service, both
// dictionaries from a command id in decimal to a list of code texts:
//
//   "pelva.accelerators"          the current assignment, in assignment
//                                 order, no text twice in one list; a
//                                 command may hold an empty list;
//   "pelva.default_accelerators"  the built-in defaults as of the last start
//                                 that wrote them.
//
//   commands::AddAcceleratorToPrefs(prefs, 34014, accelerator);
//
// Each writer commits one scoped update. The readers skip what the service
// cannot use: keys that are no decimal id of `command_ids`, values that are
// not lists and list elements that are not texts.
//
// Threading: the UI thread (the preference service's).

#ifndef BROWSER_UI_COMMANDS_ACCELERATOR_PREFS_H_
#define BROWSER_UI_COMMANDS_ACCELERATOR_PREFS_H_

#include <string_view>

#include "base/containers/flat_set.h"
#include "base/values.h"
#include "browser/ui/commands/accelerators.h"

class PrefRegistrySimple;
class PrefService;

namespace commands {

inline constexpr char kAcceleratorsPref[] = "pelva.accelerators";
inline constexpr char kDefaultAcceleratorsPref[] = "pelva.default_accelerators";

void RegisterAcceleratorPrefs(PrefRegistrySimple* registry);

// `prefs` outlives each call.
CommandAccelerators ReadAcceleratorsPref(
    const PrefService* prefs,
    std::string_view pref_name,
    const base::flat_set<int>& command_ids);
// The reader's work on a stored dictionary.
CommandAccelerators ReadAcceleratorsDict(
    const base::Value::Dict& stored,
    const base::flat_set<int>& command_ids);

void AddAcceleratorToPrefs(PrefService* prefs,
                           int command_id,
                           const ui::Accelerator& accelerator);
void RemoveAcceleratorFromPrefs(PrefService* prefs,
                                int command_id,
                                const ui::Accelerator& accelerator);
void ClearCommandInPrefs(PrefService* prefs, int command_id);
void WriteDefaultAcceleratorsPref(PrefService* prefs,
                                  const CommandAccelerators& defaults);

}  // namespace commands

#endif  // BROWSER_UI_COMMANDS_ACCELERATOR_PREFS_H_
