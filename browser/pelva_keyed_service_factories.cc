#include "browser/pelva_keyed_service_factories.h"

void RegisterPelvaKeyedServiceFactories() {
  // Each factory's GetInstance() joins here, in its table order, as its
  // service comes to exist.
}
