/*
 * Keeps a map from key to callback and registers itself with the service once per key. The service
 * calls OnPreferenceChanged(), which looks the key up and runs its callback. Each entry in the map
 * stands for one live registration, so adding and removing always touch both sides.
 */
#include "components/prefs/pref_change_registrar.h"

#include "base/check.h"
#include "base/functional/bind.h"
#include "components/prefs/pref_service.h"

PrefChangeRegistrar::PrefChangeRegistrar() = default;

PrefChangeRegistrar::~PrefChangeRegistrar() {
  RemoveAll();
}

void PrefChangeRegistrar::Init(PrefService* service) {
  // RemoveAll() unregisters from the current service_, so swapping it with entries left would
  // strand them at the old service.
  CHECK(IsEmpty()) << "Init() with observers still registered";
  service_ = service;
}

void PrefChangeRegistrar::Reset() {
  RemoveAll();
  service_ = nullptr;
}

void PrefChangeRegistrar::Add(std::string_view path,
                              const base::RepeatingClosure& obs) {
  CHECK(!obs.is_null());
  // Wraps the closure in a callback that drops the key name, so the map holds a single callback
  // type.
  Add(path, base::BindRepeating([](const base::RepeatingClosure& closure,
                                   const std::string&) { closure.Run(); },
                                obs));
}

void PrefChangeRegistrar::Add(std::string_view path,
                              const NamedChangeCallback& obs) {
  CHECK(service_) << "Add() before Init()";
  CHECK(!obs.is_null());
  CHECK(!IsObserved(path)) << "Already registered for " << path;
  observers_.emplace(std::string(path), obs);
  service_->AddPrefObserver(path, this);
}

void PrefChangeRegistrar::Remove(std::string_view path) {
  auto it = observers_.find(path);
  if (it == observers_.end()) {
    return;
  }
  service_->RemovePrefObserver(path, this);
  observers_.erase(it);
}

void PrefChangeRegistrar::RemoveAll() {
  // With no entries the loop body never runs, so this works before Init() while service_ is still
  // null.
  for (const auto& [path, callback] : observers_) {
    service_->RemovePrefObserver(path, this);
  }
  observers_.clear();
}

bool PrefChangeRegistrar::IsObserved(std::string_view path) const {
  return observers_.find(path) != observers_.end();
}

void PrefChangeRegistrar::OnPreferenceChanged(PrefService* service,
                                              const std::string& pref_name) {
  auto it = observers_.find(pref_name);
  if (it == observers_.end()) {
    return;
  }
  // The callback may remove itself; run a copy.
  NamedChangeCallback callback = it->second;
  callback.Run(pref_name);
}
