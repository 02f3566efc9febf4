// Told of changes of a TemplateURLService: its engines or its default.
//
// Threading: the service's (UI) thread.

#ifndef STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_OBSERVER_H_
#define STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_OBSERVER_H_

#include "base/observer_list_types.h"

class TemplateURLServiceObserver : public base::CheckedObserver {
 public:
  // The engines or the default engine (or its source) changed.
  virtual void OnTemplateURLServiceChanged() = 0;
  // The service is going away; observers must stop observing.
  virtual void OnTemplateURLServiceShuttingDown() {}

 protected:
  ~TemplateURLServiceObserver() override = default;
};

#endif  // STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_OBSERVER_H_
