/*
 * Serves reads of registered keys from stacked layers and sends writes to the user layer alone. A
 * read goes through GetEffectiveValue, which tries the managed, extension and user stores in turn
 * and falls back to the registry's default. A write is checked against the type of that default
 * and handed to the user store with the key's registration flags. Change notices travel the other
 * way: a store tells its StoreObserver, which calls OnStoreValueChanged, and that tells the key's
 * observers unless a stronger layer hides the change.
 */
#include "components/prefs/pref_service.h"

#include <algorithm>
#include <utility>

#include "base/check.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/internal/value_conversions.h"
#include "components/prefs/overlay_user_pref_store.h"
#include "components/prefs/pref_observer.h"

namespace {

// Whether a stored value can stand for a key whose default is `expected`.
// JSON cannot tell 1.0 from 1, so an integer also serves a double key.
bool HasType(const base::Value& value, base::Value::Type expected) {
  // The allowance runs one way: a stored 2 serves a double key, but a stored 2.5 does not serve an
  // integer key and is skipped, not truncated.
  return value.type() == expected ||
         (expected == base::Value::Type::DOUBLE && value.is_int());
}

}  // namespace

// --- PrefService::Preference ------------------------------------------------

PrefService::Preference::Preference(const PrefService* service,
                                    std::string name)
    : service_(service), name_(std::move(name)) {}

base::Value::Type PrefService::Preference::GetType() const {
  return service_->registry_->GetDefaultValue(name_)->type();
}

const base::Value* PrefService::Preference::GetValue() const {
  Source source;
  return &service_->GetEffectiveValue(name_, &source);
}

bool PrefService::Preference::IsManaged() const {
  Source source;
  service_->GetEffectiveValue(name_, &source);
  return source == Source::kManaged;
}

bool PrefService::Preference::IsExtensionControlled() const {
  Source source;
  service_->GetEffectiveValue(name_, &source);
  return source == Source::kExtension;
}

bool PrefService::Preference::IsUserModifiable() const {
  Source source;
  service_->GetEffectiveValue(name_, &source);
  return source != Source::kManaged && source != Source::kExtension;
}

bool PrefService::Preference::IsUserControlled() const {
  Source source;
  service_->GetEffectiveValue(name_, &source);
  return source == Source::kUser;
}

bool PrefService::Preference::IsDefaultValue() const {
  Source source;
  service_->GetEffectiveValue(name_, &source);
  return source == Source::kDefault;
}

// Looks at the user layer alone, so it stays true while policy or an extension hides the value;
// IsUserControlled is false in that case.
bool PrefService::Preference::HasUserSetting() const {
  return service_->GetUserPrefValue(name_) != nullptr;
}

uint32_t PrefService::Preference::registration_flags() const {
  return service_->registry_->GetRegistrationFlags(name_);
}

// --- PrefService::StoreObserver ---------------------------------------------

PrefService::StoreObserver::StoreObserver(PrefService* service, Source source)
    : service_(service), source_(source) {}

void PrefService::StoreObserver::OnPrefValueChanged(std::string_view key) {
  service_->OnStoreValueChanged(source_, key);
}

// --- PrefService
// --------------------------------------------------------------

PrefService::PrefService(std::unique_ptr<PrefRegistry> registry,
                         std::unique_ptr<PersistentPrefStore> user_prefs,
                         std::unique_ptr<PrefStore> managed_prefs,
                         std::unique_ptr<PrefStore> extension_prefs)
    : registry_(std::move(registry)),
      user_prefs_(std::move(user_prefs)),
      managed_prefs_(std::move(managed_prefs)),
      extension_prefs_(std::move(extension_prefs)) {
  CHECK(registry_);
  CHECK(user_prefs_);
  read_error_ = user_prefs_->ReadPrefs();
  user_prefs_->AddObserver(&user_observer_);
  if (managed_prefs_) {
    managed_prefs_->AddObserver(&managed_observer_);
  }
  if (extension_prefs_) {
    extension_prefs_->AddObserver(&extension_observer_);
  }
}

