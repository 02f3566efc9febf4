// Which partitioned cookies a read includes. The default is none: only
// unpartitioned cookies are read.
//
// Threading: a value; copyable.
#ifndef STANDIN_NET_COOKIES_COOKIE_PARTITION_KEY_COLLECTION_H_
#define STANDIN_NET_COOKIES_COOKIE_PARTITION_KEY_COLLECTION_H_

namespace net {

class CookiePartitionKeyCollection {
 public:
  CookiePartitionKeyCollection() = default;
  bool IsEmpty() const { return true; }
};

}  // namespace net

#endif  // STANDIN_NET_COOKIES_COOKIE_PARTITION_KEY_COLLECTION_H_
