// A worker's ephemeral storage origin: a worker of a third-party frame (or,
// with first-party ephemeral storage, of any frame) asks the browser for the
// opaque origin its storage is kept under, so that the worker finds the same
// ephemeral area as its frame.
//
//   InstallPelvaWorkerEphemeralStorage();
//   worker_client.GetEphemeralStorageOriginSync();  // the browser's answer
//
// Threading: the worker thread, blocked for the browser's answer.

#ifndef COMPONENTS_EPHEMERAL_STORAGE_RENDERER_PELVA_WORKER_EPHEMERAL_STORAGE_H_
#define COMPONENTS_EPHEMERAL_STORAGE_RENDERER_PELVA_WORKER_EPHEMERAL_STORAGE_H_

#include "base/memory/scoped_refptr.h"

class WorkerContentSettingsClient;

namespace blink {
class SecurityOrigin;
}

namespace ephemeral_storage {

// Installs the query into the renderer's worker clients. Installing again is
// a no-op.
void InstallPelvaWorkerEphemeralStorage();

// Null when the worker's storage is regular.
scoped_refptr<const blink::SecurityOrigin> GetWorkerEphemeralStorageOrigin(
    WorkerContentSettingsClient& client);

}  // namespace ephemeral_storage

#endif  // COMPONENTS_EPHEMERAL_STORAGE_RENDERER_PELVA_WORKER_EPHEMERAL_STORAGE_H_
