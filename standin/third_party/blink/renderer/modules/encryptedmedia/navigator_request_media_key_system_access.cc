/*
 * Screens a page's key-system request and forwards it, with the answer travelling back through one
 * shared promise. RequestMediaKeySystemAccess returns either a promise that is already rejected or
 * the pending one it has wrapped in a MediaKeySystemAccessRequest owned by the client. The client
 * settles that promise through RequestSucceeded or RequestNotSupported, and the caller sees the
 * result on the same object. The process-wide hook runs last, and only for requests that reached
 * the client.
 */
#include "third_party/blink/renderer/modules/encryptedmedia/navigator_request_media_key_system_access.h"

#include <utility>

#include "base/check.h"
#include "base/no_destructor.h"

namespace blink {
namespace {

// Built on first use and never destroyed, so no destructor runs at process exit.
MediaKeySystemAccessRequestedHook& RequestedHook() {
  static base::NoDestructor<MediaKeySystemAccessRequestedHook> hook;
  return *hook;
}

scoped_refptr<MediaKeySystemAccessPromise> Rejected(std::string error_name,
                                                    std::string message) {
  auto promise = base::MakeRefCounted<MediaKeySystemAccessPromise>();
  promise->Reject(std::move(error_name), std::move(message));
  return promise;
}

}  // namespace

void MediaKeySystemAccessPromise::Resolve() {
  if (state_ == State::kPending) {
    state_ = State::kResolved;
  }
}

void MediaKeySystemAccessPromise::Reject(std::string error_name,
                                         std::string message) {
  // The first settlement wins: a late Reject leaves the earlier state, name and message untouched.
  if (state_ != State::kPending) {
    return;
  }
  state_ = State::kRejected;
  error_name_ = std::move(error_name);
  message_ = std::move(message);
}

MediaKeySystemAccessRequest::MediaKeySystemAccessRequest(
    std::string key_system,
    std::vector<MediaKeySystemConfiguration> configurations,
    scoped_refptr<MediaKeySystemAccessPromise> promise)
    : key_system_(std::move(key_system)),
      configurations_(std::move(configurations)),
      promise_(std::move(promise)) {}

MediaKeySystemAccessRequest::~MediaKeySystemAccessRequest() = default;

void MediaKeySystemAccessRequest::RequestSucceeded() {
  promise_->Resolve();
}

void MediaKeySystemAccessRequest::RequestNotSupported(std::string message) {
  promise_->Reject("NotSupportedError", std::move(message));
}

void SetMediaKeySystemAccessRequestedHook(
    MediaKeySystemAccessRequestedHook hook) {
  RequestedHook() = std::move(hook);
}

scoped_refptr<MediaKeySystemAccessPromise> RequestMediaKeySystemAccess(
    MediaKeySystemAccessWindow& window,
    std::string_view key_system,
    const std::vector<MediaKeySystemConfiguration>& supported_configurations) {
  // The first failing check decides the error: an empty key system in a window without a page
  // gives TypeError, not InvalidStateError.
  if (key_system.empty()) {
    return Rejected("TypeError", "The keySystem parameter is empty.");
  }
  if (supported_configurations.empty()) {
    return Rejected("TypeError",
                    "The supportedConfigurations parameter is empty.");
  }
  if (!window.has_page) {
    return Rejected("InvalidStateError",
                    "The context provided is not associated with a page.");
  }
  if (!window.encrypted_media_allowed) {
    window.console_warnings.push_back(
        "Encrypted media is disabled in this document by its permissions "
        "policy.");
    return Rejected(
        "SecurityError",
        "requestMediaKeySystemAccess is disabled by permissions policy.");
  }
  DCHECK(window.encrypted_media_client);
  // The caller and the request each hold a reference, so the promise stays valid even if the
  // client answers and destroys the request inside the call.
  auto promise = base::MakeRefCounted<MediaKeySystemAccessPromise>();
  // The key system is copied into a string because the request may outlive the caller's view.
  window.encrypted_media_client->RequestMediaKeySystemAccess(
      std::make_unique<MediaKeySystemAccessRequest>(
          std::string(key_system), supported_configurations, promise));
  // The hook is null until one is set, and running a null callback would crash.
  if (RequestedHook()) {
    RequestedHook().Run(key_system, window.frame_interfaces);
  }
  return promise;
}

}  // namespace blink
