// Host resolution as the network context offers it: the parameters of one
// resolution and the client that hears its one answer.
//
//   class Client : public network::mojom::ResolveHostClient {
//     void OnComplete(int32_t result, const net::ResolveErrorInfo& info,
//                     const std::optional<net::AddressList>& addresses)
//         override { ... addresses->dns_aliases() ... }
//   };
//
// Threading: each end on the sequence it is bound on.

#ifndef SERVICES_NETWORK_PUBLIC_MOJOM_HOST_RESOLVER_MOJOM_H_
#define SERVICES_NETWORK_PUBLIC_MOJOM_HOST_RESOLVER_MOJOM_H_

#include <stdint.h>

#include <memory>
#include <optional>

#include "mojo/public/cpp/bindings/lib/binding_templates.h"
#include "net/base/address_list.h"
#include "net/base/resolve_error_info.h"

namespace network::mojom {

enum class DnsQueryType : int32_t {
  UNSPECIFIED = 0,
  A = 1,
};

struct ResolveHostParameters {
  enum class Source : int32_t {
    ANY = 0,
    SYSTEM = 1,
    DNS = 2,
  };

  DnsQueryType dns_query_type = DnsQueryType::UNSPECIFIED;
  Source source = Source::ANY;
  // The answer carries the DNS aliases, the canonical name first.
  bool include_canonical_name = false;
};
using ResolveHostParametersPtr = std::unique_ptr<ResolveHostParameters>;

class ResolveHostClient {
 public:
  static constexpr char Name_[] = "network.mojom.ResolveHostClient";
  class Proxy_;
  using Stub_ = mojo::internal::CallStub<ResolveHostClient>;

  virtual ~ResolveHostClient() = default;
  // `resolved_addresses` only when `result` is net::OK.
  virtual void OnComplete(
      int32_t result,
      const net::ResolveErrorInfo& resolve_error_info,
      const std::optional<net::AddressList>& resolved_addresses) = 0;
};

class ResolveHostClient::Proxy_ : public ResolveHostClient {
 public:
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}

  void OnComplete(
      int32_t result,
      const net::ResolveErrorInfo& resolve_error_info,
      const std::optional<net::AddressList>& resolved_addresses) override {
    mojo::internal::SendCall(sender_, &ResolveHostClient::OnComplete, result,
                             resolve_error_info, resolved_addresses);
  }

 private:
  mojo::MessageReceiver* const sender_;
};

}  // namespace network::mojom

#endif  // SERVICES_NETWORK_PUBLIC_MOJOM_HOST_RESOLVER_MOJOM_H_