// The stores hold raw pointers to the observer members, which are declared after the stores and so
// die first. Detaching here keeps a store from outliving an observer it still points to.
PrefService::~PrefService() {
  user_prefs_->RemoveObserver(&user_observer_);
  if (managed_prefs_) {
    managed_prefs_->RemoveObserver(&managed_observer_);
  }
  if (extension_prefs_) {
    extension_prefs_->RemoveObserver(&extension_observer_);
  }
}

const PrefService::Preference* PrefService::FindPreference(
    std::string_view path) const {
  if (!registry_->IsRegistered(path)) {
    return nullptr;
  }
  // Entries are created on demand, hence the mutable map. Each Preference sits behind a
  // unique_ptr, so a pointer returned earlier stays good as more keys are looked up.
  auto it = preferences_.find(path);
  if (it == preferences_.end()) {
    it = preferences_
             .emplace(std::string(path),
                      std::make_unique<Preference>(this, std::string(path)))
             .first;
  }
  return it->second.get();
}

const base::Value& PrefService::CheckedDefault(std::string_view path,
                                               const char* action) const {
  const base::Value* default_value = registry_->GetDefaultValue(path);
  CHECK(default_value) << "Trying to " << action
                       << " an unregistered pref: " << path;
  return *default_value;
}

// A value of the wrong type counts as absent, whichever layer holds it. For an integer key with
// default 7, user value 8 and a managed string "9", the managed value is skipped and 8 is returned
// with kUser. The source is set on every return, so callers may pass it uninitialized.
const base::Value& PrefService::GetEffectiveValue(std::string_view path,
                                                  Source* source) const {
  const base::Value& default_value = CheckedDefault(path, "read");
  const base::Value::Type type = default_value.type();
  if (managed_prefs_) {
    const base::Value* value = managed_prefs_->GetValue(path);
    if (value && HasType(*value, type)) {
      *source = Source::kManaged;
      return *value;
    }
  }
  if (extension_prefs_) {
    const base::Value* value = extension_prefs_->GetValue(path);
    if (value && HasType(*value, type)) {
      *source = Source::kExtension;
      return *value;
    }
  }
  const base::Value* value = user_prefs_->GetValue(path);
  if (value && HasType(*value, type)) {
    *source = Source::kUser;
    return *value;
  }
  *source = Source::kDefault;
  return default_value;
}

const base::Value& PrefService::GetValue(std::string_view path) const {
  Source source;
  return GetEffectiveValue(path, &source);
}

bool PrefService::GetBoolean(std::string_view path) const {
  const base::Value& value = GetValue(path);
  // GetEffectiveValue has already dropped values that do not fit the registration, so this fires
  // on a caller asking for the wrong type, not on a damaged file.
  CHECK(value.is_bool()) << "Pref " << path << " is not a boolean";
  return value.GetBool();
}

int PrefService::GetInteger(std::string_view path) const {
  const base::Value& value = GetValue(path);
  CHECK(value.is_int()) << "Pref " << path << " is not an integer";
  return value.GetInt();
}

double PrefService::GetDouble(std::string_view path) const {
  const base::Value& value = GetValue(path);
  // A double key may hold a stored integer, so both are accepted; GetDouble() converts, and a
  // stored 2 reads as 2.0.
  CHECK(value.is_double() || value.is_int())
      << "Pref " << path << " is not a double";
  return value.GetDouble();
}

const std::string& PrefService::GetString(std::string_view path) const {
  const base::Value& value = GetValue(path);
  CHECK(value.is_string()) << "Pref " << path << " is not a string";
  return value.GetString();
}

const base::Value::Dict& PrefService::GetDict(std::string_view path) const {
  const base::Value& value = GetValue(path);
  CHECK(value.is_dict()) << "Pref " << path << " is not a dictionary";
  return value.GetDict();
}

const base::Value::List& PrefService::GetList(std::string_view path) const {
  const base::Value& value = GetValue(path);
  CHECK(value.is_list()) << "Pref " << path << " is not a list";
  return value.GetList();
}

