// A server's request for credentials and the answer to it. Copyable values.
// Threading: none.
#ifndef STANDIN_NET_BASE_AUTH_H_
#define STANDIN_NET_BASE_AUTH_H_

#include <string>

#include "url/origin.h"

namespace net {

struct AuthChallengeInfo {
  url::Origin challenger;
  // "basic", "digest", ... lower case.
  std::string scheme;
  std::string realm;
  // The whole "WWW-Authenticate" value.
  std::string challenge;
};

struct AuthCredentials {
  std::string username;
  std::string password;
};

}  // namespace net

#endif  // STANDIN_NET_BASE_AUTH_H_
