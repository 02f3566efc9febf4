// Bits of a request's load flags: what it may read from or keep in the
// cache and the cookie jar.
//
// Threading: constants.

#ifndef NET_BASE_LOAD_FLAGS_H_
#define NET_BASE_LOAD_FLAGS_H_

namespace net {

inline constexpr int LOAD_NORMAL = 0;
// Revalidate nothing: fetch from the network.
inline constexpr int LOAD_BYPASS_CACHE = 1 << 1;
// Neither read nor write the cache.
inline constexpr int LOAD_DISABLE_CACHE = 1 << 4;
// Store no cookie the response sets.
inline constexpr int LOAD_DO_NOT_SAVE_COOKIES = 1 << 7;

}  // namespace net

#endif  // NET_BASE_LOAD_FLAGS_H_
