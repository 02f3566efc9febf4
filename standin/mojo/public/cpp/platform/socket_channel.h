// Carries the message pipes between two processes over one stream socket
// (one end of a socketpair each). The channel adopts a primary pipe end as
// port 0; every pipe end sent in a message becomes a port of its own, and
// the other process gets a fresh end for it. Messages keep the layout of
// message.h, framed as
//
//   struct header: size of the whole frame (uint32, a multiple of 8),
//                  version (uint32, 0)
//   port, kind (0 message, 1 port closed), name, payload size,
//   handle count, reserved                               (uint32 each)
//   payload, padded to 8; the handles' port ids (uint32), padded to 8
//
//   auto channel = mojo::SocketChannel::Create(
//       std::move(fd), /*initiator=*/true, std::move(primary_end),
//       std::move(on_closed), std::move(on_bad_message));
//
// Ports opened by the initiator are even, the other side's odd, each side's
// rising. A frame out of place (bad size, kind or port, a reused port) ends
// the channel as a malformed one; a message that a local receiver refuses
// closes its port only. Both report a bad message. The channel closes when
// its last port closes or the other process hangs up; every local end then
// hears a disconnect.
//
// Threading: created and destroyed on one sequence, where the callbacks run;
// ports are served on a thread of the channel's own, and a second one reads
// the socket.

#ifndef STANDIN_MOJO_PUBLIC_CPP_PLATFORM_SOCKET_CHANNEL_H_
#define STANDIN_MOJO_PUBLIC_CPP_PLATFORM_SOCKET_CHANNEL_H_

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <thread>

#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "base/threading/thread.h"
#include "mojo/public/cpp/bindings/lib/pipe_endpoint.h"

namespace mojo {

// A frame larger than this, or with more handles, is malformed. As large as
// the platform's own messages may be: a decoded image of 128 MiB must pass.
inline constexpr size_t kMaxFrameSize = 256 * 1024 * 1024;
inline constexpr size_t kMaxFrameHandles = 64;

// The command-line switch that tells a child process which descriptor is its
// end of the channel.
inline constexpr char kChannelHandleSwitch[] = "mojo-platform-channel-handle";

// Neither copyable nor movable: its threads point at it.
class SocketChannel {
 public:
  // `fd` is owned from here on. `on_closed` runs once, when the channel
  // closes; `on_bad_message` runs (before it) for each bad message or
  // malformed frame from the other process.
  static std::unique_ptr<SocketChannel> Create(
      int fd,
      bool initiator,
      internal::PipeEndpoint primary,
      base::OnceClosure on_closed,
      base::RepeatingClosure on_bad_message);

  SocketChannel(const SocketChannel&) = delete;
  SocketChannel& operator=(const SocketChannel&) = delete;
  // Closes every port (the other process sees the socket end) and joins the
  // channel's threads; the callbacks do not run after this.
  ~SocketChannel();

  class Core;

 private:
  SocketChannel(int fd, bool initiator);

  const int fd_;
  base::Thread io_thread_;
  scoped_refptr<Core> core_;
  std::thread reader_;
};

}  // namespace mojo

#endif  // STANDIN_MOJO_PUBLIC_CPP_PLATFORM_SOCKET_CHANNEL_H_
