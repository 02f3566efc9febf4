// The panel page as a user's browser runs it: Debian's headless chromium,
// driven over WebDriver by chromedriver, loads the page's own files from a
// loopback server, with a stub binding in place of the browser's handlers.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <curl/curl.h>
#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/json/json_reader.h"
#include "base/json/json_writer.h"
#include "base/values.h"
#include "browser/test/devtools_pipe_browser.h"
#include "services/network/test/loopback_server.h"

// POSIX leaves this declaration to the program. Start() passes it on so that chromedriver, and the
// browser under it, run with the test's own environment.
extern char** environ;

namespace {

// Generous: a loaded CI machine can take a long while to start a browser.
constexpr auto kPatience = std::chrono::seconds(120);
// A pause between requests, not a period: each poll is a full HTTP round trip, whose time comes on
// top.
constexpr auto kPollInterval = std::chrono::milliseconds(50);
// A long because curl_easy_setopt is variadic and reads CURLOPT_TIMEOUT as one. The polling loops
// look at their deadline between requests, so a request that hangs just before the 120 s are up
// can stretch a wait to about 240 s.
constexpr long kRequestTimeoutSeconds = 120;

// The page's files as the resource pack lists them.
constexpr std::pair<std::string_view, std::string_view> kPageFiles[] = {
    {"pelva_palisar_panel.html", "text/html"},
    {"pelva_palisar_panel.bundle.js", "text/javascript"},
    {"pelva_palisar_panel.bundle.js.LICENSE.txt", "text/plain"},
    {"fb28aa4502c1c8a989144df592b64217.svg", "image/svg+xml"},
    {"f358261b1705cfa46d787be2e9b977b5.svg", "image/svg+xml"},
};

// Stands in for the browser's handlers: every call on either handler is
// recorded in `window.stubCalls` (unknown names too, so a misspelt call
// shows), and the replies carry one site's block info and settings.
constexpr char kStubBinding[] = R"js(
window.stubCalls = [];
function recorder(replies) {
  return new Proxy({}, {
    get: (target, name) => (...args) => {
      window.stubCalls.push({name: String(name), args});
      return replies[name] ? replies[name](...args) : undefined;
    },
  });
}
window.pelvaPalisarPanelBinding = {
  createPanelHandler() {
    return {
      panelHandler: recorder({}),
      dataHandler: recorder({
        setUIHandler: (handler) => { window.stubUIHandler = handler; },
        getSiteBlockInfo: () => Promise.resolve({info: {
          host: 'news.example',
          totalBlockedCount: 7,
          palisarEnabled: true,
          palisarManaged: false,
          faviconUrl: '',
          blockedAds: [],
          upgradedToHttps: [],
          blockedScripts: [],
          scriptsAllowedOnce: [],
          blockedFingerprinting: [],
        }}),
        getSiteSettings: () => Promise.resolve({settings: {
          adBlockMode: 1,
          fingerprintMode: 1,
          cookieBlockMode: 0,
          httpsUpgradeMode: 1,
          scriptsBlocked: false,
          forgetFirstPartyStorage: false,
        }}),
      }),
    };
  },
};
window.dispatchEvent(new Event('pelva-palisar-panel-binding-ready'));
)js";

// A loopback port nobody listened on a moment ago, for chromedriver, which
// cannot report a port it picked itself.
int FreeLoopbackPort() {
  // The port in `address` stays 0, which lets the kernel pick a free one at bind().
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  int port = 0;
  // bind() does not report the chosen port, so getsockname() writes it back into `address`, in
  // network byte order. If either call fails the result is 0.
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  // Frees the port for chromedriver to bind. Until it does, another process may take the port,
  // which is the case StartChromeDriver() retries for.
  close(fd);
  return port;
}

