/*
 * Starts a headless browser as a child process and drives it with NUL-terminated JSON messages
 * over two pipes. A reader thread parses what arrives and files it under lock_, as replies by id
 * or as queued events. The caller's thread sends commands, collects replies and runs the handlers:
 * Call() and WaitUntil() dispatch events while they wait, so no handler runs on the reader thread.
 * Start() has to succeed before a command can be sent, and Stop() kills the process group, which
 * ends the reader's pipe and lets it be joined.
 */
#include "browser/test/devtools_pipe_browser.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <utility>

#include "base/files/file_util.h"

extern char** environ;

namespace pelva::test {
namespace {

// Moves `fd` above the standard and pipe numbers, close-on-exec, so that
// the child's dup2 onto 3 and 4 can never meet one of its own sources.
int MoveHigh(int fd) {
  // Takes the lowest free descriptor from 10 up: 3 becomes 10, or 11 if 10 is in use.
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, 10);
  close(fd);
  return moved;
}

}  // namespace

std::string JsonQuote(std::string_view text) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  // The explicit size keeps an embedded NUL from ending the text early. It is written as an
  // escape, so quoted text never holds the byte that ends a message in Send().
  writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
  return std::string(buffer.GetString(), buffer.GetSize());
}

// Builds a script expression, a promise that tries the condition at once and then every 20 ms. It
// resolves to true when the condition holds, or to false after 60 seconds. A condition that throws
// counts as not holding yet, so it may name things the page has still to create. The text is
// pasted between parentheses and must be an expression.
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

std::string EvaluationResult(const std::optional<rapidjson::Document>& reply) {
  if (!reply || !reply->HasMember("result")) {
    return "<no result>";
  }
  // Looked at before the value, because an evaluation that threw carries a result too.
  if (reply->HasMember("exceptionDetails")) {
    return "<exception>";
  }
  const rapidjson::Value& value = (*reply)["result"];
  if (!value.HasMember("value")) {
    return "undefined";
  }
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  // The value comes back as JSON text: a string ok keeps its quotes, as "ok", while a number 3
  // gives 3.
  value["value"].Accept(writer);
  return buffer.GetString();
}

std::optional<std::string> FindExecutableOnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/bin:/bin";
  while (!dirs.empty()) {
    const size_t colon = dirs.find(':');
    // With no colon left, substr() takes the whole rest. For /a:/b and the name x this tries /a/x,
    // then /b/x.
    const std::string candidate =
        std::string(dirs.substr(0, colon)) + "/" + std::string(name);
    if (access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
    dirs = colon == std::string_view::npos ? "" : dirs.substr(colon + 1);
  }
  return std::nullopt;
}

DevToolsPipeBrowser::DevToolsPipeBrowser() = default;

DevToolsPipeBrowser::~DevToolsPipeBrowser() {
  Stop();
}

bool DevToolsPipeBrowser::Start(const std::string& program,
                                const base::FilePath& temp_dir,
                                const std::vector<std::string>& extra_args) {
  int to_browser[2];
  int from_browser[2];
  if (pipe(to_browser) != 0) {
    return false;
  }
  if (pipe(from_browser) != 0) {
    close(to_browser[0]);
    close(to_browser[1]);
    return false;
  }
  for (int* fd : {&to_browser[0], &to_browser[1], &from_browser[0],
                  &from_browser[1]}) {
    *fd = MoveHigh(*fd);
  }

  log_path_ = temp_dir.AppendASCII("chromium.log");
  std::vector<std::string> args = {
      program,
      "--headless",
      "--no-sandbox",
      "--remote-debugging-pipe",
      "--user-data-dir=" + temp_dir.AppendASCII("profile").value(),
      "--no-first-run",
      "--no-default-browser-check",
      "--disable-gpu",
      "--disable-extensions",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--metrics-recording-only",
  };
  args.insert(args.end(), extra_args.begin(), extra_args.end());
  args.push_back("about:blank");
  // These pointers reach into the strings of `args`, which must not change or go before
  // posix_spawn() returns.
  std::vector<char*> argv;
  for (std::string& arg : args) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, log_path_.value().c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // With the pipe switch the browser reads commands from 3 and writes answers to 4. The copies
  // dup2 makes are not close-on-exec, so they survive into the program while the high-numbered
  // originals close.
  posix_spawn_file_actions_adddup2(&actions, to_browser[0], 3);
  posix_spawn_file_actions_adddup2(&actions, from_browser[1], 4);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Group 0 makes the child the leader of a new group numbered by its own pid, which lets Stop()
  // signal its helper processes along with it.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  const int spawned = posix_spawn(&pid_, program.c_str(), &actions,
                                  &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // The child's ends are closed here whether or not it started. If this process kept
  // from_browser[1], the reader would never see the end of the pipe.
  close(to_browser[0]);
  close(from_browser[1]);
  if (spawned != 0) {
    // Zero tells Stop() that there is no child to kill or wait for.
    pid_ = 0;
    close(to_browser[1]);
    close(from_browser[0]);
    return false;
  }
  write_fd_ = to_browser[1];
  // The thread gets the descriptor by value and owns it: ReadLoop() closes it on the way out.
  reader_ = std::thread([this, fd = from_browser[0]] { ReadLoop(fd); });
  return true;
}

