// The system's clients of each profile key's download service: the
// filter-list subscription downloads, under identifier 255, their client made
// on first use over the ad-block service's subscription manager.
//
//   BackgroundDownloadServiceFactory::SetEmbedderClientsHook(
//       &AddPelvaDownloadClients);
//
// Threading: the UI thread.

#ifndef BROWSER_DOWNLOAD_PELVA_DOWNLOAD_CLIENTS_H_
#define BROWSER_DOWNLOAD_PELVA_DOWNLOAD_CLIENTS_H_

#include "components/download/public/background_service/clients.h"

class SimpleFactoryKey;

void AddPelvaDownloadClients(SimpleFactoryKey* key,
                             download::DownloadClientMap* clients);

#endif  // BROWSER_DOWNLOAD_PELVA_DOWNLOAD_CLIENTS_H_
