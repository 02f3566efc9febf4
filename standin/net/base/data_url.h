// Parsing of "data:" URLs: media type, charset and the decoded bytes.
//
//   std::string mime, charset, data;
//   net::DataURL::Parse(GURL("data:text/plain;base64,aGk="), &mime, &charset,
//                       &data);  // "text/plain", "", "hi"
//
// Stateless; safe on any thread.

#ifndef NET_BASE_DATA_URL_H_
#define NET_BASE_DATA_URL_H_

#include <string>

class GURL;

namespace net {

class DataURL {
 public:
  DataURL() = delete;

  // False when `url` is not a valid data URL (no ',' after the media type,
  // undecodable base64); the outputs are then cleared. A missing or malformed
  // media type reads as "text/plain" with charset "US-ASCII". The media type
  // is lower-cased; escapes in the data are decoded, and base64 data (";base64"
  // last in the metadata) is decoded after them, white space ignored.
  [[nodiscard]] static bool Parse(const GURL& url,
                                  std::string* mime_type,
                                  std::string* charset,
                                  std::string* data);
};

}  // namespace net

#endif  // NET_BASE_DATA_URL_H_
