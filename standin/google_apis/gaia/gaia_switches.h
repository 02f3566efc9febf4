#ifndef STANDIN_GOOGLE_APIS_GAIA_GAIA_SWITCHES_H_
#define STANDIN_GOOGLE_APIS_GAIA_GAIA_SWITCHES_H_

namespace switches {

// The login service's base URL.
inline constexpr char kLsoUrl[] = "lso-url";

}  // namespace switches

#endif  // STANDIN_GOOGLE_APIS_GAIA_GAIA_SWITCHES_H_
