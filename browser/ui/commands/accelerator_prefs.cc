/*
 * Reads accelerator assignments from two dictionary preferences and writes them back, in the texts
 * of accelerator_parsing. Each writer opens a scoped update, which notifies when it goes out of
 * scope, and reaches a command's list through EnsureCommandList(). The writers touch the
 * preferences alone, so a caller holding a copy it has read must change that too or read again.
 */
#include "browser/ui/commands/accelerator_prefs.h"

#include <string>

#include "base/strings/string_number_conversions.h"
#include "browser/ui/commands/accelerator_parsing.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"
#include "components/prefs/scoped_user_pref_update.h"

namespace commands {

namespace {

// The command's stored list, made empty where it is missing (or, were it
// ever stored as something else, where it is no list).
base::Value::List& EnsureCommandList(base::Value::Dict& stored,
                                     int command_id) {
  return *stored.EnsureList(base::NumberToString(command_id));
}

}  // namespace

void RegisterAcceleratorPrefs(PrefRegistrySimple* registry) {
  registry->RegisterDictionaryPref(kAcceleratorsPref);
  registry->RegisterDictionaryPref(kDefaultAcceleratorsPref);
}

CommandAccelerators ReadAcceleratorsDict(
    const base::Value::Dict& stored,
    const base::flat_set<int>& command_ids) {
  CommandAccelerators result;
  for (const auto [key, value] : stored) {
    int command_id = 0;
    // StringToInt() fails on a key with other characters beside the number, so " 12" or "12x" is
    // skipped, as is an id outside the set.
    if (!base::StringToInt(key, &command_id) ||
        !command_ids.contains(command_id) || !value.is_list()) {
      continue;
    }
    // Made before the texts are looked at, so an empty stored list still gives an entry.
    std::vector<ui::Accelerator>& list =
        GetOrAddCommandAccelerators(result, command_id);
    for (const base::Value& text : value.GetList()) {
      if (text.is_string()) {
        AppendAccelerator(list, AcceleratorFromString(text.GetString()));
      }
    }
  }
  return result;
}

CommandAccelerators ReadAcceleratorsPref(
    const PrefService* prefs,
    std::string_view pref_name,
    const base::flat_set<int>& command_ids) {
  return ReadAcceleratorsDict(prefs->GetDict(pref_name), command_ids);
}

void AddAcceleratorToPrefs(PrefService* prefs,
                           int command_id,
                           const ui::Accelerator& accelerator) {
  ScopedDictPrefUpdate update(prefs, kAcceleratorsPref);
  base::Value::List& list = EnsureCommandList(update.Get(), command_id);
  const std::string text = AcceleratorToString(accelerator);
  // Erasing first keeps a text once and makes it the newest: adding "F5" to ["F5", "AppNew"]
  // leaves ["AppNew", "F5"].
  list.EraseValue(base::Value(text));
  list.Append(text);
}

void RemoveAcceleratorFromPrefs(PrefService* prefs,
                                int command_id,
                                const ui::Accelerator& accelerator) {
  ScopedDictPrefUpdate update(prefs, kAcceleratorsPref);
  // A command with nothing stored is left with an empty list, not without a key.
  EnsureCommandList(update.Get(), command_id)
      .EraseValue(base::Value(AcceleratorToString(accelerator)));
}

void ClearCommandInPrefs(PrefService* prefs, int command_id) {
  ScopedDictPrefUpdate update(prefs, kAcceleratorsPref);
  EnsureCommandList(update.Get(), command_id).clear();
}

void WriteDefaultAcceleratorsPref(PrefService* prefs,
                                  const CommandAccelerators& defaults) {
  ScopedDictPrefUpdate update(prefs, kDefaultAcceleratorsPref);
  // Without this a withdrawn default would stay stored and, at each later start, be taken from the
  // user's assignment again.
  update->clear();
  for (const auto& [command_id, list] : defaults) {
    base::Value::List& stored = EnsureCommandList(update.Get(), command_id);
    for (const ui::Accelerator& accelerator : list) {
      stored.Append(AcceleratorToString(accelerator));
    }
  }
}

}  // namespace commands
