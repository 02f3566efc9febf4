#include "browser/ui/webui/test/page_in_chromium.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <utility>

#include "base/functional/bind.h"
#include "ui/base/resource/resource_bundle.h"

namespace pelva::test {

std::string WaitFor(std::string_view condition) {
  return "new Promise(resolve => {\n"
         "  const deadline = Date.now() + 60000;\n"
         "  (function check() {\n"
         "    let held = false;\n"
         "    try { held = !!(" +
         std::string(condition) +
         "); } catch (e) {}\n"
         "    if (held || Date.now() > deadline) resolve(held);\n"
         "    else setTimeout(check, 20);\n"
         "  })();\n"
         "})";
}

bool LoadBuiltResources(const std::string& framework_dir) {
  ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
  ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
      base::FilePath(framework_dir)
          .Append("Resources")
          .Append("pelva_resources.pak"),
      ui::kScaleFactorNone);
  return !ui::ResourceBundle::GetSharedInstance().loaded_packs().empty();
}

PageInChromium::PageInChromium(base::RepeatingClosure run_tasks)
    : run_tasks_(std::move(run_tasks)) {}

PageInChromium::~PageInChromium() {
  Stop();
}

bool PageInChromium::Start(const std::string& chromium,
                           content::WebContents* contents,
                           const base::FilePath& temp_dir) {
  bridge_ = std::make_unique<content::WebUIPageBridge>(
      contents,
      base::BindRepeating(&DevToolsPipeBrowser::Wake,
                          base::Unretained(&browser_)));
  if (!bridge_->Start() ||
      !browser_.Start(chromium, temp_dir, {"--no-proxy-server"})) {
    return false;
  }
  session_ = browser_.AttachToPage();
  browser_.SetWakeHandler([this] { RunUISequence(); });
  return !session_.empty() && Call("Page.enable", "{}") &&
         Call("Runtime.enable", "{}");
}

void PageInChromium::Stop() {
  browser_.Stop();
  if (bridge_) {
    bridge_->Stop();
    RunUISequence();
    bridge_.reset();
  }
}

void PageInChromium::RunUISequence() {
  run_tasks_.Run();
  if (bridge_) {
    bridge_->FlushOutbox();
  }
}

std::optional<rapidjson::Document> PageInChromium::Call(
    std::string_view method,
    std::string_view params) {
  return browser_.Call(method, params, session_);
}

void PageInChromium::AddScriptOnNewDocument(const std::string& source) {
  Call("Page.addScriptToEvaluateOnNewDocument",
       "{\"source\":" + JsonQuote(source) + "}");
}

bool PageInChromium::Open(std::string_view host) {
  return Call("Page.navigate",
              "{\"url\":" + JsonQuote(bridge_->GetURL(host).spec()) + "}") &&
         Evaluate(WaitFor("document.readyState === 'complete'")) == "true";
}

std::string PageInChromium::Evaluate(const std::string& expression) {
  // The page may be waiting on what the UI sequence has yet to send.
  RunUISequence();
  std::optional<rapidjson::Document> result = Call(
      "Runtime.evaluate", "{\"expression\":" + JsonQuote(expression) +
                              ",\"returnByValue\":true,\"awaitPromise\":true}");
  if (!result || !result->HasMember("result")) {
    return "<no result>";
  }
  if (result->HasMember("exceptionDetails")) {
    return "<exception>";
  }
  const rapidjson::Value& value = (*result)["result"];
  if (!value.HasMember("value")) {
    return "undefined";
  }
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  value["value"].Accept(writer);
  return buffer.GetString();
}

}  // namespace pelva::test
