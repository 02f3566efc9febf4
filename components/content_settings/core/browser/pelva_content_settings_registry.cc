/*
 * Adds the embedder's content settings to the platform's registry and connects them to the
 * provider, policy and histogram code. Installation hands function pointers and policy entries to
 * the platform's hooks, and the registration step runs when the registry is built. That step adds
 * new types through one helper with shared defaults, then replaces several platform types by
 * unregistering and registering them again. Install has to come first, because a registry, policy
 * provider or profile registry built earlier would have missed the hooks.
 */
#include "components/content_settings/core/browser/pelva_content_settings_registry.h"

#include <algorithm>

#include "components/constants/pref_names.h"
#include "components/content_settings/core/browser/content_settings_default_provider.h"
#include "components/content_settings/core/browser/content_settings_policy_provider.h"
#include "components/content_settings/core/browser/content_settings_registry.h"
#include "components/content_settings/core/browser/content_settings_uma_util.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/content_settings/core/browser/pelva_content_settings_pref_provider.h"
#include "components/content_settings/core/common/pelva_content_settings_types.h"
#include "components/pelva_palisar/core/common/features.h"

namespace content_settings {
namespace {

// Matches the signature of the map's factory hook, so the map receives the derived provider
// through a PrefProvider pointer.
std::unique_ptr<PrefProvider> CreatePelvaPrefProvider(PrefService* prefs,
                                                      bool off_the_record,
                                                      bool store_last_modified,
                                                      bool restore_session) {
  return std::make_unique<PelvaPrefProvider>(
      prefs, off_the_record, store_last_modified, restore_session);
}

using W = WebsiteSettingsInfo;
using C = ContentSettingsInfo;
using T = ContentSettingsType;

// Desktop platforms and Android.
constexpr uint32_t kPlatforms = WebsiteSettingsRegistry::DESKTOP |
                                WebsiteSettingsRegistry::PLATFORM_ANDROID;
// Pins the combined mask, so a change in the platform's flag values stops the build instead of
// silently changing where these types are registered.
static_assert(kPlatforms == 95);
constexpr auto kAnyOrigin = C::EXCEPTIONS_ON_SECURE_AND_INSECURE_ORIGINS;

// Puts the arguments in the order Register expects and fixes the platforms and origin rule for its
// callers. Unless told otherwise a type is syncable, inherited in incognito and has no allowlisted
// schemes. The set and the vector are taken by value, so moving them on leaves the caller's
// constants intact for the next call.
void RegisterPalisarType(
    ContentSettingsRegistry& registry,
    ContentSettingsType type,
    const char* name,
    ContentSetting initial_default,
    std::set<ContentSetting> valid,
    W::ScopingType scoping,
    W::SyncStatus sync = W::SYNCABLE,
    W::IncognitoBehavior incognito = W::INHERIT_IN_INCOGNITO,
    std::vector<std::string> allowlisted_schemes = {}) {
  registry.Register(type, name, initial_default, sync,
                    std::move(allowlisted_schemes), std::move(valid), scoping,
                    kPlatforms, incognito, kAnyOrigin);
}

}  // namespace

// The platform's types are already registered when this runs, which is why the replacements below
// can unregister them. Everything is computed afresh on each call, so a rebuilt registry picks up
// the current feature state.
void RegisterPelvaContentSettingsTypes(ContentSettingsRegistry& registry) {
  const std::set<ContentSetting> kAllowBlock = {CONTENT_SETTING_ALLOW,
                                                CONTENT_SETTING_BLOCK};
  const std::set<ContentSetting> kAllowBlockAsk = {
      CONTENT_SETTING_ALLOW, CONTENT_SETTING_BLOCK, CONTENT_SETTING_ASK};
  constexpr auto kTop = W::TOP_ORIGIN_ONLY_SCOPE;
  constexpr auto kWithTopExceptions =
      W::REQUESTING_ORIGIN_WITH_TOP_ORIGIN_EXCEPTIONS_SCOPE;

  RegisterPalisarType(registry, T::PELVA_ADS, "palisarAds",
                      CONTENT_SETTING_BLOCK, kAllowBlock, kTop);
  RegisterPalisarType(registry, T::PELVA_TRACKERS, "trackers",
                      CONTENT_SETTING_BLOCK, kAllowBlock, kTop);
  // Less permissive inheritance keeps an incognito profile from taking over a regular profile's
  // setting that is looser than its own default.
  RegisterPalisarType(registry, T::PELVA_HTTPS_UPGRADE, "httpsUpgrades",
                      CONTENT_SETTING_ASK, kAllowBlockAsk, kTop, W::SYNCABLE,
                      W::INHERIT_IF_LESS_PERMISSIVE);
  RegisterPalisarType(registry, T::PELVA_HTTP_UPGRADABLE_RESOURCES,
                      "httpUpgradableResources", CONTENT_SETTING_BLOCK,
                      kAllowBlock, kTop);
  RegisterPalisarType(registry, T::PELVA_REFERRERS, "referrers",
                      CONTENT_SETTING_BLOCK, kAllowBlock, kTop);
  // The initial default, CONTENT_SETTING_DEFAULT, is 0 and lies outside kAllowBlock. It marks that
  // no choice has been made, while a stored choice has to be allow or block. The same holds for
  // cosmetic filtering below.
  RegisterPalisarType(registry, T::PELVA_COOKIES, "palisarCookiesV3",
                      CONTENT_SETTING_DEFAULT, kAllowBlock, kWithTopExceptions,
                      W::SYNCABLE, W::INHERIT_IN_INCOGNITO,
                      {"chrome", "devtools"});
  RegisterPalisarType(registry, T::PELVA_COSMETIC_FILTERING,
                      "cosmeticFiltering", CONTENT_SETTING_DEFAULT, kAllowBlock,
                      kWithTopExceptions);
  RegisterPalisarType(registry, T::PELVA_FINGERPRINTING_V2, "fingerprintingV2",
                      CONTENT_SETTING_ASK, kAllowBlockAsk, kTop);
  RegisterPalisarType(registry, T::PELVA_PALISAR, "pelvaPalisar",
                      CONTENT_SETTING_ALLOW, kAllowBlock, kTop);

  // A type and its name can be registered once, so the platform's entry has to go before the
  // replacement is added. The same order applies to each replacement below.
  registry.UnRegister(T::AUTOPLAY);
  registry.Register(T::AUTOPLAY, "autoplay", CONTENT_SETTING_ALLOW,
                    W::UNSYNCABLE, {}, kAllowBlockAsk, kTop,
                    WebsiteSettingsRegistry::ALL_PLATFORMS,
                    W::INHERIT_IN_INCOGNITO, kAnyOrigin);

  RegisterPalisarType(registry, T::PELVA_GOOGLE_SIGN_IN, "pelva_google_sign_in",
                      CONTENT_SETTING_ASK, kAllowBlockAsk, kTop, W::UNSYNCABLE);

  // The parameter counts only while its feature is on.
  const bool forget_by_default =
      net::features::kPelvaForgetFirstPartyStorageByDefault.Get();
  // The default is settled here, when the registry is built. A later change of the feature has no
  // effect until the registry is built again.
  RegisterPalisarType(
      registry, T::PELVA_REMEMBER_1P_STORAGE, "pelva_remember_1p_storage",
      forget_by_default ? CONTENT_SETTING_BLOCK : CONTENT_SETTING_ALLOW,
      kAllowBlock, kTop, W::UNSYNCABLE);

  // Platform types the system blocks by default or narrows.
  const auto platforms = WebsiteSettingsRegistry::ALL_PLATFORMS;
  constexpr auto kSecureOnly = C::EXCEPTIONS_ON_SECURE_ORIGINS_ONLY;
  registry.UnRegister(T::BACKGROUND_SYNC);
  registry.Register(T::BACKGROUND_SYNC, "background-sync",
                    CONTENT_SETTING_BLOCK, W::UNSYNCABLE, {}, kAllowBlock, kTop,
                    platforms, W::INHERIT_IN_INCOGNITO, kSecureOnly);
  registry.UnRegister(T::SENSORS);
  // Ask is left out of the valid set, so sensors can be allowed or blocked but not prompted for.
  registry.Register(T::SENSORS, "sensors", CONTENT_SETTING_BLOCK, W::UNSYNCABLE,
                    {}, kAllowBlock, kTop, platforms, W::INHERIT_IN_INCOGNITO,
                    kAnyOrigin);
  registry.UnRegister(T::IDLE_DETECTION);
  // Here ask stays valid although the default is block, so a stored exception can still ask.
  registry.Register(T::IDLE_DETECTION, "idle-detection", CONTENT_SETTING_BLOCK,
                    W::UNSYNCABLE, {}, kAllowBlockAsk, kTop, platforms,
                    W::INHERIT_IF_LESS_PERMISSIVE, kSecureOnly);
  registry.UnRegister(T::STORAGE_ACCESS);
  registry.UnRegister(T::TOP_LEVEL_STORAGE_ACCESS);
  // The setting depends on the pair of requesting and top-level origin, unlike the types above
  // that use kTop and look at the top-level origin alone.
  registry.Register(T::STORAGE_ACCESS, "storage-access", CONTENT_SETTING_BLOCK,
                    W::UNSYNCABLE, {}, kAllowBlockAsk,
                    W::REQUESTING_AND_TOP_ORIGIN_SCOPE, platforms,
                    W::INHERIT_IF_LESS_PERMISSIVE, kSecureOnly);
  // Differs from STORAGE_ACCESS in incognito: nothing is inherited, not even a stricter setting.
  registry.Register(T::TOP_LEVEL_STORAGE_ACCESS, "top-level-storage-access",
                    CONTENT_SETTING_BLOCK, W::UNSYNCABLE, {}, kAllowBlockAsk,
                    W::REQUESTING_AND_TOP_ORIGIN_SCOPE, platforms,
                    W::DONT_INHERIT_IN_INCOGNITO, kSecureOnly);

  // The binary search below relies on this list being sorted by type value.
  const auto webcompat = GetWebcompatTypeNames();
  // Walks the numeric range with both ends included, so a type added between these two enumerators
  // is picked up once it has a name in the list.
  for (int value = static_cast<int>(T::PELVA_WEBCOMPAT_NONE);
       value <= static_cast<int>(T::PELVA_WEBCOMPAT_WEB_SOCKETS_POOL);
       ++value) {
    auto type = static_cast<ContentSettingsType>(value);
    auto it = std::ranges::lower_bound(webcompat, type, {},
                                       [](const auto& e) { return e.first; });
    // lower_bound returns the first entry not less than the type, which may belong to a later one.
    // With entries for 5 and 7, a search for 6 lands on 7, and the comparison skips it. Values
    // without a name are thus left unregistered.
    if (it == webcompat.end() || it->first != type) {
      continue;
    }
    // The temporary string supplies a null-terminated name. It lives until the end of this
    // statement, so the pointer is good for the duration of the call.
    RegisterPalisarType(registry, type, std::string(it->second).c_str(),
                        CONTENT_SETTING_ASK, kAllowBlockAsk, kTop,
                        W::UNSYNCABLE);
  }
}

void InstallPelvaContentSettings() {
  // This hands over the function without running it. The types come into being when the registry
  // is built.
  ContentSettingsRegistry::SetEmbedderRegistration(
      &RegisterPelvaContentSettingsTypes);
  content_settings_uma_util::SetEmbedderHistogramValues(
      &PelvaContentSettingTypeToHistogramValue);
  // Both managed lists feed the same type: a URL in the disabled list gets block and one in the
  // enabled list gets allow.
  PolicyProvider::SetEmbedderManagedContentSettingsMapEntries({
      {kManagedPalisarDisabledForUrls, ContentSettingsType::PELVA_PALISAR,
       CONTENT_SETTING_BLOCK},
      {kManagedPalisarEnabledForUrls, ContentSettingsType::PELVA_PALISAR,
       CONTENT_SETTING_ALLOW},
  });
  // The factory and the preference registration belong together, since the provider reads
  // preferences that have to be registered before it is built.
  HostContentSettingsMap::SetPrefProviderFactory(&CreatePelvaPrefProvider);
  HostContentSettingsMap::SetPrefProviderRegistration(
      &PelvaPrefProvider::RegisterProfilePrefs);
  // Lets the default provider tell which types may have a dictionary as their default. It covers
  // the core types, not everything registered above.
  DefaultProvider::SetDictionaryDefaultPredicate(
      &IsPalisarContentSettingsType);
}

}  // namespace content_settings
