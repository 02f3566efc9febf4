/*
 * Stands between the network and the page for one response. It first collects the body in a buffer
 * and shows it to the handlers after each read; when none needs more, it sends the page the head,
 * then the buffer, then the rest straight from pipe to pipe. `state_` tells which stage runs, and
 * the two pipe watchers drive it: one for bytes from the network, one for room towards the page.
 * The network's completion status is held back until the body is through. CreateLoader must be
 * followed by Start, and Abort ends the work from any stage.
 */
#include "components/body_sniffer/body_sniffer_url_loader.h"

#include <utility>

#include "base/check.h"
#include "base/containers/span.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "components/body_sniffer/body_sniffer_throttle.h"
#include "net/base/net_errors.h"

namespace body_sniffer {

// static
std::tuple<BodySnifferURLLoader*,
           mojo::PendingRemote<network::mojom::URLLoader>,
           mojo::PendingReceiver<network::mojom::URLLoaderClient>>
BodySnifferURLLoader::CreateLoader(
    base::WeakPtr<BodySnifferThrottle> throttle,
    const network::mojom::URLResponseHead& response_head,
    Handlers handlers,
    scoped_refptr<base::SequencedTaskRunner> task_runner) {
  // Capacity 0 asks for the default pipe size. When no pipe can be made, the null loader tells the
  // caller to fail the load, and the handlers are destroyed with the argument.
  mojo::ScopedDataPipeProducerHandle producer;
  mojo::ScopedDataPipeConsumerHandle consumer;
  if (mojo::CreateDataPipe(0, producer, consumer) != MOJO_RESULT_OK) {
    return {nullptr, mojo::PendingRemote<network::mojom::URLLoader>(),
            mojo::PendingReceiver<network::mojom::URLLoaderClient>()};
  }
  auto* loader =
      new BodySnifferURLLoader(std::move(throttle), response_head,
                               std::move(handlers), std::move(task_runner));
  loader->body_producer_handle_ = std::move(producer);
  loader->body_for_client_ = std::move(consumer);
  // The raw pointer bound below stays valid for as long as the handler can run, since the receiver
  // that would call it is a member of the loader. Nothing else here deletes the object.
  auto loader_remote = loader->loader_receiver_.BindNewPipeAndPassRemote();
  // The page's side owns the loader through this connection.
  loader->loader_receiver_.set_disconnect_handler(base::BindOnce(
      [](BodySnifferURLLoader* self) { delete self; },
      base::Unretained(loader)));
  auto client_receiver =
      loader->destination_url_loader_client_.BindNewPipeAndPassReceiver();
  return {loader, std::move(loader_remote), std::move(client_receiver)};
}

// Both watchers are MANUAL: they report once for each arming. Every path that waits for a pipe
// must therefore call ArmOrNotify again, or the load stalls.
BodySnifferURLLoader::BodySnifferURLLoader(
    base::WeakPtr<BodySnifferThrottle> throttle,
    const network::mojom::URLResponseHead& response_head,
    Handlers handlers,
    scoped_refptr<base::SequencedTaskRunner> task_runner)
    : throttle_(std::move(throttle)),
      response_head_(response_head),
      handlers_(std::move(handlers)),
      task_runner_(std::move(task_runner)),
      body_consumer_watcher_(FROM_HERE,
                             mojo::SimpleWatcher::ArmingPolicy::MANUAL),
      body_producer_watcher_(FROM_HERE,
                             mojo::SimpleWatcher::ArmingPolicy::MANUAL) {}

BodySnifferURLLoader::~BodySnifferURLLoader() = default;

void BodySnifferURLLoader::Start(
    mojo::PendingRemote<network::mojom::URLLoader> source_loader,
    mojo::PendingReceiver<network::mojom::URLLoaderClient>
        source_client_receiver,
    mojo::ScopedDataPipeConsumerHandle body) {
  DCHECK(task_runner_->RunsTasksInCurrentSequence());
  state_ = State::kSniffing;
  // An end that is not valid stays unbound, which is why SetPriority asks is_bound() before using
  // it.
  if (source_loader.is_valid()) {
    source_url_loader_.Bind(std::move(source_loader));
  }
  if (source_client_receiver.is_valid()) {
    source_url_client_receiver_.Bind(std::move(source_client_receiver));
  }
  if (!body.is_valid()) {
    // Waiting for a body that never comes would hang the load: an absent
    // body is a complete empty one. Shown on a task of its own, as a read
    // would be, once the response hook has returned.
    task_runner_->PostTask(
        FROM_HERE, base::BindOnce(&BodySnifferURLLoader::ShowBodyToHandlers,
                                  weak_factory_.GetWeakPtr(),
                                  /*is_complete=*/true));
    return;
  }
  // The handle is stored before it is watched, as the watcher only borrows it. PEER_CLOSED is
  // watched too, because the end of the body shows up as the network closing its side. ArmOrNotify
  // also reports bytes that are already waiting.
  body_consumer_handle_ = std::move(body);
  body_consumer_watcher_.Watch(
      body_consumer_handle_.get(),
      MOJO_HANDLE_SIGNAL_READABLE | MOJO_HANDLE_SIGNAL_PEER_CLOSED,
      base::BindRepeating(&BodySnifferURLLoader::OnBodyReadable,
                          base::Unretained(this)));
  body_consumer_watcher_.ArmOrNotify();
}

void BodySnifferURLLoader::OnReceiveEarlyHints() {}

// The head was given to the throttle before this loader started, and the page gets the copy made
// in CompleteSniffing.
void BodySnifferURLLoader::OnReceiveResponse(
    network::mojom::URLResponseHeadPtr head,
    mojo::ScopedDataPipeConsumerHandle body,
    std::optional<std::vector<uint8_t>> cached_metadata) {}

void BodySnifferURLLoader::OnReceiveRedirect(
    const net::RedirectInfo& redirect_info,
    network::mojom::URLResponseHeadPtr head) {}

void BodySnifferURLLoader::OnUploadProgress(int64_t current_position,
                                            int64_t total_size,
                                            base::OnceClosure ack_callback) {
  // The client is unbound once Abort has reset it.
  if (destination_url_loader_client_.is_bound()) {
    destination_url_loader_client_->OnUploadProgress(
        current_position, total_size, std::move(ack_callback));
  }
}

void BodySnifferURLLoader::OnTransferSizeUpdated(int32_t transfer_size_diff) {
  if (destination_url_loader_client_.is_bound()) {
    destination_url_loader_client_->OnTransferSizeUpdated(transfer_size_diff);
  }
}

void BodySnifferURLLoader::OnComplete(
    const network::URLLoaderCompletionStatus& status) {
  switch (state_) {
    case State::kWaitForBody:
      state_ = State::kCompleted;
      if (!throttle_) {
        Abort();
        return;
      }
      throttle_->Resume();
      destination_url_loader_client_->OnComplete(status);
      return;
    case State::kSniffing:
    // The page must not hear of completion while body bytes are still in the buffer or the pipe;
    // CompleteSending delivers the saved status.
    case State::kSending:
      // Passed on after the last body byte.
      complete_status_ = status;
      return;
    // The body ended before the status came, so CompleteSending had nothing to deliver and the
    // status goes out now.
    case State::kCompleted:
      destination_url_loader_client_->OnComplete(status);
      return;
    case State::kAborted:
      // Abort closed the receiver this arrives on.
      return;
  }
}

void BodySnifferURLLoader::FollowRedirect(
    const std::vector<std::string>& removed_headers,
    const net::HttpRequestHeaders& modified_headers,
    const net::HttpRequestHeaders& modified_cors_exempt_headers,
    const std::optional<GURL>& new_url) {}

void BodySnifferURLLoader::SetPriority(int priority,
                                       int32_t intra_priority_value) {
  if (state_ != State::kAborted && source_url_loader_.is_bound()) {
    source_url_loader_->SetPriority(priority, intra_priority_value);
  }
}

void BodySnifferURLLoader::OnBodyReadable(MojoResult) {
  // The same watcher serves both stages: while sniffing, bytes go to the buffer; afterwards they
  // go directly to the page.
  if (state_ == State::kSending) {
    ForwardBodyToClient();
    return;
  }
  DCHECK_EQ(state_, State::kSniffing);
  // The string grows by a full chunk to be read into and is cut back to what arrived. With 3000
  // bytes held and 500 read, reading starts at offset 3000 and the size ends at 3500. Handlers
  // must never see the unfilled tail.
  const size_t start = buffered_body_.size();
  buffered_body_.resize(start + kReadBufferSize);
  // Reads until the chunk is full, the pipe is empty, or the body has
  // ended, so that a body the network has written whole is shown once, as
  // complete.
  size_t filled = 0;
  bool is_complete = false;
  while (filled < kReadBufferSize) {
    size_t bytes_read = 0;
    const MojoResult result = body_consumer_handle_->ReadData(
        base::as_writable_byte_span(buffered_body_)
            .subspan(start + filled),
        bytes_read);
    if (result == MOJO_RESULT_OK) {
      filled += bytes_read;
      continue;
    }
    // The pipe is empty for now, but the network still has it open.
    if (result == MOJO_RESULT_SHOULD_WAIT) {
      break;
    }
    buffered_body_.resize(start + filled);
    // FAILED_PRECONDITION means that the writer has closed and every byte has been read, which is
    // the normal end of a body.
    if (result != MOJO_RESULT_FAILED_PRECONDITION) {
      // A pipe in a state it should never be in: fail this load, not the
      // browser.
      CancelLoad(net::ERR_FAILED);
      return;
    }
    // The network has written the whole body.
    is_complete = true;
    break;
  }
  buffered_body_.resize(start + filled);
  // A wake-up without new bytes is not worth showing. An end without new bytes is, as handlers may
  // be waiting for `is_complete`.
  if (filled == 0 && !is_complete) {
    body_consumer_watcher_.ArmOrNotify();
    return;
  }
  ShowBodyToHandlers(is_complete);
}

// Shows the whole buffer to each handler and moves on to sending once none wants more. While one
// still does, those that answered kComplete are called again with the next chunk, since
// `handlers_` is kept whole. A kCancel ends the round at once, and later handlers are not asked.
void BodySnifferURLLoader::ShowBodyToHandlers(bool is_complete) {
  bool wants_more = false;
  for (const std::unique_ptr<BodyHandler>& handler : handlers_) {
    switch (handler->OnBodyUpdated(buffered_body_, is_complete)) {
      case BodyHandler::Action::kCancel:
        // The handler has started the replacement navigation.
        CancelLoad(net::ERR_ABORTED);
        return;
      case BodyHandler::Action::kContinue:
        wants_more = true;
        break;
      case BodyHandler::Action::kComplete:
        break;
    }
  }
  // A complete body has no more to show: a handler still asking for more
  // would wait forever.
  if (wants_more && !is_complete) {
    body_consumer_watcher_.ArmOrNotify();
    return;
  }
  // Finished handlers are kept alive until the body has been sent, not destroyed here.
  for (std::unique_ptr<BodyHandler>& handler : handlers_) {
    complete_handlers_.push_back(std::move(handler));
  }
  handlers_.clear();
  CompleteSniffing();
}

// Switches from sniffing to sending. The state changes first because the sending methods check it.
// Without a throttle nobody could resume the load, so it is aborted.
void BodySnifferURLLoader::CompleteSniffing() {
  DCHECK(handlers_.empty());
  state_ = State::kSending;
  bytes_remaining_in_buffer_ = buffered_body_.size();
  if (!throttle_) {
    Abort();
    return;
  }
  // The page gets the head and the reading end of the new pipe before the load is resumed, so both
  // are already on their way when it goes on.
  destination_url_loader_client_->OnReceiveResponse(
      std::make_unique<network::mojom::URLResponseHead>(response_head_),
      std::move(body_for_client_), std::nullopt);
  throttle_->Resume();
  // Watching alone reports nothing; the send methods arm the watcher when they have to wait for
  // room.
  body_producer_watcher_.Watch(
      body_producer_handle_.get(),
      MOJO_HANDLE_SIGNAL_WRITABLE | MOJO_HANDLE_SIGNAL_PEER_CLOSED,
      base::BindRepeating(&BodySnifferURLLoader::OnBodyWritable,
                          base::Unretained(this)));
  if (bytes_remaining_in_buffer_ > 0) {
    SendBufferedBodyToClient();
  } else {
    // Nothing buffered, but the network may still be writing.
    ForwardBodyToClient();
  }
}

void BodySnifferURLLoader::SendBufferedBodyToClient() {
  // Writes may be partial, so the start is worked out from what remains: with 5000 bytes buffered
  // and 2000 left, it is offset 3000.
  const size_t start = buffered_body_.size() - bytes_remaining_in_buffer_;
  size_t bytes_written = 0;
  const MojoResult result = body_producer_handle_->WriteData(
      base::as_byte_span(buffered_body_).subspan(start), bytes_written);
  switch (result) {
    case MOJO_RESULT_OK:
      bytes_remaining_in_buffer_ -= bytes_written;
      if (bytes_remaining_in_buffer_ == 0) {
        // Assigning a new string gives up the buffer, which is not needed again once the body
        // flows from pipe to pipe.
        buffered_body_ = std::string();
      }
      break;
    case MOJO_RESULT_SHOULD_WAIT:
      break;
    default:
      // The client closed its end of the body.
      Abort();
      return;
  }
  // Armed after the last buffered byte as well: the next OnBodyWritable then finds nothing
  // remaining and turns to ForwardBodyToClient.
  body_producer_watcher_.ArmOrNotify();
}

void BodySnifferURLLoader::OnBodyWritable(MojoResult) {
  DCHECK_EQ(state_, State::kSending);
  if (bytes_remaining_in_buffer_ > 0) {
    SendBufferedBodyToClient();
  } else {
    ForwardBodyToClient();
  }
}

// Moves bytes from the network's pipe to the page's without a buffer of its own. The sniffed bytes
// must all be out first, or the body would arrive out of order.
void BodySnifferURLLoader::ForwardBodyToClient() {
  DCHECK_EQ(bytes_remaining_in_buffer_, 0u);
  // There is no handle when Start was given no body, so sending is over at once.
  if (!body_consumer_handle_.is_valid()) {
    CompleteSending();
    return;
  }
  base::span<const uint8_t> readable;
  // BeginReadData lends a view into the pipe. Each path below has to call EndReadData, with the
  // number of bytes taken, before it waits or aborts.
  MojoResult result = body_consumer_handle_->BeginReadData(readable);
  if (result == MOJO_RESULT_FAILED_PRECONDITION) {
    CompleteSending();
    return;
  }
  if (result == MOJO_RESULT_SHOULD_WAIT) {
    body_consumer_watcher_.ArmOrNotify();
    return;
  }
  if (result != MOJO_RESULT_OK) {
    Abort();
    return;
  }
  size_t bytes_written = 0;
  result = body_producer_handle_->WriteData(readable, bytes_written);
  switch (result) {
    case MOJO_RESULT_OK:
      // Only what was written is consumed. If 4096 bytes are readable and 1000 fit, 3096 stay in
      // the pipe and the armed watcher reports them again.
      body_consumer_handle_->EndReadData(bytes_written);
      body_consumer_watcher_.ArmOrNotify();
      return;
    // The page's pipe is full, so the wait is for room there, not for more bytes from the network.
    case MOJO_RESULT_SHOULD_WAIT:
      body_consumer_handle_->EndReadData(0);
      body_producer_watcher_.ArmOrNotify();
      return;
    default:
      body_consumer_handle_->EndReadData(0);
      Abort();
      return;
  }
}

// Ends a body that was sent in full. A status that has already arrived goes out now; otherwise
// OnComplete passes it on later, in state kCompleted.
void BodySnifferURLLoader::CompleteSending() {
  DCHECK_EQ(state_, State::kSending);
  state_ = State::kCompleted;
  if (complete_status_) {
    destination_url_loader_client_->OnComplete(*complete_status_);
  }
  // The watchers are cancelled before the handles they watch are closed. Closing the producer is
  // what tells the page that the body has ended.
  body_consumer_watcher_.Cancel();
  body_producer_watcher_.Cancel();
  body_consumer_handle_.reset();
  body_producer_handle_.reset();
  complete_handlers_.clear();
}

void BodySnifferURLLoader::CancelLoad(int error_code) {
  // The throttle may be gone already; the loader then just shuts its own connections.
  if (throttle_) {
    throttle_->CancelWithError(error_code);
  }
  // Nothing more is read or sent; the page's side drops the loader.
  Abort();
}

// Stops both watchers and drops the connections to the network and to the page's client. It does
// not delete the loader, which lives until the page's side disconnects, so callers must return
// without touching the client again.
void BodySnifferURLLoader::Abort() {
  state_ = State::kAborted;
  body_consumer_watcher_.Cancel();
  body_producer_watcher_.Cancel();
  source_url_loader_.reset();
  source_url_client_receiver_.reset();
  destination_url_loader_client_.reset();
}

}  // namespace body_sniffer
