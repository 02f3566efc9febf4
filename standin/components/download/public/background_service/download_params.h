// What a client asks of the download service for one download: the request,
// when it may run, and a callback with the service's answer to the start.
//
//   download::DownloadParams params;
//   params.client = id;
//   params.guid = base::Uuid::GenerateRandomV4().AsLowercaseString();
//   params.request_params.url = url;
//   service->StartDownload(std::move(params));
//
// Movable; the callback runs once, posted, on the service's sequence.

#ifndef STANDIN_COMPONENTS_DOWNLOAD_PUBLIC_BACKGROUND_SERVICE_DOWNLOAD_PARAMS_H_
#define STANDIN_COMPONENTS_DOWNLOAD_PUBLIC_BACKGROUND_SERVICE_DOWNLOAD_PARAMS_H_

#include <string>

#include "base/functional/callback.h"
#include "components/download/public/background_service/clients.h"
#include "url/gurl.h"

namespace download {

// The stand-in runs every download at once; these are kept for the
// client's choice to be seen.
struct SchedulingParams {
  enum class NetworkRequirements { NONE, OPTIMISTIC, UNMETERED };
  enum class BatteryRequirements {
    BATTERY_INSENSITIVE,
    BATTERY_SENSITIVE,
    BATTERY_CHARGING,
  };
  enum class Priority { LOW, NORMAL, HIGH, UI };

  NetworkRequirements network_requirements = NetworkRequirements::NONE;
  BatteryRequirements battery_requirements =
      BatteryRequirements::BATTERY_INSENSITIVE;
  Priority priority = Priority::NORMAL;
};

struct RequestParams {
  GURL url;
  std::string method = "GET";
};

struct DownloadParams {
  enum class StartResult {
    ACCEPTED,
    BACKOFF,
    UNEXPECTED_CLIENT,
    UNEXPECTED_GUID,
    CLIENT_CANCELLED,
    INTERNAL_ERROR,
  };
  using StartCallback =
      base::OnceCallback<void(const std::string& guid, StartResult result)>;

  DownloadParams();
  DownloadParams(DownloadParams&&);
  DownloadParams& operator=(DownloadParams&&);
  ~DownloadParams();

  DownloadClient client = DownloadClient::INVALID;
  std::string guid;
  StartCallback callback;
  SchedulingParams scheduling_params;
  RequestParams request_params;
  // What the download is for, in the network annotation's words.
  std::string traffic_annotation;
};

}  // namespace download

#endif  // STANDIN_COMPONENTS_DOWNLOAD_PUBLIC_BACKGROUND_SERVICE_DOWNLOAD_PARAMS_H_
