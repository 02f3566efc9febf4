// The value of each content-settings type in the content-settings histogram
// enumeration.

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_UMA_UTIL_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_UMA_UTIL_H_

#include "components/content_settings/core/common/content_settings_types.h"

namespace content_settings_uma_util {

// -1 for a type without a histogram value.
int ContentSettingTypeToHistogramValue(ContentSettingsType type);

// The embedder's values of its own types, asked first; -1 for a type it does
// not number, which then keeps the platform's value. Install before the first
// histogram is recorded.
using EmbedderHistogramValues = int (*)(ContentSettingsType type);
void SetEmbedderHistogramValues(EmbedderHistogramValues values);

}  // namespace content_settings_uma_util

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_UMA_UTIL_H_
