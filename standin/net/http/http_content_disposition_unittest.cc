#include "net/http/http_content_disposition.h"

#include <gtest/gtest.h>

namespace net {
namespace {

TEST(HttpContentDispositionTest, Type) {
  struct Case {
    const char* header;
    bool attachment;
  } const kCases[] = {
      {"attachment", true},
      {"ATTACHMENT; filename=\"a.pdf\"", true},
      {"  attachment  ;filename=a", true},
      // Unknown types are saved, not shown.
      {"x-download; filename=a", true},
      {"inline", false},
      {"Inline; filename=\"a.html\"", false},
      {"", false},
      {"   ", false},
      // No type, or a type that is not a token: the header is ignored.
      {"filename=a.pdf", false},
      {"; filename=a.pdf", false},
      {"\"attachment\"", false},
      {"attach ment", false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(HttpContentDisposition(c.header, std::string()).is_attachment(),
              c.attachment)
        << "'" << c.header << "'";
  }
}

}  // namespace
}  // namespace net