// The number is kept as text because a base::Value integer is an int and cannot hold 64 bits.
// Unreadable text and a stored zero give the same answer.
uint64_t PrefService::GetUint64(std::string_view path) const {
  return prefs::internal::ValueToUint64(GetValue(path)).value_or(0);
}

base::Time PrefService::GetTime(std::string_view path) const {
  return prefs::internal::ValueToTime(GetValue(path)).value_or(base::Time());
}

const base::Value* PrefService::GetUserPrefValue(std::string_view path) const {
  const base::Value& default_value = CheckedDefault(path, "read");
  const base::Value* value = user_prefs_->GetValue(path);
  return value && HasType(*value, default_value.type()) ? value : nullptr;
}

const base::Value* PrefService::GetStoredUserPrefValue(
    std::string_view path) const {
  CheckedDefault(path, "read");
  return user_prefs_->GetValue(path);
}

const base::Value* PrefService::GetDefaultPrefValue(
    std::string_view path) const {
  return &CheckedDefault(path, "read");
}

// Goes through FindPreference, so an unregistered path gives false here instead of failing a CHECK
// as in the getters.
bool PrefService::HasPrefPath(std::string_view path) const {
  const Preference* pref = FindPreference(path);
  return pref && !pref->IsDefaultValue();
}

bool PrefService::IsManagedPreference(std::string_view path) const {
  const Preference* pref = FindPreference(path);
  return pref && pref->IsManaged();
}

void PrefService::SetBoolean(std::string_view path, bool value) {
  SetUserPrefValue(path, base::Value(value));
}

void PrefService::SetInteger(std::string_view path, int value) {
  SetUserPrefValue(path, base::Value(value));
}

void PrefService::SetDouble(std::string_view path, double value) {
  SetUserPrefValue(path, base::Value(value));
}

void PrefService::SetString(std::string_view path, std::string_view value) {
  SetUserPrefValue(path, base::Value(value));
}

void PrefService::SetDict(std::string_view path, base::Value::Dict value) {
  SetUserPrefValue(path, base::Value(std::move(value)));
}

void PrefService::SetList(std::string_view path, base::Value::List value) {
  SetUserPrefValue(path, base::Value(std::move(value)));
}

void PrefService::SetUint64(std::string_view path, uint64_t value) {
  SetUserPrefValue(path, prefs::internal::Uint64ToValue(value));
}

void PrefService::SetTime(std::string_view path, base::Time value) {
  SetUserPrefValue(path, prefs::internal::TimeToValue(value));
}

void PrefService::Set(std::string_view path, const base::Value& value) {
  SetUserPrefValue(path, value.Clone());
}

// Writes need the exact type, stricter than HasType: SetInteger on a double key CHECKs, though a
// stored integer is readable there. No observer is told from here; the notice comes back from the
// store through user_observer_.
void PrefService::SetUserPrefValue(std::string_view path, base::Value value) {
  const base::Value& default_value = CheckedDefault(path, "write");
  CHECK(value.type() == default_value.type())
      << "Trying to set pref " << path << " of type "
      << base::Value::GetTypeName(default_value.type())
      << " to a value of type " << base::Value::GetTypeName(value.type());
  user_prefs_->SetValue(path, std::move(value),
                        registry_->GetRegistrationFlags(path));
}

void PrefService::ClearPref(std::string_view path) {
  CheckedDefault(path, "clear");
  user_prefs_->RemoveValue(path, registry_->GetRegistrationFlags(path));
}

// Hands out the stored value itself, so the store cannot see the edits made to it.
// ReportUserPrefChanged must follow once they are done, or observers stay unaware.
base::Value* PrefService::GetMutableUserPref(std::string_view path,
                                             base::Value::Type type) {
  const base::Value& default_value = CheckedDefault(path, "update");
  CHECK(default_value.type() == type)
      << "Trying to update pref " << path << " of type "
      << base::Value::GetTypeName(default_value.type()) << " as "
      << base::Value::GetTypeName(type);
  base::Value* value = user_prefs_->GetMutableValue(path);
  // A stored value of another type is not reused: it falls through and is replaced by a copy of
  // the default.
  if (value && value->type() == type) {
    return value;
  }
  // Start from the default, never from a policy value: what the user changes
  // must not carry policy into the user's file.
  user_prefs_->SetValueSilently(path, default_value.Clone(),
                                registry_->GetRegistrationFlags(path));
  return user_prefs_->GetMutableValue(path);
}

