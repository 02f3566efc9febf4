/*
 * Builds the two process-wide tables that describe each setting type: its name, preference paths,
 * default, valid values and rules for sync, scope and incognito. ContentSettingsRegistry::Init()
 * fills both, with the website table as the owner of the basic description and the content table
 * adding the valid values on top through a raw pointer. Asking for either instance triggers the
 * build, which also calls the embedder's registration, so that function has to be set before the
 * first GetInstance() call. Entries are removed from the content table first, since its infos
 * point into the other one.
 */
#include "components/content_settings/core/browser/content_settings_registry.h"

#include "base/check.h"
#include "base/no_destructor.h"
#include "components/pref_registry/pref_registry_syncable.h"

namespace content_settings {

// ---- WebsiteSettingsInfo / ContentSettingsInfo ----------------------------

WebsiteSettingsInfo::WebsiteSettingsInfo(ContentSettingsType type,
                                         const std::string& name,
                                         base::Value initial_default_value,
                                         SyncStatus sync_status,
                                         LossyStatus lossy_status,
                                         ScopingType scoping_type,
                                         IncognitoBehavior incognito_behavior)
    : type_(type),
      name_(name),
      pref_name_("profile.content_settings.exceptions." + name),
      default_value_pref_name_("profile.default_content_setting_values." +
                               name),
      initial_default_value_(std::move(initial_default_value)),
      sync_status_(sync_status),
      lossy_status_(lossy_status),
      scoping_type_(scoping_type),
      incognito_behavior_(incognito_behavior) {}

WebsiteSettingsInfo::~WebsiteSettingsInfo() = default;

// Only SYNCABLE types get the sync flag; 0 registers the preference without it.
uint32_t WebsiteSettingsInfo::GetPrefRegistrationFlags() const {
  return sync_status_ == SYNCABLE
             ? user_prefs::PrefRegistrySyncable::SYNCABLE_PREF
             : 0u;
}

// Keeps a raw pointer to the website info, which has to outlive this object; the removal order in
// ContentSettingsRegistry sees to that.
ContentSettingsInfo::ContentSettingsInfo(
    const WebsiteSettingsInfo* website_settings_info,
    std::vector<std::string> allowlisted_schemes,
    std::set<ContentSetting> valid_settings,
    ExceptionsSecureOrInsecure origin_restriction)
    : website_settings_info_(website_settings_info),
      allowlisted_schemes_(std::move(allowlisted_schemes)),
      valid_settings_(std::move(valid_settings)),
      origin_restriction_(origin_restriction) {}

ContentSettingsInfo::~ContentSettingsInfo() = default;

// DEFAULT is turned down before the type's valid values are consulted. For popups, whose values
// are allow and block, ask is therefore refused as a default.
bool ContentSettingsInfo::IsDefaultSettingValid(ContentSetting setting) const {
  // A type's default may be ask only when ask is a valid value of it.
  return setting != CONTENT_SETTING_DEFAULT && IsSettingValid(setting);
}

// ---- WebsiteSettingsRegistry ----------------------------------------------

WebsiteSettingsRegistry::WebsiteSettingsRegistry() = default;
WebsiteSettingsRegistry::~WebsiteSettingsRegistry() = default;

namespace {

ContentSettingsRegistry::EmbedderRegistration g_embedder_registration = nullptr;
// Set once construction begins and not cleared again, not even by ResetForTesting().
bool g_registry_built = false;

// The website registry without going through its GetInstance(), which would
// recurse into ours while ours is being built.
WebsiteSettingsRegistry* RawWebsiteSettingsRegistry() {
  // NoDestructor keeps the table alive to the end of the process, so the info pointers handed out
  // do not dangle at exit.
  static base::NoDestructor<WebsiteSettingsRegistry> instance;
  return instance.get();
}

}  // namespace

// static
WebsiteSettingsRegistry* WebsiteSettingsRegistry::GetInstance() {
  // Building the content-settings registry fills this one.
  ContentSettingsRegistry::GetInstance();
  return RawWebsiteSettingsRegistry();
}

// Null for a type that is not registered, including one left out on this platform; the pointer
// stays owned by the registry.
const WebsiteSettingsInfo* WebsiteSettingsRegistry::Get(
    ContentSettingsType type) const {
  auto it = infos_.find(type);
  return it == infos_.end() ? nullptr : it->second.get();
}

// A linear search, since the table is keyed by type; Register() uses it to keep names unique.
const WebsiteSettingsInfo* WebsiteSettingsRegistry::GetByName(
    std::string_view name) const {
  for (const auto& [type, info] : infos_) {
    if (info->name() == name) {
      return info.get();
    }
  }
  return nullptr;
}

const WebsiteSettingsInfo* WebsiteSettingsRegistry::Register(
    ContentSettingsType type,
    const std::string& name,
    base::Value initial_default_value,
    WebsiteSettingsInfo::SyncStatus sync_status,
    WebsiteSettingsInfo::LossyStatus lossy_status,
    WebsiteSettingsInfo::ScopingType scoping_type,
    uint32_t platform,
    WebsiteSettingsInfo::IncognitoBehavior incognito_behavior) {
  // The mask has to share a bit with the running platform. A type registered for DESKTOP alone is
  // absent elsewhere, and null tells the caller so.
  if (!(platform & kRunningPlatform)) {
    return nullptr;
  }
  // A second registration would replace the info while earlier callers still hold pointers to it,
  // so it is fatal.
  CHECK(!infos_.contains(type))
      << "content-settings type registered twice: " << static_cast<int>(type);
  // Names form the preference paths, so two types with one name would share stored data: "popups"
  // gives "profile.content_settings.exceptions.popups".
  CHECK(!GetByName(name)) << "content-settings name registered twice: " << name;
  auto info = std::make_unique<WebsiteSettingsInfo>(
      type, name, std::move(initial_default_value), sync_status, lossy_status,
      scoping_type, incognito_behavior);
  const WebsiteSettingsInfo* raw = info.get();
  infos_[type] = std::move(info);
  return raw;
}

// Destroys the info, so any ContentSettingsInfo that points to it has to be gone already.
void WebsiteSettingsRegistry::UnRegister(ContentSettingsType type) {
  infos_.erase(type);
}

void WebsiteSettingsRegistry::ResetForTesting() {
  infos_.clear();
}

// ---- ContentSettingsRegistry ----------------------------------------------

// static
ContentSettingsRegistry* ContentSettingsRegistry::GetInstance() {
  // The raw accessor is needed here: WebsiteSettingsRegistry::GetInstance() calls back into this
  // function, and re-entering the initialisation of a static is undefined behaviour.
  static base::NoDestructor<ContentSettingsRegistry> instance(
      RawWebsiteSettingsRegistry());
  return instance.get();
}

// static
void ContentSettingsRegistry::SetEmbedderRegistration(
    EmbedderRegistration registration) {
  // Setting the same function again has no effect at any time, even after the build; only a change
  // is checked.
  if (registration == g_embedder_registration) {
    return;
  }
  // A registry built without the embedder's types would stay without them.
  CHECK(!g_registry_built)
      << "the embedder's content-settings types come after the registry";
  g_embedder_registration = registration;
}

ContentSettingsRegistry::ContentSettingsRegistry(
    WebsiteSettingsRegistry* website_settings)
    : website_settings_registry_(website_settings) {
  // Raised before Init(), so the embedder's function cannot swap the registration while it runs.
  g_registry_built = true;
  Init();
}

ContentSettingsRegistry::~ContentSettingsRegistry() = default;

const ContentSettingsInfo* ContentSettingsRegistry::Get(
    ContentSettingsType type) const {
  auto it = infos_.find(type);
  return it == infos_.end() ? nullptr : it->second.get();
}

// Registers the type in the website table first and, if that accepts it, adds the content info
// that points to the new entry.
void ContentSettingsRegistry::Register(
    ContentSettingsType type,
    const std::string& name,
    ContentSetting initial_default_value,
    WebsiteSettingsInfo::SyncStatus sync_status,
    std::vector<std::string> allowlisted_schemes,
    std::set<ContentSetting> valid_settings,
    WebsiteSettingsInfo::ScopingType scoping_type,
    uint32_t platform,
    WebsiteSettingsInfo::IncognitoBehavior incognito_behavior,
    ContentSettingsInfo::ExceptionsSecureOrInsecure origin_restriction) {
  const WebsiteSettingsInfo* website_info =
      website_settings_registry_->Register(
          type, name, base::Value(static_cast<int>(initial_default_value)),
          sync_status, WebsiteSettingsInfo::NOT_LOSSY, scoping_type, platform,
          incognito_behavior);
  if (!website_info) {
    return;
  }
  infos_[type] = std::make_unique<ContentSettingsInfo>(
      website_info, std::move(allowlisted_schemes), std::move(valid_settings),
      origin_restriction);
}

void ContentSettingsRegistry::UnRegister(ContentSettingsType type) {
  // The content info goes first because it points into the website entry removed next.
  infos_.erase(type);
  website_settings_registry_->UnRegister(type);
}

void ContentSettingsRegistry::ResetForTesting() {
  // Same order as in UnRegister(). Init() then registers the platform's and the embedder's types
  // afresh; info pointers obtained earlier are invalid.
  infos_.clear();
  website_settings_registry_->ResetForTesting();
  Init();
}

void ContentSettingsRegistry::Init() {
  using W = WebsiteSettingsInfo;
  using C = ContentSettingsInfo;
  constexpr uint32_t kAll = WebsiteSettingsRegistry::ALL_PLATFORMS;
  constexpr auto kAnyOrigin = C::EXCEPTIONS_ON_SECURE_AND_INSECURE_ORIGINS;
  constexpr auto kSecureOnly = C::EXCEPTIONS_ON_SECURE_ORIGINS_ONLY;
  const std::set<ContentSetting> kAllowBlock = {CONTENT_SETTING_ALLOW,
                                                CONTENT_SETTING_BLOCK};
  const std::set<ContentSetting> kAllowBlockAsk = {
      CONTENT_SETTING_ALLOW, CONTENT_SETTING_BLOCK, CONTENT_SETTING_ASK};

  // Cookies are the one type here that accepts session-only, and ask is missing from the values,
  // so it cannot become the default.
  Register(ContentSettingsType::COOKIES, "cookies", CONTENT_SETTING_ALLOW,
           W::SYNCABLE, {"chrome", "devtools"},
           {CONTENT_SETTING_ALLOW, CONTENT_SETTING_BLOCK,
            CONTENT_SETTING_SESSION_ONLY},
           W::REQUESTING_ORIGIN_WITH_TOP_ORIGIN_EXCEPTIONS_SCOPE, kAll,
           W::INHERIT_IN_INCOGNITO, kAnyOrigin);
  Register(ContentSettingsType::IMAGES, "images", CONTENT_SETTING_ALLOW,
           W::SYNCABLE, {"chrome", "devtools"}, kAllowBlock,
           W::TOP_ORIGIN_ONLY_SCOPE, kAll, W::INHERIT_IN_INCOGNITO, kAnyOrigin);
  Register(ContentSettingsType::JAVASCRIPT, "javascript", CONTENT_SETTING_ALLOW,
           W::SYNCABLE, {"chrome", "devtools"}, kAllowBlock,
           W::TOP_ORIGIN_ONLY_SCOPE, kAll, W::INHERIT_IN_INCOGNITO, kAnyOrigin);
  // Blocked until a rule or default says otherwise; the other content settings in this list start
  // at allow or ask.
  Register(ContentSettingsType::POPUPS, "popups", CONTENT_SETTING_BLOCK,
           W::SYNCABLE, {"chrome", "devtools"}, kAllowBlock,
           W::TOP_ORIGIN_ONLY_SCOPE, kAll, W::INHERIT_IN_INCOGNITO, kAnyOrigin);
  Register(ContentSettingsType::GEOLOCATION, "geolocation", CONTENT_SETTING_ASK,
           W::UNSYNCABLE, {}, kAllowBlockAsk,
           W::REQUESTING_AND_TOP_ORIGIN_SCOPE, kAll,
           W::INHERIT_IF_LESS_PERMISSIVE, kSecureOnly);
  Register(ContentSettingsType::NOTIFICATIONS, "notifications",
           CONTENT_SETTING_ASK, W::UNSYNCABLE, {}, kAllowBlockAsk,
           W::REQUESTING_AND_TOP_ORIGIN_SCOPE, kAll,
           W::INHERIT_IF_LESS_PERMISSIVE, kSecureOnly);
  Register(ContentSettingsType::MEDIASTREAM_MIC, "media-stream-mic",
           CONTENT_SETTING_ASK, W::UNSYNCABLE, {}, kAllowBlockAsk,
           W::REQUESTING_AND_TOP_ORIGIN_SCOPE, kAll,
           W::INHERIT_IF_LESS_PERMISSIVE, kSecureOnly);
  Register(ContentSettingsType::MEDIASTREAM_CAMERA, "media-stream-camera",
           CONTENT_SETTING_ASK, W::UNSYNCABLE, {}, kAllowBlockAsk,
           W::REQUESTING_AND_TOP_ORIGIN_SCOPE, kAll,
           W::INHERIT_IF_LESS_PERMISSIVE, kSecureOnly);
  // The only type here that starts at ask and is synced.
  Register(ContentSettingsType::AUTOMATIC_DOWNLOADS, "automatic-downloads",
           CONTENT_SETTING_ASK, W::SYNCABLE, {}, kAllowBlockAsk,
           W::TOP_ORIGIN_ONLY_SCOPE, kAll, W::INHERIT_IN_INCOGNITO, kAnyOrigin);
  Register(ContentSettingsType::BLUETOOTH_GUARD, "bluetooth-guard",
           CONTENT_SETTING_ASK, W::UNSYNCABLE, {}, kAllowBlockAsk,
           W::REQUESTING_AND_TOP_ORIGIN_SCOPE, kAll,
           W::INHERIT_IF_LESS_PERMISSIVE, kSecureOnly);
  Register(ContentSettingsType::AUTOPLAY, "autoplay", CONTENT_SETTING_ALLOW,
           W::UNSYNCABLE, {}, kAllowBlock, W::TOP_ORIGIN_ONLY_SCOPE, kAll,
           W::INHERIT_IN_INCOGNITO, kAnyOrigin);
  // No ask value: the type is either allowed or blocked, and starts allowed.
  Register(ContentSettingsType::BACKGROUND_SYNC, "background-sync",
           CONTENT_SETTING_ALLOW, W::UNSYNCABLE, {}, kAllowBlock,
           W::TOP_ORIGIN_ONLY_SCOPE, kAll, W::INHERIT_IN_INCOGNITO,
           kSecureOnly);
  Register(ContentSettingsType::SENSORS, "sensors", CONTENT_SETTING_ALLOW,
           W::UNSYNCABLE, {}, kAllowBlockAsk, W::TOP_ORIGIN_ONLY_SCOPE, kAll,
           W::INHERIT_IN_INCOGNITO, kAnyOrigin);
  Register(ContentSettingsType::IDLE_DETECTION, "idle-detection",
           CONTENT_SETTING_ASK, W::UNSYNCABLE, {}, kAllowBlockAsk,
           W::TOP_ORIGIN_ONLY_SCOPE, kAll, W::INHERIT_IF_LESS_PERMISSIVE,
           kSecureOnly);
  Register(ContentSettingsType::STORAGE_ACCESS, "storage-access",
           CONTENT_SETTING_ASK, W::UNSYNCABLE, {}, kAllowBlockAsk,
           W::REQUESTING_AND_TOP_ORIGIN_SCOPE, kAll,
           W::INHERIT_IF_LESS_PERMISSIVE, kSecureOnly);
  // Unlike STORAGE_ACCESS above, this is marked as not inherited in incognito.
  Register(ContentSettingsType::TOP_LEVEL_STORAGE_ACCESS,
           "top-level-storage-access", CONTENT_SETTING_ASK, W::UNSYNCABLE, {},
           kAllowBlockAsk, W::REQUESTING_AND_TOP_ORIGIN_SCOPE, kAll,
           W::DONT_INHERIT_IN_INCOGNITO, kSecureOnly);
  // A website setting (a dictionary per site, no ContentSetting values).
  website_settings_registry_->Register(
      ContentSettingsType::HTTP_ALLOWED, "http-allowed", base::Value(),
      W::UNSYNCABLE, W::NOT_LOSSY,
      W::REQUESTING_ORIGIN_WITH_TOP_ORIGIN_EXCEPTIONS_SCOPE,
      WebsiteSettingsRegistry::DESKTOP, W::DONT_INHERIT_IN_INCOGNITO);

  // Runs last, so an embedder type that repeats a type or name registered above fails the checks
  // in Register(). The function has to use the reference it is given, because on the first build
  // GetInstance() is still constructing the object.
  if (g_embedder_registration) {
    g_embedder_registration(*this);
  }
}

}  // namespace content_settings
