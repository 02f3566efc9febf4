// Any text as a code text through AcceleratorFromString, and as a JSON
// dictionary (what "pelva.accelerators" may hold) through the preference
// reader. Whatever parses must print a text that parses back to the same
// accelerator, and the reader keeps only ids of the command table.

#include <stddef.h>
#include <stdint.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/check.h"
#include "base/containers/flat_set.h"
#include "base/json/json_reader.h"
#include "base/logging.h"
#include "base/no_destructor.h"
#include "browser/ui/commands/accelerator_parsing.h"
#include "browser/ui/commands/accelerator_prefs.h"
#include "browser/ui/commands/command_table.h"

namespace {

void CheckRoundTrip(const ui::Accelerator& accelerator) {
  const std::string text = commands::AcceleratorToString(accelerator);
  const ui::Accelerator again = commands::AcceleratorFromString(text);
  // Key codes without a code text all print as an empty key.
  if (!commands::KeyCodeToCodeString(accelerator.key_code()).empty()) {
    CHECK(again == accelerator) << text;
  }
  CHECK_EQ(commands::AcceleratorToString(again), text);
  (void)commands::AcceleratorToDisplayString(accelerator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  logging::SetMinLogLevel(logging::LOGGING_FATAL);
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const ui::Accelerator parsed = commands::AcceleratorFromString(text);
  CHECK_EQ(parsed.modifiers() & ~commands::kAcceleratorModifierMask, 0);
  CheckRoundTrip(parsed);
  (void)commands::KeyCodeToName(parsed.key_code());

  static const base::NoDestructor<base::flat_set<int>> command_ids([] {
    const base::span<const int> ids = commands::GetCommandIds();
    return base::flat_set<int>(ids.begin(), ids.end());
  }());
  if (std::optional<base::Value::Dict> stored =
          base::JSONReader::ReadDict(text)) {
    const commands::CommandAccelerators read =
        commands::ReadAcceleratorsDict(*stored, *command_ids);
    for (const auto& [id, list] : read) {
      CHECK(commands::IsCommandInTable(id));
      for (const ui::Accelerator& accelerator : list) {
        CheckRoundTrip(accelerator);
      }
    }
  }
  return 0;
}
