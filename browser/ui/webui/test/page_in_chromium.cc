/*
 * Ties a tab's web contents to a chromium page: the bridge serves the pages, and DevTools commands
 * drive the browser. Start() must come before Open() and Evaluate(), as it makes the bridge and
 * the session. While the test waits, RunUISequence() keeps the browser side moving.
 */
#include "browser/ui/webui/test/page_in_chromium.h"

#include <chrono>
#include <utility>

#include "base/functional/bind.h"

namespace pelva::test {

PageInChromium::PageInChromium(base::RepeatingClosure run_tasks)
    : run_tasks_(std::move(run_tasks)) {}

PageInChromium::~PageInChromium() {
  Stop();
}

bool PageInChromium::Start(const std::string& chromium,
                           content::WebContents* contents,
                           const base::FilePath& temp_dir) {
  // Unretained holds because bridge_ is declared after browser_ and so is destroyed before it.
  bridge_ = std::make_unique<content::WebUIPageBridge>(
      contents, base::BindRepeating(&DevToolsPipeBrowser::Wake,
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
    // bridge_ is still set here, so this last round also flushes its outbox.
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
  // The answer to the navigation does not mean the page has loaded, hence the wait.
  return Call("Page.navigate",
              "{\"url\":" + JsonQuote(bridge_->GetURL(host).spec()) + "}") &&
         WaitForPage("document.readyState === 'complete'");
}

std::string PageInChromium::Evaluate(const std::string& expression) {
  // The page may be waiting on what the UI sequence has yet to send.
  RunUISequence();
  return EvaluationResult(
      Call("Runtime.evaluate",
           "{\"expression\":" + JsonQuote(expression) +
               ",\"returnByValue\":true,\"awaitPromise\":true}"));
}

bool PageInChromium::WaitUntilBrowser(const std::function<bool()>& done) {
  const auto deadline =
      std::chrono::steady_clock::now() + DevToolsPipeBrowser::kPatience;
  while (true) {
    RunUISequence();
    // The check comes before the deadline's, so `done` is asked at least once after the last wait.
    if (done()) {
      return true;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    // The page's posts reach the browser while it waits.
    Evaluate("new Promise((resolve) => setTimeout(resolve, 20))");
  }
}

bool PageInChromium::WaitForPage(std::string_view condition) {
  // The parentheses keep a condition such as "a || b" whole, and "!!" turns a value such as a
  // non-empty title into true, the only result accepted.
  const std::string held = "!!(" + std::string(condition) + ")";
  return WaitUntilBrowser([&] { return Evaluate(held) == "true"; });
}

}  // namespace pelva::test
