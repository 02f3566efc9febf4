// What a WebUI's page was sent, as texts a test can compare: each call's
// function followed by its arguments in JSON.
//
//   EXPECT_EQ(content::TakeJavascriptCallTexts(web_ui),
//             std::vector<std::string>{R"(cr.webUIResponse["cb",true,1])"});
//
// Threading: the test's.

#ifndef STANDIN_CONTENT_PUBLIC_TEST_WEB_UI_CALL_TEXTS_H_
#define STANDIN_CONTENT_PUBLIC_TEST_WEB_UI_CALL_TEXTS_H_

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/json/json_writer.h"
#include "base/values.h"
#include "content/public/browser/web_ui.h"

namespace content {

// Takes the calls sent since the last take, oldest first. `edit`, when given,
// may change each call's arguments (a list) before they are written, e.g. to
// drop what varies from run to run.
inline std::vector<std::string> TakeJavascriptCallTexts(
    WebUI& web_ui,
    void (*edit)(base::Value& args) = nullptr) {
  std::vector<std::string> texts;
  for (WebUI::JavascriptCall& call : web_ui.TakeJavascriptCalls()) {
    base::Value args(std::move(call.args));
    if (edit) {
      edit(args);
    }
    std::string json;
    EXPECT_TRUE(base::JSONWriter::Write(args, &json));
    texts.push_back(call.function + json);
  }
  return texts;
}

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_TEST_WEB_UI_CALL_TEXTS_H_
