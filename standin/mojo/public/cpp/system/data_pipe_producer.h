// Writes a whole text into a data pipe as the consumer makes room, then
// tells the caller: OK once every byte is in the pipe, FAILED_PRECONDITION
// when the consumer went first.
//
//   auto producer = std::make_unique<mojo::DataPipeProducer>(std::move(end));
//   producer->Write(std::make_unique<mojo::StringDataSource>(body),
//                   base::BindOnce(&OnWritten, std::move(producer)));
//
// Destroying the producer drops the rest and the callback. Threading: one
// sequence; the callback runs on a later task.

#ifndef STANDIN_MOJO_PUBLIC_CPP_SYSTEM_DATA_PIPE_PRODUCER_H_
#define STANDIN_MOJO_PUBLIC_CPP_SYSTEM_DATA_PIPE_PRODUCER_H_

#include <memory>
#include <string>

#include "base/functional/callback.h"
#include "mojo/public/cpp/system/data_pipe.h"
#include "mojo/public/cpp/system/simple_watcher.h"

namespace mojo {

class StringDataSource {
 public:
  explicit StringDataSource(std::string data) : data_(std::move(data)) {}
  const std::string& data() const { return data_; }

 private:
  std::string data_;
};

class DataPipeProducer {
 public:
  using CompletionCallback = base::OnceCallback<void(MojoResult result)>;

  explicit DataPipeProducer(ScopedDataPipeProducerHandle producer);
  DataPipeProducer(const DataPipeProducer&) = delete;
  DataPipeProducer& operator=(const DataPipeProducer&) = delete;
  ~DataPipeProducer();

  // REQUIRES: called once. The producer end closes when the write ends.
  void Write(std::unique_ptr<StringDataSource> source,
             CompletionCallback callback);

 private:
  void OnWritable(MojoResult result);
  void Finish(MojoResult result);

  ScopedDataPipeProducerHandle producer_;
  std::unique_ptr<StringDataSource> source_;
  size_t offset_ = 0;
  CompletionCallback callback_;
  SimpleWatcher watcher_{FROM_HERE, SimpleWatcher::ArmingPolicy::MANUAL};
};

}  // namespace mojo

#endif  // STANDIN_MOJO_PUBLIC_CPP_SYSTEM_DATA_PIPE_PRODUCER_H_
