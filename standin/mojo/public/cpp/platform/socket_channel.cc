/*
 * Carries many message pipes over one socket between two processes, each pipe as a numbered port.
 * A reader thread blocks on the socket and posts each decoded frame to the io thread, where Core
 * finds the port and sends the message into its local pipe; messages from local pipes are written
 * to the socket by the same Core. A pipe end inside a message becomes a new port, whose number
 * travels in the frame. Core's ports and counters belong to the io thread, and the owner's
 * callbacks are posted to the sequence that called Create.
 */
#include "mojo/public/cpp/platform/socket_channel.h"

#include <errno.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <utility>
#include <vector>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/memory/ref_counted.h"
#include "base/synchronization/waitable_event.h"
#include "base/task/sequenced_task_runner.h"
#include "mojo/public/cpp/bindings/message.h"

namespace mojo {

namespace {

constexpr size_t kFrameHeaderSize = 32;
constexpr uint32_t kNoPort = 0xFFFFFFFF;

enum FrameKind : uint32_t { kMessageFrame = 0, kPortClosedFrame = 1 };

// Adds 7 and clears the low three bits: 13 becomes 16, and 16 stays 16.
size_t RoundUp8(size_t size) {
  return (size + 7) & ~size_t{7};
}

void Put32(std::vector<uint8_t>* bytes, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    (*bytes)[offset + i] = static_cast<uint8_t>(value >> (8 * i));
  }
}

uint32_t Get32(const uint8_t* at) {
  return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 |
         uint32_t{at[3]} << 24;
}

struct Frame {
  uint32_t port = 0;
  uint32_t kind = kMessageFrame;
  uint32_t name = 0;
  std::vector<uint8_t> payload;
  std::vector<uint32_t> handles;
};

// A 5-byte payload with 3 handles takes 32 + 8 + 16 = 56 bytes, the handle numbers starting at
// offset 40. The zero fill supplies the padding and the words at offsets 4 and 28, which ReadFrame
// requires to be zero.
std::vector<uint8_t> EncodeFrame(const Frame& frame) {
  const size_t payload_end = kFrameHeaderSize + RoundUp8(frame.payload.size());
  const size_t size = payload_end + RoundUp8(4 * frame.handles.size());
  std::vector<uint8_t> bytes(size, 0);
  Put32(&bytes, 0, static_cast<uint32_t>(size));
  Put32(&bytes, 8, frame.port);
  Put32(&bytes, 12, frame.kind);
  Put32(&bytes, 16, frame.name);
  Put32(&bytes, 20, static_cast<uint32_t>(frame.payload.size()));
  Put32(&bytes, 24, static_cast<uint32_t>(frame.handles.size()));
  std::copy(frame.payload.begin(), frame.payload.end(),
            bytes.begin() + kFrameHeaderSize);
  for (size_t i = 0; i < frame.handles.size(); ++i) {
    Put32(&bytes, payload_end + 4 * i, frame.handles[i]);
  }
  return bytes;
}

// False at the end of the stream or on an error.
bool ReadFully(int fd, uint8_t* buffer, size_t size) {
  // A stream may hand over fewer bytes than asked; a size of 0, the body of a port-closed frame,
  // succeeds without a read.
  while (size > 0) {
    ssize_t got;
    do {
      got = read(fd, buffer, size);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
      return false;
    }
    buffer += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}

enum class ReadResult { kFrame, kEnd, kMalformed };

ReadResult ReadFrame(int fd, Frame* frame) {
  uint8_t header[kFrameHeaderSize];
  if (!ReadFully(fd, header, sizeof(header))) {
    return ReadResult::kEnd;
  }
  const uint32_t size = Get32(header);
  const uint32_t version = Get32(header + 4);
  frame->port = Get32(header + 8);
  frame->kind = Get32(header + 12);
  frame->name = Get32(header + 16);
  const uint32_t payload_size = Get32(header + 20);
  const uint32_t handle_count = Get32(header + 24);
  // The limits are tested before the body is allocated, so a claimed size cannot demand an
  // arbitrarily large buffer. The exact sum also proves size is at least 32, which keeps the
  // subtraction below from wrapping.
  if (version != 0 || Get32(header + 28) != 0 || size > kMaxFrameSize ||
      payload_size > kMaxFrameSize || handle_count > kMaxFrameHandles ||
      size != kFrameHeaderSize + RoundUp8(payload_size) +
                  RoundUp8(size_t{4} * handle_count) ||
      (frame->kind != kMessageFrame && frame->kind != kPortClosedFrame) ||
      (frame->kind == kPortClosedFrame &&
       (payload_size != 0 || handle_count != 0))) {
    return ReadResult::kMalformed;
  }
  std::vector<uint8_t> body(size - kFrameHeaderSize);
  if (!ReadFully(fd, body.data(), body.size())) {
    return ReadResult::kEnd;
  }
  frame->payload.assign(body.begin(), body.begin() + payload_size);
  const size_t handles_at = RoundUp8(payload_size);
  for (uint32_t i = 0; i < handle_count; ++i) {
    frame->handles.push_back(Get32(body.data() + handles_at + 4 * i));
  }
  return ReadResult::kFrame;
}

}  // namespace

// The ports and the writing side, on the channel's own thread.
class SocketChannel::Core : public base::RefCountedThreadSafe<Core> {
 public:
  Core(int fd,
       bool initiator,
       scoped_refptr<base::SequencedTaskRunner> owner,
       base::OnceClosure on_closed,
       base::RepeatingClosure on_bad_message)
      : fd_(fd),
        own_parity_(initiator ? 0 : 1),
        next_own_port_(initiator ? 2 : 1),
        owner_(std::move(owner)),
        on_closed_(std::move(on_closed)),
        on_bad_message_(std::move(on_bad_message)) {}