void PrefService::ReportUserPrefChanged(std::string_view path) {
  user_prefs_->ReportValueChanged(path, registry_->GetRegistrationFlags(path));
}

void PrefService::AddPrefObserver(std::string_view path,
                                  PrefObserver* observer) {
  std::vector<PrefObserver*>& list = observers_[std::string(path)];
  CHECK(std::find(list.begin(), list.end(), observer) == list.end())
      << "Observer added twice for pref " << path;
  list.push_back(observer);
}

void PrefService::RemovePrefObserver(std::string_view path,
                                     PrefObserver* observer) {
  auto it = observers_.find(path);
  if (it == observers_.end()) {
    return;
  }
  std::erase(it->second, observer);
  // Dropping the empty list lets OnStoreValueChanged stop early when the last observer of a key
  // leaves in the middle of a notice.
  if (it->second.empty()) {
    observers_.erase(it);
  }
}

bool PrefService::CommitPendingWrite() {
  return user_prefs_->CommitPendingWrite();
}

void PrefService::OnStoreValueChanged(Source source, std::string_view key) {
  // A store may report a key that nobody registered, and GetEffectiveValue below would CHECK on
  // it.
  if (!registry_->IsRegistered(key)) {
    return;
  }
  // A change under a layer that wins does not change what the key reads.
  if (source != Source::kManaged) {
    Source effective;
    GetEffectiveValue(key, &effective);
    // Source lists the strongest layer first, so a smaller value wins. A user write under an
    // extension's value finds kExtension, below kUser, and stops. Removing the extension's value
    // finds kUser, not below kExtension, so observers are told.
    if (effective < source) {
      return;
    }
  }
  auto it = observers_.find(key);
  if (it == observers_.end()) {
    return;
  }
  const std::string name(key);
  // An observer may add or remove observers while being told.
  const std::vector<PrefObserver*> observers = it->second;
  for (PrefObserver* observer : observers) {
    // Looked up again on each turn because a callback may have erased the entry. An observer
    // removed by an earlier callback is skipped, as it may be gone already; one added meanwhile is
    // not in the copy and first hears the next change.
    auto current = observers_.find(key);
    if (current == observers_.end()) {
      return;
    }
    if (std::find(current->second.begin(), current->second.end(), observer) !=
        current->second.end()) {
      observer->OnPreferenceChanged(this, name);
    }
  }
}

std::unique_ptr<PrefService> PrefService::CreateIncognitoPrefService(
    const std::vector<std::string>& persistent_keys) {
  // Profile registries are syncable ones (the caller's contract).
  auto* registry = static_cast<user_prefs::PrefRegistrySyncable*>(
      registry_.get());
  // The overlay gets a raw pointer to a user store that stays owned here, which is why this
  // service must live longer than the new one.
  return std::make_unique<PrefService>(
      registry->ForkForIncognito(),
      std::make_unique<OverlayUserPrefStore>(user_prefs_.get(),
                                             persistent_keys));
}

void PrefService::SetDefaultPrefValue(std::string_view path,
                                      base::Value value) {
  Source source;
  // Cloned because the reference may point at the very default being replaced. An unregistered
  // path CHECKs here, before the registry is touched.
  const base::Value old_value = GetEffectiveValue(path, &source).Clone();
  registry_->SetDefaultPrefValue(path, std::move(value));
  // Compares what the key reads, not the defaults. With a user value of 8, moving the default from
  // 7 to 9 reads 8 both times and tells nobody; with no stored value, observers are told.
  if (GetEffectiveValue(path, &source) != old_value) {
    OnStoreValueChanged(Source::kDefault, path);
  }
}
