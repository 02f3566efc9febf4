// The receiving ends of one channel-associated interface from a tab's
// frames, all to one implementation, which learns during each call which
// frame sent it. A frame's ends leave the set when its renderer frame goes;
// a frame whose renderer frame is not live gets none.
//
//   content::RenderFrameHostReceiverSet<mojom::Host> receivers_{contents, this};
//   receivers_.Bind(rfh, std::move(pending));
//   void Host::Report() { Use(receivers_.GetCurrentTargetFrame()); }
//
// A message that does not validate closes its end without reaching the
// implementation.
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_RENDER_FRAME_HOST_RECEIVER_SET_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_RENDER_FRAME_HOST_RECEIVER_SET_H_

#include <stddef.h>

#include <map>
#include <memory>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/memory/weak_ptr.h"
#include "base/task/sequenced_task_runner.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_contents_observer.h"
#include "mojo/public/cpp/bindings/message.h"
#include "mojo/public/cpp/bindings/pending_associated_receiver.h"

namespace content {

template <typename Interface>
class RenderFrameHostReceiverSet : public WebContentsObserver {
 public:
  // `impl` outlives the set.
  RenderFrameHostReceiverSet(WebContents* contents, Interface* impl)
      : WebContentsObserver(contents), impl_(impl) {}
  RenderFrameHostReceiverSet(const RenderFrameHostReceiverSet&) = delete;
  RenderFrameHostReceiverSet& operator=(const RenderFrameHostReceiverSet&) =
      delete;
  ~RenderFrameHostReceiverSet() override = default;

  // REQUIRES: `frame` belongs to the observed tab.
  void Bind(RenderFrameHost* frame,
            mojo::PendingAssociatedReceiver<Interface> pending) {
    CHECK_EQ(web_contents(), WebContents::FromRenderFrameHost(frame));
    if (!frame->IsRenderFrameLive() || !pending.is_valid()) {
      return;
    }
    const uint64_t id = next_id_++;
    auto entry = std::make_unique<Entry>(this, frame, id);
    entry->endpoint = pending.PassEndpoint();
    entry->endpoint.Bind(entry.get());
    entry->endpoint.SetDisconnectHandler(base::BindOnce(
        &RenderFrameHostReceiverSet::Remove, weak_factory_.GetWeakPtr(), id));
    entries_.emplace(id, std::move(entry));
  }

  // The frame whose message is being handled; null outside a call.
  RenderFrameHost* GetCurrentTargetFrame() const {
    return current_target_frame_;
  }
  // The ends bound for `frame`.
  size_t CountForTesting(RenderFrameHost* frame) const {
    size_t count = 0;
    for (const auto& [id, entry] : entries_) {
      count += entry->frame == frame ? 1 : 0;
    }
    return count;
  }

 private:
  struct Entry : mojo::MessageReceiver {
    Entry(RenderFrameHostReceiverSet* set, RenderFrameHost* frame, uint64_t id)
        : set(set), frame(frame), id(id) {}
    bool Accept(mojo::Message* message) override {
      set->current_target_frame_ = frame;
      const bool accepted = Interface::Stub_::Accept(set->impl_, message);
      set->current_target_frame_ = nullptr;
      if (!accepted) {
        // The pipe closes this end once the call returns; the entry goes
        // after that.
        base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
            FROM_HERE, base::BindOnce(&RenderFrameHostReceiverSet::Remove,
                                      set->weak_factory_.GetWeakPtr(), id));
      }
      return accepted;
    }
    RenderFrameHostReceiverSet* const set;
    RenderFrameHost* const frame;
    const uint64_t id;
    mojo::internal::PipeEndpoint endpoint;
  };

  void Remove(uint64_t id) { entries_.erase(id); }

  // WebContentsObserver:
  void RenderFrameDeleted(RenderFrameHost* frame) override {
    std::erase_if(entries_,
                  [frame](const auto& item) { return item.second->frame == frame; });
  }

  Interface* const impl_;
  uint64_t next_id_ = 1;
  std::map<uint64_t, std::unique_ptr<Entry>> entries_;
  RenderFrameHost* current_target_frame_ = nullptr;
  base::WeakPtrFactory<RenderFrameHostReceiverSet> weak_factory_{this};
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_RENDER_FRAME_HOST_RECEIVER_SET_H_
