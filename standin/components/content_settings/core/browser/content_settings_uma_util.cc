#include "components/content_settings/core/browser/content_settings_uma_util.h"

#include "components/content_settings/core/common/pelva_content_settings_types.h"

namespace content_settings_uma_util {

int ContentSettingTypeToHistogramValue(ContentSettingsType type) {
  int pelva = content_settings::PelvaContentSettingTypeToHistogramValue(type);
  if (pelva >= 0) {
    return pelva;
  }
  int value = static_cast<int>(type);
  // The platform's own types keep their enumeration value.
  return value >= 0 && value < 121 ? value : -1;
}

}  // namespace content_settings_uma_util
