// The disposition type of a "Content-Disposition" response header: whether
// the body is shown (inline) or saved (attachment).
//
//   net::HttpContentDisposition disposition(header_value, std::string());
//   if (disposition.is_attachment()) { ... a download ... }
//
// A header whose type is missing or not a token (for example one that opens
// with a parameter) is ignored: inline. A type other than "inline" is an
// attachment, as recipients must treat unknown types. Stateless after
// construction; safe on any thread.

#ifndef NET_HTTP_HTTP_CONTENT_DISPOSITION_H_
#define NET_HTTP_HTTP_CONTENT_DISPOSITION_H_

#include <string>
#include <string_view>

namespace net {

class HttpContentDisposition {
 public:
  enum Type { INLINE, ATTACHMENT };

  // `referrer_charset` would decode non-ASCII file names; only the type is
  // read here, so it goes unused.
  HttpContentDisposition(std::string_view header,
                         const std::string& referrer_charset);
  HttpContentDisposition(const HttpContentDisposition&) = delete;
  HttpContentDisposition& operator=(const HttpContentDisposition&) = delete;
  ~HttpContentDisposition() = default;

  bool is_attachment() const { return type_ == ATTACHMENT; }
  Type type() const { return type_; }

 private:
  Type type_ = INLINE;
};

}  // namespace net

#endif  // NET_HTTP_HTTP_CONTENT_DISPOSITION_H_