// May run more than once, as the destructor calls it again: each part is skipped when its member
// is already reset. The kill comes before the join, since the reader returns only when its pipe
// ends.
void DevToolsPipeBrowser::Stop() {
  if (pid_ > 0) {
    // A negative pid signals the whole group, not just its leader.
    kill(-pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
  }
  if (write_fd_ >= 0) {
    close(write_fd_);
    write_fd_ = -1;
  }
  // The pipe ends once every process of the group is gone.
  if (reader_.joinable()) {
    reader_.join();
  }
}

void DevToolsPipeBrowser::ReadLoop(int fd) {
  std::string pending;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t count = read(fd, buffer, sizeof(buffer));
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count <= 0) {
      break;
    }
    pending.append(buffer, static_cast<size_t>(count));
    size_t end;
    // Reads do not line up with messages. If one brings a whole message and half of the next, the
    // first is handled here and the half stays in `pending` for the next read.
    while ((end = pending.find('\0')) != std::string::npos) {
      auto message = std::make_unique<Message>();
      // Parse() copies the strings it needs, so the bytes can be erased straight after.
      message->json.Parse(pending.data(), end);
      pending.erase(0, end + 1);
      if (message->json.HasParseError() || !message->json.IsObject()) {
        continue;
      }
      std::lock_guard<std::mutex> hold(lock_);
      const auto id = message->json.FindMember("id");
      // A message with an integer id answers a Call(); without one it is an event.
      if (id != message->json.MemberEnd() && id->value.IsInt()) {
        replies_[id->value.GetInt()] = std::move(message);
      } else {
        events_.push_back(std::move(message));
      }
      arrived_.notify_all();
    }
  }
  close(fd);
  std::lock_guard<std::mutex> hold(lock_);
  // Set under the lock, so that a waiter cannot miss it between testing its condition and going to
  // sleep.
  closed_ = true;
  arrived_.notify_all();
}

bool DevToolsPipeBrowser::Send(std::string_view text) {
  std::string framed(text);
  framed.push_back('\0');
  size_t written = 0;
  while (written < framed.size()) {
    // A pipe may take only part of the text: if 100 of 250 bytes go out, the next write starts at
    // offset 100.
    const ssize_t count =
        write(write_fd_, framed.data() + written, framed.size() - written);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count <= 0) {
      return false;
    }
    written += static_cast<size_t>(count);
  }
  return true;
}

void DevToolsPipeBrowser::SetEventHandler(EventHandler handler) {
  handler_ = std::move(handler);
}

void DevToolsPipeBrowser::SetWakeHandler(std::function<void()> handler) {
  wake_handler_ = std::move(handler);
}

// Only raises a flag, so the wake handler itself runs later, in DispatchEvents() on the waiting
// thread. Several calls before that dispatch lead to one run of the handler.
void DevToolsPipeBrowser::Wake() {
  std::lock_guard<std::mutex> hold(lock_);
  woken_ = true;
  arrived_.notify_all();
}

bool DevToolsPipeBrowser::DispatchEvents() {
  bool any = false;
  bool woken = false;
  {
    std::lock_guard<std::mutex> hold(lock_);
    // Read and cleared in one hold of the lock, so a Wake() that comes while the handler runs is
    // kept for the next dispatch.
    woken = std::exchange(woken_, false);
  }
  if (woken && wake_handler_) {
    wake_handler_();
    any = true;
  }
  for (;;) {
    std::unique_ptr<Message> message;
    {
      std::lock_guard<std::mutex> hold(lock_);
      // Without a handler the events stay queued, and one set later still gets them.
      if (!handler_ || events_.empty()) {
        return any;
      }
      // Taken out under the lock but handled after its release: a handler may itself use Call(),
      // which locks the same non-recursive mutex. `message` keeps the parsed JSON alive until the
      // handler returns.
      message = std::move(events_.front());
      events_.pop_front();
    }
    any = true;
    const rapidjson::Value& json = message->json;
    const auto method = json.FindMember("method");
    const auto session = json.FindMember("sessionId");
    const auto params = json.FindMember("params");
    static const rapidjson::Value kNoParams(rapidjson::kObjectType);
    const Event event{
        method != json.MemberEnd() && method->value.IsString()
            ? method->value.GetString()
            : "",
        session != json.MemberEnd() && session->value.IsString()
            ? session->value.GetString()
            : "",
        params != json.MemberEnd() ? params->value : kNoParams};
    handler_(event);
  }
}

