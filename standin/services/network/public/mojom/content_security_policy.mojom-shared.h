// The content-security-policy directives a WebUI data source may override.
//
// Threading: constants only.

#ifndef STANDIN_SERVICES_NETWORK_PUBLIC_MOJOM_CONTENT_SECURITY_POLICY_MOJOM_SHARED_H_
#define STANDIN_SERVICES_NETWORK_PUBLIC_MOJOM_CONTENT_SECURITY_POLICY_MOJOM_SHARED_H_

namespace network::mojom {

enum class CSPDirectiveName {
  kRequireTrustedTypesFor,
  kTrustedTypes,
  kWorkerSrc,
};

}  // namespace network::mojom

#endif  // STANDIN_SERVICES_NETWORK_PUBLIC_MOJOM_CONTENT_SECURITY_POLICY_MOJOM_SHARED_H_