  void Start(internal::PipeEndpoint primary) { AddPort(0, std::move(primary)); }

  void OnFrame(Frame frame) {
    if (closed_) {
      return;
    }
    if (!IsKnownPort(frame.port)) {
      Fail(/*malformed=*/true);
      return;
    }
    if (frame.kind == kPortClosedFrame) {
      ports_.erase(frame.port);
      MaybeClose();
      return;
    }
    std::vector<internal::PipeEndpoint> handles;
    for (uint32_t id : frame.handles) {
      if (id == kNoPort) {
        handles.emplace_back();
        continue;
      }
      // New numbers must have the other side's parity and keep rising: an initiator that last saw
      // 3 takes 5 but refuses 3 and 4. A reused number would replace a live port in AddPort.
      if (id % 2 == own_parity_ || id <= last_peer_port_) {
        Fail(/*malformed=*/true);
        return;
      }
      last_peer_port_ = id;
      auto [local, user] = internal::PipeEndpoint::CreatePair();
      AddPort(id, std::move(local));
      handles.push_back(std::move(user));
    }
    // Looked up only after the carried ends are registered, so later frames for those numbers
    // count as known even when this message is dropped.
    auto port = ports_.find(frame.port);
    if (port == ports_.end()) {
      // Sent before the other side heard that this port closed; the ends it
      // carried close with the dropped message.
      return;
    }
    port->second.end.Send(Message(frame.name, std::move(frame.payload),
                                  std::move(handles)));
  }

  void OnReadEnded(bool malformed) {
    if (!closed_) {
      Fail(malformed);
    }
  }

  // At destruction: no callback runs from here on.
  void CloseQuietly() {
    on_closed_.Reset();
    on_bad_message_.Reset();
    closed_ = true;
    ports_.clear();
  }

 private:
  friend class base::RefCountedThreadSafe<Core>;
  ~Core() = default;

  // Accept gets only the message, so each port has its own receiver to supply the number. The raw
  // Core pointer holds because Core owns the receivers through ports_.
  class PortReceiver : public MessageReceiver {
   public:
    PortReceiver(Core* core, uint32_t port) : core_(core), port_(port) {}
    bool Accept(Message* message) override {
      core_->OnLocalMessage(port_, message);
      return true;
    }

   private:
    Core* const core_;
    const uint32_t port_;
  };

  struct Port {
    internal::PipeEndpoint end;
    std::unique_ptr<PortReceiver> receiver;
  };

  void AddPort(uint32_t id, internal::PipeEndpoint end) {
    Port& port = ports_[id];
    port.receiver = std::make_unique<PortReceiver>(this, id);
    port.end = std::move(end);
    // The handlers' references to Core form a cycle through ports_, broken when the port is erased
    // or the map is cleared.
    port.end.SetDisconnectHandler(
        base::BindOnce(&Core::OnLocalClosed, scoped_refptr<Core>(this), id));
    port.end.SetPeerRefusedHandler(
        base::BindOnce(&Core::ReportBadMessage, scoped_refptr<Core>(this)));
    port.end.Bind(port.receiver.get());
  }

  // Known means handed out, not open. With own_parity_ 0, next_own_port_ 6 and last_peer_port_ 3,
  // the numbers 0 to 4 are known, while 5 and 6 are not.
  bool IsKnownPort(uint32_t id) const {
    if (id == 0) {
      return true;
    }
    if (id % 2 == own_parity_) {
      return id < next_own_port_;
    }
    return id <= last_peer_port_;
  }

  // Runs inside a port's delivery: what could drop that port waits for a
  // task of its own.
  void OnLocalMessage(uint32_t port, Message* message) {
    if (closed_) {
      return;
    }
    Frame frame;
    frame.port = port;
    frame.name = message->name();
    frame.payload = message->payload();
    for (internal::PipeEndpoint& handle : *message->mutable_handles()) {
      if (!handle.is_valid()) {
        frame.handles.push_back(kNoPort);
        continue;
      }
      // From next_own_port_ 2, ends that are valid, invalid, valid give 2, kNoPort, 4 and leave 6
      // as next; numbers are not reused, as the other side insists that they rise.
      const uint32_t id = next_own_port_;
      next_own_port_ += 2;
      AddPort(id, std::move(handle));
      frame.handles.push_back(id);
    }
    if (!Write(EncodeFrame(frame))) {
      base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
          FROM_HERE, base::BindOnce(&Core::OnReadEnded,
                                    scoped_refptr<Core>(this), false));
    }
  }

