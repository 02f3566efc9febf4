// A data pipe: a bounded byte stream from one producer to one consumer,
// each end movable to its own sequence. Writes take what fits and answer
// SHOULD_WAIT when the pipe is full; reads answer SHOULD_WAIT when it is
// empty and FAILED_PRECONDITION once it is empty and the producer is gone
// (or, for writes, the consumer is gone). A SimpleWatcher
// (simple_watcher.h) tells an end when it can go on.
//
//   mojo::ScopedDataPipeProducerHandle producer;
//   mojo::ScopedDataPipeConsumerHandle consumer;
//   CHECK_EQ(mojo::CreateDataPipe(64 * 1024, producer, consumer),
//            MOJO_RESULT_OK);
//   size_t written = 0;
//   producer->WriteData(base::as_byte_span(text), written);
//
// Two-phase forms (BeginWriteData/EndWriteData, BeginReadData/EndReadData)
// lend the pipe's own buffer; one two-phase operation per end at a time.
//
// Threading: the shared buffer is guarded by a lock; each end is used on one
// sequence at a time.

#ifndef STANDIN_MOJO_PUBLIC_CPP_SYSTEM_DATA_PIPE_H_
#define STANDIN_MOJO_PUBLIC_CPP_SYSTEM_DATA_PIPE_H_

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <utility>

#include "base/containers/span.h"
#include "base/memory/scoped_refptr.h"

using MojoResult = uint32_t;
inline constexpr MojoResult MOJO_RESULT_OK = 0;
inline constexpr MojoResult MOJO_RESULT_INVALID_ARGUMENT = 3;
inline constexpr MojoResult MOJO_RESULT_RESOURCE_EXHAUSTED = 8;
inline constexpr MojoResult MOJO_RESULT_FAILED_PRECONDITION = 9;
inline constexpr MojoResult MOJO_RESULT_BUSY = 16;
inline constexpr MojoResult MOJO_RESULT_SHOULD_WAIT = 17;

namespace mojo {

namespace internal {
class DataPipeState;
}  // namespace internal

class SimpleWatcher;

// The pipe's two ends share this.
class DataPipeEndBase {
 public:
  DataPipeEndBase(const DataPipeEndBase&) = delete;
  DataPipeEndBase& operator=(const DataPipeEndBase&) = delete;

 protected:
  friend class SimpleWatcher;
  DataPipeEndBase(scoped_refptr<internal::DataPipeState> state, int side);
  // Closes this end; the other end's watcher hears of it.
  ~DataPipeEndBase();

  scoped_refptr<internal::DataPipeState> state_;
  const int side_;
};

class DataPipeProducer_ : public DataPipeEndBase {
 public:
  explicit DataPipeProducer_(scoped_refptr<internal::DataPipeState> state);

  // Writes what fits of `data`; SHOULD_WAIT when nothing fits.
  MojoResult WriteData(base::span<const uint8_t> data, size_t& bytes_written);
  // Lends the free space (at least one byte) until EndWriteData.
  MojoResult BeginWriteData(base::span<uint8_t>& buffer);
  MojoResult EndWriteData(size_t bytes_written);
};

class DataPipeConsumer_ : public DataPipeEndBase {
 public:
  explicit DataPipeConsumer_(scoped_refptr<internal::DataPipeState> state);

  // Reads up to the buffer's size.
  MojoResult ReadData(base::span<uint8_t> buffer, size_t& bytes_read);
  // Lends the buffered bytes until EndReadData.
  MojoResult BeginReadData(base::span<const uint8_t>& buffer);
  MojoResult EndReadData(size_t bytes_read);
};

// An owned end; destroying it closes that end.
template <typename End>
class ScopedDataPipeHandle {
 public:
  ScopedDataPipeHandle() = default;
  explicit ScopedDataPipeHandle(std::unique_ptr<End> end)
      : end_(std::move(end)) {}
  ScopedDataPipeHandle(ScopedDataPipeHandle&& other) = default;
  ScopedDataPipeHandle& operator=(ScopedDataPipeHandle&& other) = default;
  ~ScopedDataPipeHandle() = default;

  bool is_valid() const { return end_ != nullptr; }
  void reset() { end_.reset(); }
  End* get() const { return end_.get(); }
  End* operator->() const { return end_.get(); }

 private:
  std::unique_ptr<End> end_;
};

using ScopedDataPipeProducerHandle = ScopedDataPipeHandle<DataPipeProducer_>;
using ScopedDataPipeConsumerHandle = ScopedDataPipeHandle<DataPipeConsumer_>;

// A pipe holding at most `capacity_num_bytes` (0: 64 KiB). INVALID_ARGUMENT
// past 256 MiB, the ends untouched.
MojoResult CreateDataPipe(size_t capacity_num_bytes,
                          ScopedDataPipeProducerHandle& producer,
                          ScopedDataPipeConsumerHandle& consumer);

}  // namespace mojo

#endif  // STANDIN_MOJO_PUBLIC_CPP_SYSTEM_DATA_PIPE_H_
