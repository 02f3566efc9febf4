// The outside services the extension machinery treats specially. They are
// settings: each comes from the build configuration (CMake cache variables
// of the same name), and no other logic depends on their host names.
#ifndef BROWSER_EXTENSIONS_PELVA_EXTENSION_ENDPOINTS_H_
#define BROWSER_EXTENSIONS_PELVA_EXTENSION_ENDPOINTS_H_

namespace pelva {

// The outside wallet service whose OAuth traffic extensions must not see.
inline constexpr char kWalletSandboxHost[] = TESSAL_WALLET_SANDBOX_HOST;
inline constexpr char kWalletMainHost[] = TESSAL_WALLET_MAIN_HOST;
inline constexpr char kWalletApiHost[] = TESSAL_WALLET_API_HOST;
// Google's OAuth 2.0 authorization endpoint for identity.getAuthToken.
inline constexpr char kOAuth2AuthorizationEndpoint[] =
    TESSAL_OAUTH2_AUTHORIZATION_ENDPOINT;

}  // namespace pelva

#endif  // BROWSER_EXTENSIONS_PELVA_EXTENSION_ENDPOINTS_H_
