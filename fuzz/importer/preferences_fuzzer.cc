// Preferences bytes through the importable-extension reader.

#include <stddef.h>
#include <stdint.h>

#include "base/logging.h"
#include "browser/importer/chromium_family_profiles.h"
#include "fuzz/importer/fuzz_temp_file.h"

// Writes the input to a reused file, then hands the reader its folder rather than a path. No
// result is accepted; a returned list must be sorted, though equal neighbours pass.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzTempFile* file = new FuzzTempFile("Preferences");
  logging::SetMinLogLevel(logging::LOGGING_FATAL);
  file->Write(data, size);
  std::optional<std::vector<std::string>> ids =
      ReadImportableExtensionIds(file->folder());
  if (ids) {
    CHECK(std::is_sorted(ids->begin(), ids->end()));
  }
  return 0;
}
