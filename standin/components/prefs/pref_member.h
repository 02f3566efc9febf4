// A cached copy of one preference's value, kept current as the key changes,
// with an optional callback run after each change.
//
//   BooleanPrefMember de_amp_enabled;
//   de_amp_enabled.Init("pelva.de_amp.enabled", prefs);
//   if (*de_amp_enabled) ...
//   de_amp_enabled.SetValue(false);  // writes the user layer
//
// REQUIRES: Init() once before use; the service outlives the member (or
// Destroy() runs first).
// Threading: the service's sequence. Copyable: no.

#ifndef STANDIN_COMPONENTS_PREFS_PREF_MEMBER_H_
#define STANDIN_COMPONENTS_PREFS_PREF_MEMBER_H_

#include <string>
#include <string_view>

#include "base/functional/bind.h"
#include "base/functional/callback.h"
#include "components/prefs/pref_observer.h"

class PrefService;

namespace subtle {

// The value-independent part: registration and the change callback.
class PrefMemberBase : public PrefObserver {
 public:
  using NamedChangeCallback = base::RepeatingCallback<void(const std::string&)>;

  PrefMemberBase(const PrefMemberBase&) = delete;
  PrefMemberBase& operator=(const PrefMemberBase&) = delete;

  const std::string& GetPrefName() const { return pref_name_; }
  PrefService* prefs() const { return prefs_; }
  // Policy sets the value.
  bool IsManaged() const;
  // Stops observing; the member may not be used afterwards.
  void Destroy();

 protected:
  PrefMemberBase();
  ~PrefMemberBase() override;

  void Init(std::string_view pref_name,
            PrefService* prefs,
            const NamedChangeCallback& observer);
  void CheckInitialized() const;
  // Reads the service's current value into the cache.
  virtual void UpdateValueFromPref() = 0;

 private:
  // PrefObserver:
  void OnPreferenceChanged(PrefService* service,
                           const std::string& pref_name) override;

  std::string pref_name_;
  PrefService* prefs_ = nullptr;
  NamedChangeCallback observer_;
};

}  // namespace subtle

template <typename ValueType>
class PrefMember : public subtle::PrefMemberBase {
 public:
  PrefMember() = default;
  ~PrefMember() override = default;

  void Init(std::string_view pref_name,
            PrefService* prefs,
            const base::RepeatingClosure& observer) {
    subtle::PrefMemberBase::Init(
        pref_name, prefs,
        observer.is_null()
            ? NamedChangeCallback()
            : base::BindRepeating([](const base::RepeatingClosure& closure,
                                     const std::string&) { closure.Run(); },
                                  observer));
  }
  void Init(std::string_view pref_name,
            PrefService* prefs,
            const NamedChangeCallback& observer) {
    subtle::PrefMemberBase::Init(pref_name, prefs, observer);
  }
  void Init(std::string_view pref_name, PrefService* prefs) {
    subtle::PrefMemberBase::Init(pref_name, prefs, NamedChangeCallback());
  }

  const ValueType& GetValue() const {
    CheckInitialized();
    return value_;
  }
  const ValueType& operator*() const { return GetValue(); }
  // Writes the user layer; the cache follows through the change notice.
  void SetValue(const ValueType& value);

 private:
  void UpdateValueFromPref() override;

  ValueType value_{};
};

template <>
void PrefMember<bool>::UpdateValueFromPref();
template <>
void PrefMember<bool>::SetValue(const bool& value);
template <>
void PrefMember<std::string>::UpdateValueFromPref();
template <>
void PrefMember<std::string>::SetValue(const std::string& value);

using BooleanPrefMember = PrefMember<bool>;
using StringPrefMember = PrefMember<std::string>;

#endif  // STANDIN_COMPONENTS_PREFS_PREF_MEMBER_H_
