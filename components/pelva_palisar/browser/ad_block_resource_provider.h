// Redirect and scriptlet resources for the engines: the interface with its
// observers, and the default provider that reads "resources.json" from the
// resources update component.
//
//   provider.LoadResources(base::BindOnce(&UseResources));  // "[]" at first
//
// Threading: the UI thread; the file is read on the thread pool.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_RESOURCE_PROVIDER_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_RESOURCE_PROVIDER_H_

#include <string>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "base/observer_list.h"

namespace component_updater {
class ComponentUpdateService;
}

namespace pelva_palisar {

inline constexpr char kResourcesFile[] = "resources.json";

using ResourcesLoadedCallback = base::OnceCallback<void(const std::string&)>;

class AdBlockResourceProvider {
 public:
  class Observer {
   public:
    virtual ~Observer() = default;
    virtual void OnResourcesLoaded(const std::string& resources_json) = 0;
  };

  AdBlockResourceProvider();
  AdBlockResourceProvider(const AdBlockResourceProvider&) = delete;
  AdBlockResourceProvider& operator=(const AdBlockResourceProvider&) = delete;
  virtual ~AdBlockResourceProvider();

  virtual void LoadResources(ResourcesLoadedCallback callback) = 0;

  // A second add of the same observer is ignored.
  void AddObserver(Observer* observer);
  void RemoveObserver(Observer* observer);

 protected:
  void NotifyResourcesLoaded(const std::string& resources_json);

 private:
  base::ObserverList<Observer>::Unchecked observers_;
};

class AdBlockDefaultResourceProvider : public AdBlockResourceProvider {
 public:
  // `cus` (may be null) outlives the provider.
  explicit AdBlockDefaultResourceProvider(
      component_updater::ComponentUpdateService* cus);
  ~AdBlockDefaultResourceProvider() override;

  void OnComponentReady(const base::FilePath& path);

  // AdBlockResourceProvider: "[]", synchronously, before the component.
  void LoadResources(ResourcesLoadedCallback callback) override;

 private:
  base::FilePath component_path_;
  base::WeakPtrFactory<AdBlockDefaultResourceProvider> weak_factory_{this};
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_RESOURCE_PROVIDER_H_
