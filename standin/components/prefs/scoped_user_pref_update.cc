/*
 * Lets a caller edit a stored dictionary or list in place and reports the edit once at the end.
 * Get() in both subclasses goes through the base, which asks the service for the mutable value on
 * the first call and keeps the pointer. The destructor takes that pointer as the sign that there
 * is something to report.
 */
#include "components/prefs/scoped_user_pref_update.h"

#include "base/check.h"
#include "components/prefs/pref_service.h"

ScopedUserPrefUpdateBase::ScopedUserPrefUpdateBase(PrefService* service,
                                                   std::string_view path)
    : service_(service), path_(path) {
  CHECK(service_);
}

ScopedUserPrefUpdateBase::~ScopedUserPrefUpdateBase() {
  // Without a call to Get() the pointer is still null and nothing is reported. After one, the
  // report is made even if the caller changed nothing.
  if (value_) {
    service_->ReportUserPrefChanged(path_);
  }
}

base::Value* ScopedUserPrefUpdateBase::GetValueOfType(base::Value::Type type) {
  if (!value_) {
    value_ = service_->GetMutableUserPref(path_, type);
  }
  return value_;
}

ScopedDictPrefUpdate::ScopedDictPrefUpdate(PrefService* service,
                                           std::string_view path)
    : ScopedUserPrefUpdateBase(service, path) {}

ScopedDictPrefUpdate::~ScopedDictPrefUpdate() = default;

base::Value::Dict& ScopedDictPrefUpdate::Get() {
  return GetValueOfType(base::Value::Type::DICT)->GetDict();
}

ScopedListPrefUpdate::ScopedListPrefUpdate(PrefService* service,
                                           std::string_view path)
    : ScopedUserPrefUpdateBase(service, path) {}

ScopedListPrefUpdate::~ScopedListPrefUpdate() = default;

base::Value::List& ScopedListPrefUpdate::Get() {
  return GetValueOfType(base::Value::Type::LIST)->GetList();
}
