// The browser's answers to a worker's content-settings questions, for the
// worker kinds that reach the browser themselves: the page's fingerprinting
// protection level, as the byte the browser computes from the site's rules
// (0 balanced, 1 off, anything else maximum). Kept in process: calls carry
// C++ values. The level is asked synchronously; the receiver answers every
// call through its callback, on its own sequence.
//
//   uint8_t level;
//   if (!proxy->GetPelvaVremmingLevel(&level)) level = 1;  // no answer: off
//
// Threading: each end on the sequence it is bound on; the synchronous call
// blocks its caller until the receiver answers.

#ifndef STANDIN_THIRD_PARTY_BLINK_PUBLIC_MOJOM_WORKER_WORKER_CONTENT_SETTINGS_PROXY_MOJOM_H_
#define STANDIN_THIRD_PARTY_BLINK_PUBLIC_MOJOM_WORKER_WORKER_CONTENT_SETTINGS_PROXY_MOJOM_H_

#include <stdint.h>

#include <utility>

#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/lib/binding_templates.h"
#include "mojo/public/cpp/bindings/sync_call.h"

namespace blink::mojom {

class WorkerContentSettingsProxy {
 public:
  static constexpr char Name_[] = "blink.mojom.WorkerContentSettingsProxy";
  class Proxy_;
  using Stub_ = mojo::internal::CallStub<WorkerContentSettingsProxy>;
  virtual ~WorkerContentSettingsProxy() = default;

  using GetPelvaVremmingLevelCallback = base::OnceCallback<void(uint8_t)>;
  virtual void GetPelvaVremmingLevel(
      GetPelvaVremmingLevelCallback callback) = 0;
  // The synchronous form, for remotes: false when no answer came.
  virtual bool GetPelvaVremmingLevel(uint8_t* out_level) { return false; }
};

class WorkerContentSettingsProxy::Proxy_ : public WorkerContentSettingsProxy {
 public:
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}

  void GetPelvaVremmingLevel(GetPelvaVremmingLevelCallback callback) override {
    mojo::internal::SendCall(sender_, kGetPelvaVremmingLevel,
                             std::move(callback));
  }
  bool GetPelvaVremmingLevel(uint8_t* out_level) override {
    // The reply takes its byte by value, which SendSyncCall's does not.
    auto reply = base::MakeRefCounted<mojo::internal::SyncReply<uint8_t>>();
    GetPelvaVremmingLevel(
        base::BindOnce([](mojo::internal::SyncReplyFinisher<uint8_t> finisher,
                          uint8_t level) { finisher.reply()->Set(level); },
                       mojo::internal::SyncReplyFinisher<uint8_t>(reply)));
    return reply->Wait(out_level);
  }

 private:
  // The asynchronous form, which the receiver implements.
  static constexpr void (WorkerContentSettingsProxy::*kGetPelvaVremmingLevel)(
      GetPelvaVremmingLevelCallback) =
      &WorkerContentSettingsProxy::GetPelvaVremmingLevel;

  mojo::MessageReceiver* const sender_;
};

}  // namespace blink::mojom

#endif  // STANDIN_THIRD_PARTY_BLINK_PUBLIC_MOJOM_WORKER_WORKER_CONTENT_SETTINGS_PROXY_MOJOM_H_
