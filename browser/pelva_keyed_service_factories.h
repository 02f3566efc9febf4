// Makes every keyed-service factory of the system exist, in a fixed order
// and partly behind features, at the platform's step that makes all
// factories exist before the first profile loads, so each takes part in the
// dependency graph that profile services are built by.
//
// Threading: the UI thread; calling it again makes nothing new.

#ifndef BROWSER_PELVA_KEYED_SERVICE_FACTORIES_H_
#define BROWSER_PELVA_KEYED_SERVICE_FACTORIES_H_

void RegisterPelvaKeyedServiceFactories();

#endif  // BROWSER_PELVA_KEYED_SERVICE_FACTORIES_H_
