// "Local State" bytes through the profile-list reader.

#include <stddef.h>
#include <stdint.h>

#include "base/logging.h"
#include "browser/importer/chromium_family_profiles.h"
#include "fuzz/importer/fuzz_temp_file.h"

// Rewrites one temp file, kept across runs, with each input and parses it through
// ReadLocalStateProfiles. An empty list passes, but each returned entry must hold strings under
// both "id" and "name".
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzTempFile* file = new FuzzTempFile("Local State");
  logging::SetMinLogLevel(logging::LOGGING_FATAL);
  base::Value::List profiles =
      ReadLocalStateProfiles(file->Write(data, size));
  for (const base::Value& profile : profiles) {
    CHECK(profile.GetDict().FindString("id"));
    CHECK(profile.GetDict().FindString("name"));
  }
  return 0;
}