// libcurl's write callback, which may run several times for one reply, hence the append. Returning
// anything but the number of bytes handed in makes curl abort the transfer.
size_t AppendToString(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

// chromedriver in a process group of its own, so that the browser it starts
// goes with it whatever state the test ends in.
class ChromeDriverProcess {
 public:
  ChromeDriverProcess() = default;
  // Not copyable: two objects holding one pid would both kill and reap it.
  ChromeDriverProcess(const ChromeDriverProcess&) = delete;
  ChromeDriverProcess& operator=(const ChromeDriverProcess&) = delete;
  ~ChromeDriverProcess() { Stop(); }

  // True means the process was spawned, not that it listens yet. Each call picks a new port, so
  // url() changes with it, and overwrites `pid_`, so an earlier child must have been stopped or
  // reaped before.
  bool Start(const std::string& program, const base::FilePath& log) {
    port_ = FreeLoopbackPort();
    // Kept in a named variable because `argv` points into it until posix_spawn() returns.
    const std::string port_switch = "--port=" + std::to_string(port_);
    std::vector<char*> argv = {const_cast<char*>(program.c_str()),
                               const_cast<char*>(port_switch.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the order they are added. O_APPEND keeps the output of earlier attempts
    // when a retry opens the same log.
    posix_spawn_file_actions_addopen(&actions, 1, log.value().c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    // Descriptor 1 is already the log here, so stderr joins stdout there; added before the open,
    // this would copy the test's own stdout.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child the leader of a new group whose id is its own pid. Stop() relies on
    // that when it signals `-pid_`.
    posix_spawnattr_setpgroup(&attributes, 0);
    // Unlike posix_spawnp(), this does not search PATH, so `program` has to be a path. Errors come
    // back as the return value.
    const int spawned = posix_spawn(&pid_, program.c_str(), &actions,
                                    &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // The pid is unspecified after a failed spawn; left as it is, Stop() could signal a process
    // group that is not ours.
    if (spawned != 0) {
      pid_ = 0;
    }
    return pid_ > 0;
  }

  // False once chromedriver has exited (a port taken meanwhile, say).
  bool Running() {
    if (pid_ <= 0) {
      return false;
    }
    int status = 0;
    // WNOHANG returns 0 while the child still runs, and its pid once it has exited, which also
    // reaps it. The pid may be reused from then on, so it is forgotten at once.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = 0;
      return false;
    }
    return true;
  }

  // May be called repeatedly: TearDown() and the destructor both do, and the second call finds
  // `pid_` at 0.
  void Stop() {
    if (pid_ <= 0) {
      return;
    }
    // The negative pid addresses the whole group, browser processes included. SIGKILL cannot be
    // caught, so the blocking wait below does end.
    kill(-pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
  }

  std::string url() const {
    return "http://127.0.0.1:" + std::to_string(port_);
  }

 private:
  pid_t pid_ = 0;
  int port_ = 0;
};

// Plain W3C WebDriver over loopback HTTP.
class WebDriverClient {
 public:
  explicit WebDriverClient(std::string base_url)
      : base_url_(std::move(base_url)), curl_(curl_easy_init()) {}
  // Not copyable: the curl handle is owned, and a copy would clean it up a second time.
  WebDriverClient(const WebDriverClient&) = delete;
  WebDriverClient& operator=(const WebDriverClient&) = delete;
  ~WebDriverClient() { curl_easy_cleanup(curl_); }

  // The reply's "value", or nullopt with the reason in `error()`.
  std::optional<base::Value> Send(const std::string& method,
                                  const std::string& path,
                                  const base::Value::Dict* body = nullptr) {
    std::string request_body;
    // A null body sends no body at all, while an empty dictionary sends "{}". WebDriver wants the
    // latter for POST commands without parameters, such as a click.
    if (body) {
      request_body = base::WriteJson(*body).value_or("{}");
    }
    std::string reply;
    // The handle is reused. Without the reset it would keep the previous request's options, among
    // them pointers to a body and headers that are gone by now. Open connections survive the
    // reset.
    curl_easy_reset(curl_);
    const std::string url = base_url_ + path;
    curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
    // Keeps a proxy named in the environment from being used for loopback requests.
    curl_easy_setopt(curl_, CURLOPT_NOPROXY, "*");
    // Changes just the method word; whether a body is sent depends on CURLOPT_POSTFIELDS below.
    curl_easy_setopt(curl_, CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT, kRequestTimeoutSeconds);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, AppendToString);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &reply);
    curl_slist* headers = nullptr;
    if (body) {
      headers = curl_slist_append(headers, "Content-Type: application/json");
      curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers);
      // curl keeps the pointer and does not copy the text, so `request_body` must live until
      // curl_easy_perform() has returned.
      curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, request_body.c_str());
    }
    const CURLcode result = curl_easy_perform(curl_);
    long status = 0;
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    // A transport failure, for instance a refused connection while chromedriver is still starting.
    // StartChromeDriver() takes it as "not yet" and polls on.
    if (result != CURLE_OK) {
      error_ = method + " " + path + ": " + curl_easy_strerror(result);
      return std::nullopt;
    }
    std::optional<base::Value::Dict> parsed = base::JSONReader::ReadDict(reply);
    base::Value* value = parsed ? parsed->Find("value") : nullptr;
    // WebDriver errors carry a "value" too, so the status has to be checked as well. A successful
    // {"value": null} passes: the caller gets a filled optional holding a null value, which is why
    // Navigate() and Click() test the optional alone.
    if (status != 200 || !value) {
      error_ = method + " " + path + ": HTTP " + std::to_string(status) + " " +
               reply;
      return std::nullopt;
    }
    return std::move(*value);
  }

  // The latest failure. A later success does not clear it, so it means something only right after
  // Send() returned nullopt.
  const std::string& error() const { return error_; }

 private:
  const std::string base_url_;
  CURL* const curl_;
  std::string error_;
};

// Gives each test its own page server, chromedriver, browser session and profile directory. The
// helpers use ASSERT_*, which returns from the helper alone, so a caller that must not go on has
// to check HasFatalFailure().
class PalisarPanelPageTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::optional<std::string> chromedriver =
        pelva::test::FindExecutableOnPath("chromedriver");
    const std::optional<std::string> chromium = FindChromium();
    if (!chromedriver || !chromium) {
      // Returns from SetUp() and skips the test body, but TearDown() still runs. It copes because
      // `session_path_` is empty and `driver_` was not started.
      GTEST_SKIP() << "needs Debian's chromium and chromium-driver "
                      "(tools/install-deps); not found on PATH";
    }
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    // The routes are in place before the server starts, so no request can arrive ahead of them.
    ServePage();
    ASSERT_TRUE(server_.Start());
    StartChromeDriver(*chromedriver);
    // Without this check a failed start would go on to ask for a session from a chromedriver that
    // is not there.
    if (HasFatalFailure()) {
      return;
    }
    StartSession(*chromium);
  }

  void TearDown() override {
    // Filled in as the last step of StartSession(), so a path here also means that `web_driver_`
    // is engaged.
    if (!session_path_.empty()) {
      // Closes the browser; stopping chromedriver's group catches the rest.
      web_driver_->Send("DELETE", session_path_);
    }
    // Comes before the log is read, so that nothing is still being written to it.
    driver_.Stop();
    if (HasFailure()) {
      std::string log;
      base::ReadFileToString(temp_dir_.GetPath().Append("chromedriver.log"),
                             &log);
      std::cerr << "chromedriver log:\n" << log.substr(0, 20000) << "\n";
    }
  }

  static std::optional<std::string> FindChromium() {
    // The program itself, not the shell launcher in front of it.
    constexpr char kDebianChromium[] = "/usr/lib/chromium/chromium";
    // Falls through to the PATH search when the file is missing or not executable.
    if (access(kDebianChromium, X_OK) == 0) {
      return kDebianChromium;
    }
    return pelva::test::FindExecutableOnPath("chromium");
  }

  void ServePage() {
    // Files are read at request time, so a missing one shows up as a 404 to the browser and not as
    // a failure here.
    for (const auto& [name, type] : kPageFiles) {
      server_.http().Get(
          "/" + std::string(name),
          [name = std::string(name), type = std::string(type)](
              const httplib::Request&, httplib::Response& response) {
            std::string contents;
            if (!base::ReadFileToString(
                    base::FilePath(TESSAL_PANEL_PAGE_DIR).Append(name),
                    &contents)) {
              response.status = 404;
              return;
            }
            response.set_content(contents, type);
          });
    }
    // Kept apart from the page's files: the page does not ask for it, the test adds a script
    // element that does.
    server_.http().Get("/stub_binding.js", [](const httplib::Request&,
                                              httplib::Response& response) {
      response.set_content(kStubBinding, "text/javascript");
    });
  }

  void StartChromeDriver(const std::string& program) {
    const base::FilePath log = temp_dir_.GetPath().Append("chromedriver.log");
    // A port taken between picking and listening ends chromedriver: retry.
    for (int attempt = 0; attempt < 3; ++attempt) {
      ASSERT_TRUE(driver_.Start(program, log));
      // Start() picked a new port, so the client of an earlier attempt would talk to the wrong
      // one.
      web_driver_.emplace(driver_.url());
      const auto deadline = std::chrono::steady_clock::now() + kPatience;
      // Checking Running() first ends the wait as soon as chromedriver exits, instead of using up
      // the whole 120 s. Each attempt has a deadline of its own.
      while (driver_.Running() && std::chrono::steady_clock::now() < deadline) {
        std::optional<base::Value> status = web_driver_->Send("GET", "/status");
        // A failed request, a reply of another shape and "ready": false all count as not ready and
        // lead to another poll.
        if (status && status->is_dict() &&
            status->GetDict().FindBool("ready").value_or(false)) {
          return;
        }
        std::this_thread::sleep_for(kPollInterval);
      }
      if (driver_.Running()) {
        break;  // Up but never ready: another port will not help.
      }
    }
    FAIL() << "chromedriver did not get ready: " << web_driver_->error();
  }

  void StartSession(const std::string& chromium) {
    // Lies in the test's temporary directory, so the browser starts from an empty profile and
    // leaves nothing behind in the user's.
    const std::string profile =
        "--user-data-dir=" + temp_dir_.GetPath().Append("profile").value();
    base::Value::List args;
    for (const char* arg :
         {"--headless=new", "--no-sandbox", "--disable-gpu",
          "--disable-dev-shm-usage", "--no-first-run",
          "--disable-component-update", "--disable-background-networking",
          // Nothing leaves the machine.
          "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"}) {
      args.Append(arg);
    }
    args.Append(profile);
    // Under "alwaysMatch" the session is refused if a capability cannot be met. "binary" names the
    // browser found above rather than leaving chromedriver to search for one.
    base::Value::Dict capabilities = base::Value::Dict().Set(
        "alwaysMatch",
        base::Value::Dict()
            .Set("browserName", "chrome")
            .Set("goog:chromeOptions", base::Value::Dict()
                                           .Set("binary", chromium)
                                           .Set("args", std::move(args))));
    const base::Value::Dict body =
        base::Value::Dict().Set("capabilities", std::move(capabilities));
    std::optional<base::Value> session =
        web_driver_->Send("POST", "/session", &body);
    ASSERT_TRUE(session && session->is_dict()) << web_driver_->error();
    const std::string* id = session->GetDict().FindString("sessionId");
    ASSERT_TRUE(id);
    // Set after all the checks, because TearDown() reads a non-empty path as a session that has to
    // be deleted.
    session_path_ = "/session/" + *id;
  }

  void Navigate(const std::string& path) {
    const base::Value::Dict body =
        base::Value::Dict().Set("url", server_.GetURL(path).spec());
    ASSERT_TRUE(web_driver_->Send("POST", session_path_ + "/url", &body))
        << web_driver_->error();
  }

  // The script's result: a string as it is, anything else as JSON text;
  // the WebDriver error on failure.
  std::string Execute(const std::string& script) {
    // WebDriver requires "args" even when empty. The script runs as a function body, so without a
    // `return` it yields null, which comes back as the text "null".
    const base::Value::Dict body = base::Value::Dict()
                                       .Set("script", script)
                                       .Set("args", base::Value::List());
    std::optional<base::Value> result =
        web_driver_->Send("POST", session_path_ + "/execute/sync", &body);
    // Returned as text and not asserted, so that WaitFor() can poll past a passing error and a
    // final comparison prints it.
    if (!result) {
      return "error: " + web_driver_->error();
    }
    // Strings come back without quotes, so the string "9" and the number 9 both give 9.
    if (result->is_string()) {
      return result->GetString();
    }
    return base::WriteJson(*result).value_or("");
  }

  // Polls `script` until it yields `expected`; the last result otherwise.
  std::string WaitFor(const std::string& script, const std::string& expected) {
    // The script runs at least once. On timeout the last result is returned, so the caller's
    // EXPECT_EQ shows what the page really held.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    std::string result = Execute(script);
    while (result != expected && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(kPollInterval);
      result = Execute(script);
    }
    return result;
  }

  // Takes two requests: one finds the first element matching the selector, the other clicks it by
  // the id from the reply.
  void Click(const std::string& selector) {
    const base::Value::Dict query =
        base::Value::Dict().Set("using", "css selector").Set("value", selector);
    std::optional<base::Value> element =
        web_driver_->Send("POST", session_path_ + "/element", &query);
    ASSERT_TRUE(element && element->is_dict()) << web_driver_->error();
    // The W3C standard's fixed key for an element reference.
    const std::string* id =
        element->GetDict().FindString("element-6066-11e4-a52e-4f735466cecf");
    ASSERT_TRUE(id) << selector;
    const base::Value::Dict none;
    ASSERT_TRUE(web_driver_->Send(
        "POST", session_path_ + "/element/" + *id + "/click", &none))
        << selector << ": " << web_driver_->error();
  }

  // Members are destroyed in reverse order, so chromedriver's group is gone before the server and
  // the directory holding the log and the browser profile.
  base::ScopedTempDir temp_dir_;
  network::test::LoopbackServer server_;
  ChromeDriverProcess driver_;
  // Empty until StartChromeDriver() knows the port.
  std::optional<WebDriverClient> web_driver_;
  std::string session_path_;
};

