// Any text gives a valid or an invalid pattern; a valid pattern prints to a
// text that parses back to it, and matching and comparing never fail.

#include <stddef.h>
#include <stdint.h>

#include <string_view>

#include "base/check.h"
#include "components/content_settings/core/common/content_settings_pattern.h"
#include "url/gurl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ContentSettingsPattern pattern =
      ContentSettingsPattern::FromString(text);
  if (!pattern.IsValid()) {
    CHECK(pattern.ToString().empty());
    return 0;
  }
  const std::string printed = pattern.ToString();
  const ContentSettingsPattern again =
      ContentSettingsPattern::FromString(printed);
  CHECK(again == pattern) << printed;
  CHECK_EQ(pattern.Compare(again), ContentSettingsPattern::IDENTITY);
  const ContentSettingsPattern wildcard = ContentSettingsPattern::Wildcard();
  CHECK_EQ(pattern.Compare(wildcard), -wildcard.Compare(pattern));
  pattern.Matches(GURL(text));
  pattern.Matches(GURL("https://www.example.com:8443/path?q"));
  return 0;
}
