#include "chrome/browser/net/system_request_handler.h"

#include <utility>

// static
SystemRequestHandler* SystemRequestHandler::GetInstance() {
  static base::NoDestructor<SystemRequestHandler> instance;
  return instance.get();
}

SystemRequestHandler::SystemRequestHandler() = default;

SystemRequestHandler::~SystemRequestHandler() = default;

void SystemRequestHandler::RegisterOnBeforeSystemRequestCallback(
    OnBeforeSystemRequestCallback callback) {
  callback_ = std::move(callback);
}

network::ResourceRequest SystemRequestHandler::OnBeforeSystemRequest(
    const network::ResourceRequest& request) const {
  return callback_ ? callback_.Run(request) : request;
}