// Turns each recorded call into its name and arguments: {name: 'setAdBlockMode', args: [2]}
// becomes setAdBlockMode[2]. The `|| []` gives an empty list while the stub has not run yet.
constexpr char kCallNames[] =
    "return JSON.stringify((window.stubCalls || []).map("
    "(call) => call.name + JSON.stringify(call.args)));";

TEST_F(PalisarPanelPageTest, ShowsTheSiteAndSendsTheChosenAdBlockMode) {
  // Navigation returns once the page has loaded, its script waiting for
  // the binding; the stub then arrives as the browser's would, late.
  Navigate("/pelva_palisar_panel.html");
  // Adding the element returns before the stub has loaded, so the checks that follow poll with
  // WaitFor().
  ASSERT_EQ("null", Execute("const script = document.createElement('script');"
                            "script.src = '/stub_binding.js';"
                            "document.head.appendChild(script);"));

  ASSERT_EQ("news.example 7",
            WaitFor("return document.getElementById('host').textContent + ' ' "
                    "+ document.getElementById('count').textContent;",
                    "news.example 7"));
  ASSERT_EQ(
      "1",
      WaitFor("return document.getElementById('ad-block-mode').value;", "1"));

  // A push from the browser shows the new count.
  ASSERT_EQ("null", Execute("window.stubUIHandler.onSiteBlockInfoUpdated({"
                            "host: 'news.example', totalBlockedCount: 9,"
                            " palisarEnabled: true, palisarManaged: false,"
                            " blockedScripts: [], scriptsAllowedOnce: []});"));
  // The count was 7 from the stub's reply, so 9 can come from the push alone.
  EXPECT_EQ("9", WaitFor("return document.getElementById('count').textContent;",
                         "9"));

  Click("#advanced-toggle");
  // Option 2 differs from the 1 already shown, so that choosing it is a change.
  Click("#ad-block-mode option[value='2']");
  // One JSON array split over two literals. The whole list is compared, so a missing, reordered or
  // misnamed call fails the test. The handler object shows as {} because JSON drops functions.
  constexpr char kExpectedCalls[] =
      R"(["setUIHandler[{}]","getSiteBlockInfo[]","getSiteSettings[]",)"
      R"("showUI[]","setAdvancedViewEnabled[true]","setAdBlockMode[2]"])";
  EXPECT_EQ(kExpectedCalls, WaitFor(kCallNames, kExpectedCalls));
}

}  // namespace
