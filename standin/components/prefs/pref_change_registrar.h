// Watches a set of keys of one PrefService and runs a callback per key when
// its value changes; everything is removed when the registrar dies.
//
//   PrefChangeRegistrar registrar;
//   registrar.Init(prefs);
//   registrar.Add("pelva.dark_mode",
//                 base::BindRepeating(&Observer::OnDarkModeChanged, this));
//
// REQUIRES: Init() once before Add(); the service outlives the registrar (or
// RemoveAll() runs first). Adding a key twice CHECKs.
// Threading: the service's sequence. Copyable: no.

#ifndef STANDIN_COMPONENTS_PREFS_PREF_CHANGE_REGISTRAR_H_
#define STANDIN_COMPONENTS_PREFS_PREF_CHANGE_REGISTRAR_H_

#include <map>
#include <string>
#include <string_view>

#include "base/functional/callback.h"
#include "components/prefs/pref_observer.h"

class PrefService;

class PrefChangeRegistrar final : public PrefObserver {
 public:
  // Told the name of the key that changed.
  using NamedChangeCallback = base::RepeatingCallback<void(const std::string&)>;

  PrefChangeRegistrar();
  PrefChangeRegistrar(const PrefChangeRegistrar&) = delete;
  PrefChangeRegistrar& operator=(const PrefChangeRegistrar&) = delete;
  ~PrefChangeRegistrar() override;

  void Init(PrefService* service);
  void Reset();

  void Add(std::string_view path, const base::RepeatingClosure& obs);
  void Add(std::string_view path, const NamedChangeCallback& obs);
  void Remove(std::string_view path);
  void RemoveAll();

  bool IsEmpty() const { return observers_.empty(); }
  bool IsObserved(std::string_view path) const;
  PrefService* prefs() { return service_; }
  const PrefService* prefs() const { return service_; }

 private:
  // PrefObserver:
  void OnPreferenceChanged(PrefService* service,
                           const std::string& pref_name) override;

  PrefService* service_ = nullptr;
  std::map<std::string, NamedChangeCallback, std::less<>> observers_;
};

#endif  // STANDIN_COMPONENTS_PREFS_PREF_CHANGE_REGISTRAR_H_
