// A per-context service built by a keyed-service factory. The context's
// services are shut down (Shutdown(), dependents first) before any of them is
// destroyed, so a service may still reach the services it depends on from its
// Shutdown().
//
// Threading: the context's sequence (the UI thread in the browser).

#ifndef STANDIN_COMPONENTS_KEYED_SERVICE_CORE_KEYED_SERVICE_H_
#define STANDIN_COMPONENTS_KEYED_SERVICE_CORE_KEYED_SERVICE_H_

class KeyedService {
 public:
  KeyedService() = default;
  KeyedService(const KeyedService&) = delete;
  KeyedService& operator=(const KeyedService&) = delete;
  virtual ~KeyedService() = default;

  // Drops what points at other services; the default does nothing.
  virtual void Shutdown() {}
};

#endif  // STANDIN_COMPONENTS_KEYED_SERVICE_CORE_KEYED_SERVICE_H_
