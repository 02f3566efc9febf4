// NetworkRequest: one request the browser asks about, prepared once so that
// every rule test only compares stored values: the scheme is classified, the
// request-type word mapped, the URL lower-cased and tokenized, and the source
// host and each of its parent domains hashed.
//
//   NetworkRequest request = NetworkRequest::New(url, host, source, "script",
//                                                /*third_party=*/true, "");
//
// Views `url`, `hostname` and nothing else of its arguments: those two texts
// must outlive the request. Lives for one query; read-only once built.

#ifndef COMPONENTS_ADBLOCK_ENGINE_MATCHER_NETWORK_REQUEST_H_
#define COMPONENTS_ADBLOCK_ENGINE_MATCHER_NETWORK_REQUEST_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "components/adblock_engine/internal/byte_search.h"
#include "components/adblock_engine/parser/tokens.h"

namespace adblock {

enum class RequestType : uint8_t {
  kCspReport,
  kDocument,
  kFont,
  kImage,
  kMedia,
  kObject,
  kOther,
  kPing,
  kScript,
  kStylesheet,
  kSubdocument,
  kWebsocket,
  kXmlHttpRequest,
};

enum class RequestMethod : uint8_t {
  kConnect,
  kDelete,
  kGet,
  kHead,
  kOptions,
  kPatch,
  kPost,
  kPut,
  kOther,
};

// The method named by `text` (ASCII case ignored); nothing for the empty text.
std::optional<RequestMethod> ParseRequestMethod(std::string_view text);

// The type a request-type word selects (exact, case-sensitive).
RequestType RequestTypeFromWord(std::string_view word);

class NetworkRequest {
 public:
  static NetworkRequest New(std::string_view url,
                            std::string_view hostname,
                            std::string_view source_hostname,
                            std::string_view request_type,
                            bool third_party,
                            std::string_view method);
  static NetworkRequest FromParts(std::string_view request_type,
                                  std::string_view url,
                                  std::string_view scheme,
                                  std::string_view hostname,
                                  std::string_view source_hostname,
                                  bool third_party,
                                  std::optional<RequestMethod> method);

  // Returned by value through guaranteed elision; never moved or copied.
  NetworkRequest(const NetworkRequest&) = delete;
  NetworkRequest& operator=(const NetworkRequest&) = delete;

  std::string_view url() const { return url_; }
  std::string_view hostname() const { return hostname_; }
  std::string_view url_lower() const { return url_lower_; }
  // ByteTrigramBits of the lowered URL: what any text a rule needs of the URL,
  // lowered, must fit.
  internal::TrigramBits url_trigram_bits() const { return url_trigram_bits_; }
  // The URL's tokens followed by one 0.
  const TokenBuffer& tokens() const { return tokens_; }
  // Absent when the source host is empty.
  std::optional<std::span<const uint64_t>> source_hostname_hashes() const {
    if (!has_source_hashes_)
      return std::nullopt;
    return source_hash_count_ <= kInlineHashes
               ? std::span<const uint64_t>(source_hashes_, source_hash_count_)
               : std::span<const uint64_t>(source_hashes_overflow_);
  }
  bool is_http() const { return is_http_; }
  bool is_https() const { return is_https_; }
  bool is_supported() const { return is_supported_; }
  bool third_party() const { return third_party_; }
  std::optional<RequestMethod> method() const { return method_; }
  RequestType request_type() const { return request_type_; }

  // The list-check keys, low 32 bits, each once in first-seen order: a key
  // seen twice would only scan its bucket again.
  std::span<const uint32_t> token_keys() const {
    return {token_keys_, token_key_count_};
  }
  std::span<const uint32_t> domain_keys() const {
    return domain_key_count_ <= kInlineHashes
               ? std::span<const uint32_t>(domain_keys_, domain_key_count_)
               : std::span<const uint32_t>(domain_keys_overflow_);
  }

 private:
  // A canonical host has at most 127 labels; longer source hosts spill to
  // the heap.
  static constexpr uint32_t kInlineHashes = 128;

  NetworkRequest(std::string_view request_type,
                 std::string_view url,
                 std::string_view scheme,
                 std::string_view hostname,
                 std::string_view source_hostname,
                 bool third_party,
                 std::optional<RequestMethod> method);

  // URLs up to this long are lowered in place, without a heap copy.
  static constexpr size_t kInlineUrl = 1024;

  std::string_view url_;
  std::string_view hostname_;
  std::string_view url_lower_;
  std::string url_lower_heap_;
  internal::TrigramBits url_trigram_bits_ = 0;
  char url_lower_inline_[kInlineUrl];
  TokenBuffer tokens_;
  uint64_t source_hashes_[kInlineHashes];
  uint32_t domain_keys_[kInlineHashes];
  std::vector<uint64_t> source_hashes_overflow_;
  std::vector<uint32_t> domain_keys_overflow_;
  uint32_t source_hash_count_ = 0;
  uint32_t domain_key_count_ = 0;
  uint32_t token_keys_[TokenBuffer::kCapacity];
  uint32_t token_key_count_ = 0;
  bool has_source_hashes_ = false;
  bool is_http_ = false;
  bool is_https_ = false;
  bool is_supported_ = false;
  bool third_party_ = false;
  std::optional<RequestMethod> method_;
  RequestType request_type_ = RequestType::kOther;
};

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_MATCHER_NETWORK_REQUEST_H_
