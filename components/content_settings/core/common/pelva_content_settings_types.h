// The system's content-settings types: the eight core Palisar types and the
// webcompat types, one per web feature whose fingerprinting protection a
// site may be excepted from.
//
//   if (IsPalisarContentSettingsTypeName(stored_key)) ...
//
// Threading: the tables are immutable; any thread.

#ifndef COMPONENTS_CONTENT_SETTINGS_CORE_COMMON_PELVA_CONTENT_SETTINGS_TYPES_H_
#define COMPONENTS_CONTENT_SETTINGS_CORE_COMMON_PELVA_CONTENT_SETTINGS_TYPES_H_

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "components/content_settings/core/common/content_settings_types.h"

namespace content_settings {

// 121 to 128, in that order; built once.
const std::vector<ContentSettingsType>& GetPalisarContentSettingsTypes();
bool IsPalisarContentSettingsType(ContentSettingsType type);
// Byte-exact equality with the registered name of a core type.
bool IsPalisarContentSettingsTypeName(std::string_view name);

// (type, registered name) of every webcompat type, sorted by type.
std::span<const std::pair<ContentSettingsType, std::string_view>>
GetWebcompatTypeNames();

// The content-settings histogram value of a system type; -1 for a type
// that is not the system's.
int PelvaContentSettingTypeToHistogramValue(ContentSettingsType type);

}  // namespace content_settings

#endif  // COMPONENTS_CONTENT_SETTINGS_CORE_COMMON_PELVA_CONTENT_SETTINGS_TYPES_H_
