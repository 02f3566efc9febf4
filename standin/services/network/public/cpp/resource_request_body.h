// The body of a request: an ordered list of elements, each in-memory bytes,
// a file range or a data pipe. Only bytes travel through this stand-in's
// loaders; the other kinds exist so that callers can tell them apart.
//
//   auto body = base::MakeRefCounted<network::ResourceRequestBody>();
//   body->AppendBytes("a=1");
//
// Reference-counted, shared by copies of a request; not thread-safe.

#ifndef SERVICES_NETWORK_PUBLIC_CPP_RESOURCE_REQUEST_BODY_H_
#define SERVICES_NETWORK_PUBLIC_CPP_RESOURCE_REQUEST_BODY_H_

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/files/file_path.h"
#include "base/memory/ref_counted.h"

namespace network {

class DataElement {
 public:
  enum class Tag { kBytes, kFile, kDataPipe, kChunkedDataPipe };

  static DataElement Bytes(std::string_view bytes) {
    return DataElement(Tag::kBytes, std::string(bytes), {});
  }
  static DataElement File(const base::FilePath& path) {
    return DataElement(Tag::kFile, {}, path);
  }
  static DataElement DataPipe() { return DataElement(Tag::kDataPipe, {}, {}); }

  Tag type() const { return tag_; }
  // Empty for anything but kBytes.
  const std::string& bytes() const { return bytes_; }
  const base::FilePath& path() const { return path_; }

 private:
  DataElement(Tag tag, std::string bytes, base::FilePath path)
      : tag_(tag), bytes_(std::move(bytes)), path_(std::move(path)) {}

  Tag tag_;
  std::string bytes_;
  base::FilePath path_;
};

class ResourceRequestBody : public base::RefCounted<ResourceRequestBody> {
 public:
  ResourceRequestBody() = default;
  ResourceRequestBody(const ResourceRequestBody&) = delete;
  ResourceRequestBody& operator=(const ResourceRequestBody&) = delete;

  void AppendBytes(std::string_view bytes) {
    elements_.push_back(DataElement::Bytes(bytes));
  }
  void AppendFileRange(const base::FilePath& path) {
    elements_.push_back(DataElement::File(path));
  }
  void AppendDataPipe() { elements_.push_back(DataElement::DataPipe()); }

  const std::vector<DataElement>& elements() const { return elements_; }

 private:
  friend class base::RefCounted<ResourceRequestBody>;
  ~ResourceRequestBody() = default;

  std::vector<DataElement> elements_;
};

}  // namespace network

#endif  // SERVICES_NETWORK_PUBLIC_CPP_RESOURCE_REQUEST_BODY_H_
