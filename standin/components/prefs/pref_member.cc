/*
 * Ties a cached value to one key of a PrefService. Init() registers the member and loads the
 * cache; each later notice reloads it through the type's UpdateValueFromPref() and then runs the
 * callback. SetValue() goes only to the service.
 */
#include "components/prefs/pref_member.h"

#include "base/check.h"
#include "components/prefs/pref_service.h"

namespace subtle {

PrefMemberBase::PrefMemberBase() = default;

PrefMemberBase::~PrefMemberBase() {
  Destroy();
}

void PrefMemberBase::Init(std::string_view pref_name,
                          PrefService* prefs,
                          const NamedChangeCallback& observer) {
  CHECK(prefs);
  CHECK(!prefs_) << "Init() called twice for " << pref_name;
  CHECK(prefs->FindPreference(pref_name))
      << "Observing an unregistered pref: " << pref_name;
  pref_name_ = std::string(pref_name);
  prefs_ = prefs;
  observer_ = observer;
  prefs_->AddPrefObserver(pref_name_, this);
  UpdateValueFromPref();
}

// An empty pref_name_ marks the member as destroyed, so the destructor's second call does nothing.
// prefs_ stays set, which makes a later Init() fail its CHECK.
void PrefMemberBase::Destroy() {
  if (prefs_ && !pref_name_.empty()) {
    prefs_->RemovePrefObserver(pref_name_, this);
    pref_name_.clear();
  }
}

bool PrefMemberBase::IsManaged() const {
  CheckInitialized();
  return prefs_->IsManagedPreference(pref_name_);
}

void PrefMemberBase::CheckInitialized() const {
  CHECK(prefs_ && !pref_name_.empty()) << "PrefMember used before Init()";
}

void PrefMemberBase::OnPreferenceChanged(PrefService* service,
                                         const std::string& pref_name) {
  // Refreshed before the callback runs, so a callback that reads the member sees the new value.
  UpdateValueFromPref();
  if (!observer_.is_null()) {
    observer_.Run(pref_name);
  }
}

}  // namespace subtle

template <>
void PrefMember<bool>::UpdateValueFromPref() {
  value_ = prefs()->GetBoolean(GetPrefName());
}

template <>
void PrefMember<bool>::SetValue(const bool& value) {
  CheckInitialized();
  // value_ is left alone here: while policy sets the key, the cache must go on showing the managed
  // value.
  prefs()->SetBoolean(GetPrefName(), value);
}

template <>
void PrefMember<std::string>::UpdateValueFromPref() {
  value_ = prefs()->GetString(GetPrefName());
}

template <>
void PrefMember<std::string>::SetValue(const std::string& value) {
  CheckInitialized();
  prefs()->SetString(GetPrefName(), value);
}