  void OnLocalClosed(uint32_t id) {
    if (closed_ || !ports_.erase(id)) {
      return;
    }
    Frame frame;
    frame.port = id;
    frame.kind = kPortClosedFrame;
    // Must precede MaybeClose, whose shutdown would cut off this frame when the last port goes.
    if (!Write(EncodeFrame(frame))) {
      Fail(/*malformed=*/false);
      return;
    }
    MaybeClose();
  }

  bool Write(const std::vector<uint8_t>& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
      ssize_t sent;
      do {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE,
        // which by default ends the process.
        sent = send(fd_, bytes.data() + written, bytes.size() - written,
                    MSG_NOSIGNAL);
      } while (sent < 0 && errno == EINTR);
      if (sent <= 0) {
        return false;
      }
      written += static_cast<size_t>(sent);
    }
    return true;
  }

  void ReportBadMessage() {
    if (on_bad_message_) {
      owner_->PostTask(FROM_HERE, on_bad_message_);
    }
  }

  void Fail(bool malformed) {
    if (malformed) {
      LOG(ERROR) << "Malformed frame on a process channel; closing it";
      ReportBadMessage();
    }
    Close();
  }

  void MaybeClose() {
    if (ports_.empty()) {
      Close();
    }
  }

  // Every local end hears a disconnect, and the other process the end of
  // the stream.
  void Close() {
    closed_ = true;
    ports_.clear();
    // Wakes the reader from a blocked read. The descriptor stays open until the channel's
    // destructor, so its number cannot be reused while the reader still holds it.
    shutdown(fd_, SHUT_RDWR);
    if (on_closed_) {
      owner_->PostTask(FROM_HERE, std::move(on_closed_));
    }
  }

  const int fd_;
  // The initiator numbers its ports 2, 4, 6 and the other side 1, 3, 5, so both can add ports
  // without agreeing first; 0 is the primary on both.
  const uint32_t own_parity_;
  uint32_t next_own_port_;
  uint32_t last_peer_port_ = 0;
  const scoped_refptr<base::SequencedTaskRunner> owner_;
  base::OnceClosure on_closed_;
  base::RepeatingClosure on_bad_message_;
  bool closed_ = false;
  std::map<uint32_t, Port> ports_;
};

SocketChannel::SocketChannel(int fd, bool initiator)
    : fd_(fd), io_thread_(initiator ? "mojo_channel" : "mojo_channel_child") {}

// static
std::unique_ptr<SocketChannel> SocketChannel::Create(
    int fd,
    bool initiator,
    internal::PipeEndpoint primary,
    base::OnceClosure on_closed,
    base::RepeatingClosure on_bad_message) {
  std::unique_ptr<SocketChannel> channel(new SocketChannel(fd, initiator));
  channel->core_ = base::MakeRefCounted<Core>(
      fd, initiator, base::SequencedTaskRunner::GetCurrentDefault(),
      std::move(on_closed), std::move(on_bad_message));
  CHECK(channel->io_thread_.Start());
  scoped_refptr<base::SingleThreadTaskRunner> io =
      channel->io_thread_.task_runner();
  // Posted before the reader starts, so port 0 exists when the first frame is handled; otherwise
  // that frame would find no port and be dropped.
  io->PostTask(FROM_HERE, base::BindOnce(&Core::Start, channel->core_,
                                         std::move(primary)));
  channel->reader_ = std::thread([fd, io, core = channel->core_] {
    while (true) {
      Frame frame;
      const ReadResult result = ReadFrame(fd, &frame);
      if (result != ReadResult::kFrame) {
        io->PostTask(FROM_HERE,
                     base::BindOnce(&Core::OnReadEnded, core,
                                    result == ReadResult::kMalformed));
        return;
      }
      io->PostTask(FROM_HERE,
                   base::BindOnce(&Core::OnFrame, core, std::move(frame)));
    }
  });
  return channel;
}

// Must not run on the io thread, as it waits for a task there.
SocketChannel::~SocketChannel() {
  base::WaitableEvent closed;
  io_thread_.task_runner()->PostTask(
      FROM_HERE, base::BindOnce(
                     [](scoped_refptr<Core> core, base::WaitableEvent* done) {
                       core->CloseQuietly();
                       done->Signal();
                     },
                     core_, &closed));
  closed.Wait();
  // The order matters: shutdown ends the reader's blocked read so that join returns, the io thread
  // outlives the reader that posts to it, and the descriptor closes once neither thread uses it.
  shutdown(fd_, SHUT_RDWR);
  reader_.join();
  io_thread_.Stop();
  close(fd_);
}

}  // namespace mojo
