// A profile's search engines. They are read from storage after Load(): the
// service is not loaded until then, and callers that need the engines wait
// for the loaded callbacks.
//
//   if (!service->loaded()) {
//     subscription_ = service->RegisterOnLoadedCallback(
//         base::BindOnce(&Waiter::OnLoaded, weak_factory_.GetWeakPtr()));
//     service->Load();
//   }
//
// Load() finishes in a task posted to the current sequence, never inline.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_H_
#define STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_H_

#include "base/callback_list.h"
#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "components/keyed_service/core/keyed_service.h"

class TemplateURLService : public KeyedService {
 public:
  TemplateURLService();
  TemplateURLService(const TemplateURLService&) = delete;
  TemplateURLService& operator=(const TemplateURLService&) = delete;
  ~TemplateURLService() override;

  // Starts reading the engines; later calls, and calls once loaded, do
  // nothing.
  void Load();
  bool loaded() const { return loaded_; }

  // `callback` runs once, when the load finishes; not at all when the
  // service is already loaded or the subscription is dropped first.
  [[nodiscard]] base::CallbackListSubscription RegisterOnLoadedCallback(
      base::OnceClosure callback);

  // For tests: marks the service loaded (or not) at once, running no
  // callback.
  void set_loaded(bool value) { loaded_ = value; }

 private:
  void OnLoaded();

  bool load_started_ = false;
  bool loaded_ = false;
  base::OnceClosureList on_loaded_callbacks_;
  base::WeakPtrFactory<TemplateURLService> weak_factory_{this};
};

#endif  // STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_H_
