// A page's navigator.requestMediaKeySystemAccess: the checks that reject a
// request at once, then the hand-over of the request to the frame's
// encrypted-media client, which settles the page's promise later. The
// embedder may add one step after the hand-over; it sees the key system and
// the frame's remote associated interfaces and cannot change the request.
//
//   MediaKeySystemAccessWindow window{.encrypted_media_client = &client};
//   scoped_refptr<MediaKeySystemAccessPromise> promise =
//       RequestMediaKeySystemAccess(window, "org.w3.clearkey", configs);
//
// Threading: the window's main thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_ENCRYPTEDMEDIA_NAVIGATOR_REQUEST_MEDIA_KEY_SYSTEM_ACCESS_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_ENCRYPTEDMEDIA_NAVIGATOR_REQUEST_MEDIA_KEY_SYSTEM_ACCESS_H_

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/ref_counted.h"

namespace blink {

class AssociatedInterfaceProvider;

// One entry of the page's supportedConfigurations; only its label matters
// here.
struct MediaKeySystemConfiguration {
  std::string label;
};

// The page's promise. Settles once; later settlements are ignored.
class MediaKeySystemAccessPromise
    : public base::RefCounted<MediaKeySystemAccessPromise> {
 public:
  enum class State { kPending, kResolved, kRejected };

  MediaKeySystemAccessPromise() = default;
  MediaKeySystemAccessPromise(const MediaKeySystemAccessPromise&) = delete;
  MediaKeySystemAccessPromise& operator=(const MediaKeySystemAccessPromise&) =
      delete;

  State state() const { return state_; }
  // The rejection's exception name and message; empty otherwise.
  const std::string& error_name() const { return error_name_; }
  const std::string& message() const { return message_; }

  void Resolve();
  void Reject(std::string error_name, std::string message);

 private:
  friend class base::RefCounted<MediaKeySystemAccessPromise>;
  ~MediaKeySystemAccessPromise() = default;

  State state_ = State::kPending;
  std::string error_name_;
  std::string message_;
};

// A request the encrypted-media client answers.
class MediaKeySystemAccessRequest {
 public:
  MediaKeySystemAccessRequest(
      std::string key_system,
      std::vector<MediaKeySystemConfiguration> configurations,
      scoped_refptr<MediaKeySystemAccessPromise> promise);
  MediaKeySystemAccessRequest(const MediaKeySystemAccessRequest&) = delete;
  MediaKeySystemAccessRequest& operator=(const MediaKeySystemAccessRequest&) =
      delete;
  ~MediaKeySystemAccessRequest();

  const std::string& key_system() const { return key_system_; }
  const std::vector<MediaKeySystemConfiguration>& configurations() const {
    return configurations_;
  }

  void RequestSucceeded();
  void RequestNotSupported(std::string message);

 private:
  const std::string key_system_;
  const std::vector<MediaKeySystemConfiguration> configurations_;
  const scoped_refptr<MediaKeySystemAccessPromise> promise_;
};

// The frame's answerer of key-system requests.
class WebEncryptedMediaClient {
 public:
  virtual ~WebEncryptedMediaClient() = default;
  virtual void RequestMediaKeySystemAccess(
      std::unique_ptr<MediaKeySystemAccessRequest> request) = 0;
};

// What the entry point reads of the page's window. Pointers outlive the
// call; `frame_interfaces` is null when the window has no frame or the frame
// no remote associated interfaces.
struct MediaKeySystemAccessWindow {
  bool has_page = true;
  bool encrypted_media_allowed = true;  // by the permissions policy
  WebEncryptedMediaClient* encrypted_media_client = nullptr;
  AssociatedInterfaceProvider* frame_interfaces = nullptr;
  std::vector<std::string> console_warnings;
};

// The embedder's step after a request was handed to the client. One per
// process, installed at start-up; a null hook removes it.
using MediaKeySystemAccessRequestedHook = base::RepeatingCallback<void(
    std::string_view key_system,
    AssociatedInterfaceProvider* frame_interfaces)>;
void SetMediaKeySystemAccessRequestedHook(
    MediaKeySystemAccessRequestedHook hook);

// REQUIRES: `window.encrypted_media_client` is set when the window has a
// page.
scoped_refptr<MediaKeySystemAccessPromise> RequestMediaKeySystemAccess(
    MediaKeySystemAccessWindow& window,
    std::string_view key_system,
    const std::vector<MediaKeySystemConfiguration>& supported_configurations);

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_ENCRYPTEDMEDIA_NAVIGATOR_REQUEST_MEDIA_KEY_SYSTEM_ACCESS_H_
