/*
 * Holds the names of two groups of content settings types, core and webcompat, and answers queries
 * from them. The core type list, the type test and the name test all draw on one table, so a new
 * row there reaches all three. The histogram mapping is separate: it works on numeric ranges and
 * doesn't follow the tables.
 */
#include "components/content_settings/core/common/pelva_content_settings_types.h"

#include <algorithm>
#include <array>

#include "base/no_destructor.h"

namespace content_settings {
namespace {

using T = ContentSettingsType;

constexpr std::pair<ContentSettingsType, std::string_view> kCoreTypeNames[] = {
    {T::PELVA_ADS, "palisarAds"},
    {T::PELVA_COSMETIC_FILTERING, "cosmeticFiltering"},
    {T::PELVA_TRACKERS, "trackers"},
    {T::PELVA_HTTP_UPGRADABLE_RESOURCES, "httpUpgradableResources"},
    {T::PELVA_FINGERPRINTING_V2, "fingerprintingV2"},
    {T::PELVA_PALISAR, "pelvaPalisar"},
    {T::PELVA_REFERRERS, "referrers"},
    {T::PELVA_COOKIES, "palisarCookiesV3"},
};

constexpr std::pair<ContentSettingsType, std::string_view> kWebcompatNames[] = {
    {T::PELVA_WEBCOMPAT_NONE, "pelva-webcompat-none"},
    {T::PELVA_WEBCOMPAT_AUDIO, "pelva-webcompat-audio"},
    {T::PELVA_WEBCOMPAT_CANVAS, "pelva-webcompat-canvas"},
    {T::PELVA_WEBCOMPAT_DEVICE_MEMORY, "pelva-webcompat-device-memory"},
    {T::PELVA_WEBCOMPAT_EVENT_SOURCE_POOL, "pelva-webcompat-event-source-pool"},
    {T::PELVA_WEBCOMPAT_FONT, "pelva-webcompat-font"},
    {T::PELVA_WEBCOMPAT_HARDWARE_CONCURRENCY,
     "pelva-webcompat-hardware-concurrency"},
    {T::PELVA_WEBCOMPAT_KEYBOARD, "pelva-webcompat-keyboard"},
    {T::PELVA_WEBCOMPAT_LANGUAGE, "pelva-webcompat-language"},
    {T::PELVA_WEBCOMPAT_MEDIA_DEVICES, "pelva-webcompat-media-devices"},
    {T::PELVA_WEBCOMPAT_PLUGINS, "pelva-webcompat-plugins"},
    {T::PELVA_WEBCOMPAT_SCREEN, "pelva-webcompat-screen"},
    {T::PELVA_WEBCOMPAT_SPEECH_SYNTHESIS, "pelva-webcompat-speech-synthesis"},
    {T::PELVA_WEBCOMPAT_USB_DEVICE_SERIAL_NUMBER,
     "pelva-webcompat-usb-device-serial-number"},
    {T::PELVA_WEBCOMPAT_USER_AGENT, "pelva-webcompat-user-agent"},
    {T::PELVA_WEBCOMPAT_WEBGL, "pelva-webcompat-webgl"},
    {T::PELVA_WEBCOMPAT_WEBGL2, "pelva-webcompat-webgl2"},
    {T::PELVA_WEBCOMPAT_WEB_SOCKETS_POOL, "pelva-webcompat-web-sockets-pool"},
};

// Compares enum values at compile time, so a row placed out of enum order breaks the build.
static_assert(std::ranges::is_sorted(kWebcompatNames, {}, [](const auto& e) {
  return e.first;
}));

}  // namespace

// Built on the first call, in table order, and never destroyed, so the returned reference stays
// valid for the life of the process.
const std::vector<ContentSettingsType>& GetPalisarContentSettingsTypes() {
  static const base::NoDestructor<std::vector<ContentSettingsType>> types([] {
    std::vector<ContentSettingsType> list;
    for (const auto& [type, name] : kCoreTypeNames) {
      list.push_back(type);
    }
    return list;
  }());
  return *types;
}

bool IsPalisarContentSettingsType(ContentSettingsType type) {
  const auto& types = GetPalisarContentSettingsTypes();
  return std::find(types.begin(), types.end(), type) != types.end();
}

bool IsPalisarContentSettingsTypeName(std::string_view name) {
  return std::ranges::any_of(
      kCoreTypeNames, [name](const auto& e) { return e.second == name; });
}

std::span<const std::pair<ContentSettingsType, std::string_view>>
GetWebcompatTypeNames() {
  return kWebcompatNames;
}

// Shifts three ranges of enum values into separate blocks: 121 to 128 become 900 to 907, 129 to
// 131 become 911 to 913, and 132 to 149 become 950 to 967. For example, 130 gives 911 + 1 = 912. A
// type outside them gives -1, so a new type needs its range extended here.
int PelvaContentSettingTypeToHistogramValue(ContentSettingsType type) {
  int value = static_cast<int>(type);
  if (value >= 121 && value <= 128) {
    return 900 + (value - 121);
  }
  if (value >= 129 && value <= 131) {
    return 911 + (value - 129);
  }
  if (value >= 132 && value <= 149) {
    return 950 + (value - 132);
  }
  return -1;
}

}  // namespace content_settings
