/*
 * Feeds one string into a pipe at the reader's pace: Write stores the source and arms the watcher,
 * OnWritable copies from offset_ until the pipe is full and arms again, and Finish closes the end
 * and reports once.
 */
#include "mojo/public/cpp/system/data_pipe_producer.h"

#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"

namespace mojo {

DataPipeProducer::DataPipeProducer(ScopedDataPipeProducerHandle producer)
    : producer_(std::move(producer)) {}

DataPipeProducer::~DataPipeProducer() = default;

void DataPipeProducer::Write(std::unique_ptr<StringDataSource> source,
                             CompletionCallback callback) {
  // source_ is kept after the write ends, so this also stops a second Write on a finished
  // producer.
  CHECK(!source_);
  CHECK(producer_.is_valid());
  source_ = std::move(source);
  callback_ = std::move(callback);
  // Unretained: the watcher is a member and drops its callbacks with us.
  watcher_.Watch(producer_.get(), MOJO_HANDLE_SIGNAL_WRITABLE,
                 base::BindRepeating(&DataPipeProducer::OnWritable,
                                     base::Unretained(this)));
  watcher_.ArmOrNotify();
}

void DataPipeProducer::OnWritable(MojoResult result) {
  if (result != MOJO_RESULT_OK) {
    Finish(result);
    return;
  }
  const std::string& data = source_->data();
  // One write may take only part: with 14 bytes and an empty 4-byte pipe, the first call moves
  // offset_ to 4 and the next answers SHOULD_WAIT. An empty source skips the loop and finishes
  // with OK.
  while (offset_ < data.size()) {
    size_t written = 0;
    const MojoResult rv = producer_->WriteData(
        base::span<const uint8_t>(
            reinterpret_cast<const uint8_t*>(data.data()) + offset_,
            data.size() - offset_),
        written);
    if (rv == MOJO_RESULT_SHOULD_WAIT) {
      watcher_.ArmOrNotify();
      return;
    }
    if (rv != MOJO_RESULT_OK) {
      Finish(rv);
      return;
    }
    offset_ += written;
  }
  Finish(MOJO_RESULT_OK);
}

void DataPipeProducer::Finish(MojoResult result) {
  watcher_.Cancel();
  producer_.reset();
  // The callback may own this object and destroy it, so it runs last and callers return right
  // after Finish.
  std::move(callback_).Run(result);
}

}  // namespace mojo
