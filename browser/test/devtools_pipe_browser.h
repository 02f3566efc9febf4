// Debian's chromium, headless, driven by the devtools protocol over
// --remote-debugging-pipe: the test writes commands to the browser's fd 3
// and reads replies and events from its fd 4, one JSON text each, ended by
// a NUL byte. For the tests that run page scripts as a user's browser runs
// them.
//
//   DevToolsPipeBrowser browser;
//   ASSERT_TRUE(browser.Start(*chromium, temp_dir, {}));
//   std::string session = browser.AttachToPage();
//   browser.Call("Page.navigate", R"({"url":"http://a.test/"})", session);
//
// The browser runs in a process group of its own and is killed, with every
// process it started, by Stop() or the destructor, which also join the
// reader thread. Threading: one test thread calls everything but Wake();
// events are handed to the event handler on that thread, from inside Call()
// and WaitUntil(), so a handler may itself call the browser.

#ifndef BROWSER_TEST_DEVTOOLS_PIPE_BROWSER_H_
#define BROWSER_TEST_DEVTOOLS_PIPE_BROWSER_H_

#include <sys/types.h>

#include <rapidjson/document.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/files/file_path.h"

namespace pelva::test {

// `text` as a JSON string literal, quotes included.
std::string JsonQuote(std::string_view text);

// The path of `name` on PATH, if it is there and executable.
std::optional<std::string> FindExecutableOnPath(std::string_view name);

// A page expression for Runtime.evaluate: a promise of whether `condition`
// held within a minute of page time, checked every 20 ms.
std::string WaitFor(std::string_view condition);
// The value of a Runtime.evaluate reply (returnByValue) as JSON text;
// "undefined" without one, "<exception>" when the page threw, "<no result>"
// without a reply.
std::string EvaluationResult(const std::optional<rapidjson::Document>& reply);

class DevToolsPipeBrowser {
 public:
  // One event: its method, the session it came from ("" for the browser's
  // own) and its parameters.
  struct Event {
    std::string method;
    std::string session_id;
    const rapidjson::Value& params;
  };
  using EventHandler = std::function<void(const Event&)>;

  // Generous: a loaded machine can take long to start a browser.
  static constexpr std::chrono::seconds kPatience{120};

  DevToolsPipeBrowser();
  DevToolsPipeBrowser(const DevToolsPipeBrowser&) = delete;
  DevToolsPipeBrowser& operator=(const DevToolsPipeBrowser&) = delete;
  ~DevToolsPipeBrowser();

  // Starts `program` headless on a fresh profile under `temp_dir`, its
  // standard error in temp_dir/"chromium.log"; `extra_args` follow the
  // built-in switches. False when it could not be started.
  bool Start(const std::string& program,
             const base::FilePath& temp_dir,
             const std::vector<std::string>& extra_args);
  void Stop();

  // Handles every event that arrives from now on. Events that came before
  // a handler was set are handed to the first one set.
  void SetEventHandler(EventHandler handler);

  // Runs `handler` on the test thread, from inside the same waits as the
  // event handler, after each Wake().
  void SetWakeHandler(std::function<void()> handler);
  // Thread-safe: has the wake handler run soon, also while the test thread
  // waits for a reply (work that another thread hands to the test thread
  // while the page waits on it).
  void Wake();

  // Sends `method` with `params` (a JSON object text) to `session_id` ("" for
  // the browser) and waits for the reply; the reply's "result" object, or
  // nothing with the protocol's error (or "no reply") in `error`.
  std::optional<rapidjson::Document> Call(std::string_view method,
                                          std::string_view params = "{}",
                                          std::string_view session_id = {},
                                          std::string* error = nullptr);

  // Attaches to the page the browser opened at start, in flat mode; its
  // session id, or "" when there is none.
  std::string AttachToPage();

  // Hands events to the handler until `done` holds (checked after each) or
  // kPatience has passed; whether `done` held.
  bool WaitUntil(const std::function<bool()>& done);

  // The browser's standard error so far, for failure messages.
  std::string Log() const;

 private:
  struct Message {
    rapidjson::Document json;
  };

  void ReadLoop(int fd);
  bool Send(std::string_view text);
  // Runs the wake handler when woken and hands queued events to the event
  // handler; false when there was nothing to do.
  bool DispatchEvents();
  // Waits until there is something to do (a wake, an event for the
  // handler, the reply `reply_id` when not -1) or `deadline` passes; false at
  // the deadline or once the browser is gone.
  bool WaitForWork(std::chrono::steady_clock::time_point deadline,
                   int reply_id = -1);

  base::FilePath log_path_;
  pid_t pid_ = 0;
  int write_fd_ = -1;
  std::thread reader_;
  int next_id_ = 1;
  EventHandler handler_;
  std::function<void()> wake_handler_;

  mutable std::mutex lock_;
  std::condition_variable arrived_;
  // GUARDED_BY(lock_):
  std::deque<std::unique_ptr<Message>> events_;
  std::map<int, std::unique_ptr<Message>> replies_;
  bool closed_ = false;
  bool woken_ = false;
};

}  // namespace pelva::test

#endif  // BROWSER_TEST_DEVTOOLS_PIPE_BROWSER_H_
