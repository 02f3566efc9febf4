// The one redirect resource the request pipeline's ad-block tests give the
// engines: "noop.js", with a body a test can recognise.

#ifndef BROWSER_NET_TEST_NOOP_JS_RESOURCE_H_
#define BROWSER_NET_TEST_NOOP_JS_RESOURCE_H_

#include <string>

#include "base/base64.h"

namespace pelva::test {

// The body of the resource "noop.js".
inline constexpr char kNoopJs[] = "(function() {})()";

// The engine's resource list of "noop.js" alone.
inline std::string NoopJsResources() {
  return R"([{"name":"noop.js","aliases":[],)"
         R"("kind":{"mime":"application/javascript"},"content":")" +
         base::Base64Encode(kNoopJs) + R"("}])";
}

}  // namespace pelva::test

#endif  // BROWSER_NET_TEST_NOOP_JS_RESOURCE_H_