// Sleeps until there is something to do, and returns false at the deadline or once the pipe has
// closed. Closing wins even if a reply or event is waiting, so callers look once more after a
// false. A negative `reply_id` waits for no reply.
bool DevToolsPipeBrowser::WaitForWork(
    std::chrono::steady_clock::time_point deadline,
    int reply_id) {
  std::unique_lock<std::mutex> hold(lock_);
  // What is already there counts, whenever it came: an event that arrived
  // after the last dispatch must not wait for the next message.
  return arrived_.wait_until(hold, deadline, [&] {
    return closed_ || woken_ || (handler_ && !events_.empty()) ||
           (reply_id >= 0 && replies_.count(reply_id) > 0);
  }) && !closed_;
}

std::optional<rapidjson::Document> DevToolsPipeBrowser::Call(
    std::string_view method,
    std::string_view params,
    std::string_view session_id,
    std::string* error) {
  const int id = next_id_++;
  // `params` goes in as it stands and must already be JSON; the method and session id are quoted
  // here.
  std::string text = "{\"id\":" + std::to_string(id) +
                     ",\"method\":" + JsonQuote(method) + ",\"params\":" +
                     std::string(params);
  if (!session_id.empty()) {
    text += ",\"sessionId\":" + JsonQuote(session_id);
  }
  text += "}";
  std::string ignored;
  std::string& failure = error ? *error : ignored;
  if (write_fd_ < 0 || !Send(text)) {
    failure = "the browser is not running";
    return std::nullopt;
  }
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    std::unique_ptr<Message> reply;
    {
      std::lock_guard<std::mutex> hold(lock_);
      // The reply is looked for before events are dispatched, so events still queued when it is
      // found wait for the next dispatch.
      auto found = replies_.find(id);
      if (found != replies_.end()) {
        reply = std::move(found->second);
        replies_.erase(found);
      }
    }
    if (reply) {
      rapidjson::Document& json = reply->json;
      const auto error_member = json.FindMember("error");
      if (error_member != json.MemberEnd()) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        error_member->value.Accept(writer);
        failure = std::string(method) + ": " + buffer.GetString();
        return std::nullopt;
      }
      rapidjson::Document result(rapidjson::kObjectType);
      const auto result_member = json.FindMember("result");
      if (result_member != json.MemberEnd()) {
        // A deep copy into the result's own allocator, because the reply's memory goes when this
        // function returns.
        result.CopyFrom(result_member->value, result.GetAllocator());
      }
      return result;
    }
    if (DispatchEvents()) {
      continue;
    }
    if (!WaitForWork(deadline, id)) {
      // The wait also fails when the pipe closes just after the reply came. The map decides: if
      // the reply is there, the loop goes round and takes it.
      std::lock_guard<std::mutex> hold(lock_);
      if (replies_.count(id) == 0) {
        failure = std::string(method) + ": no reply";
        return std::nullopt;
      }
    }
  }
}

// Asks for the target list about every 100 ms, or sooner when an event comes in, until a page
// shows up. Returns its session id, or an empty string when a call fails or time runs out.
std::string DevToolsPipeBrowser::AttachToPage() {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < deadline) {
    std::optional<rapidjson::Document> targets = Call("Target.getTargets");
    if (!targets) {
      return "";
    }
    const auto infos = targets->FindMember("targetInfos");
    if (infos != targets->MemberEnd() && infos->value.IsArray()) {
      for (const rapidjson::Value& info : infos->value.GetArray()) {
        if (info.IsObject() && info.HasMember("type") &&
            info["type"].IsString() &&
            std::string_view(info["type"].GetString()) == "page" &&
            info.HasMember("targetId") && info["targetId"].IsString()) {
          // Flattened sessions share this one pipe and are told apart by sessionId, the member
          // Call() adds. Only the first page is tried.
          std::optional<rapidjson::Document> attached = Call(
              "Target.attachToTarget",
              "{\"targetId\":" + JsonQuote(info["targetId"].GetString()) +
                  ",\"flatten\":true}");
          if (attached && attached->HasMember("sessionId") &&
              (*attached)["sessionId"].IsString()) {
            return (*attached)["sessionId"].GetString();
          }
          return "";
        }
      }
    }
    // The first page may not be listed yet: ask again shortly.
    WaitForWork(std::chrono::steady_clock::now() +
                std::chrono::milliseconds(100));
  }
  return "";
}

// `done` runs on the calling thread, after each dispatch and without the lock. It is tried again
// only when work arrives or the wait ends, so a change made on another thread needs a Wake() to be
// noticed promptly.
bool DevToolsPipeBrowser::WaitUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    DispatchEvents();
    if (done()) {
      return true;
    }
    if (!WaitForWork(deadline)) {
      // Events may have come in just before the deadline or the close, so they are handled before
      // the last answer.
      DispatchEvents();
      return done();
    }
  }
}

std::string DevToolsPipeBrowser::Log() const {
  std::string log;
  // Read afresh on each call, so it shows the browser's error output so far, during the run or
  // after Stop().
  base::ReadFileToString(log_path_, &log);
  return log;
}

}  // namespace pelva::test
