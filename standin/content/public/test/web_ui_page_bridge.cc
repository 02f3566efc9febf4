/*
 * Runs a loopback HTTP server that turns a browser's requests into tasks on the UI sequence and
 * the tab's script calls into server-sent events. A GET for a page or resource blocks its server
 * thread in RunOnUI() until Load() or Serve() has produced a Reply, while the two POST routes post
 * their work and answer 204 at once. What handlers send the page waits in the WebUI until
 * FlushOutbox() moves it to the host's Stream, from which the /events route writes it out.
 * Streams, replies and the closed flag share one lock and one condition variable.
 */
#include "content/public/test/web_ui_page_bridge.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/json/json_reader.h"
#include "base/json/json_writer.h"
#include "base/values.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/reload_type.h"
#include "content/public/browser/url_data_manager.h"
#include "content/public/browser/url_data_source.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"
#include "content/public/test/web_ui_page_bridge_script.h"
#include "services/network/test/loopback_server.h"

namespace content {

namespace {

using network::mojom::CSPDirectiveName;

constexpr char kLocalhostSuffix[] = ".localhost";
constexpr char kResourcesHost[] = "resources";
constexpr char kResourcesScheme[] = "chrome://resources";
constexpr char kStringsPath[] = "strings.js";
constexpr char kScriptPath[] = "js/cr.js";
constexpr char kHtmlType[] = "text/html";
constexpr char kPageScheme[] = "chrome://";
constexpr char kScriptType[] = "text/javascript";

// The host a request was sent to without ".localhost" and port; empty for
// any other name.
std::string PageHost(const httplib::Request& request) {
  // "adblock.localhost:8080" becomes "adblock.localhost" here and "adblock" below. Without a colon
  // find() gives npos, and substr() keeps the whole name.
  std::string host = request.get_header_value("Host");
  host = host.substr(0, host.find(':'));
  if (!host.ends_with(kLocalhostSuffix)) {
    return {};
  }
  // sizeof counts the terminating NUL, hence the - 1: ten characters go.
  host.resize(host.size() - (sizeof(kLocalhostSuffix) - 1));
  return host;
}

// The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty, as an empty match is found at every position and the loop would
// not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The platform's shared page plumbing, under "resources".
class PagePlumbingSource : public URLDataSource {
 public:
  std::string GetSource() override { return kResourcesHost; }
  void StartDataRequest(const GURL& url, GotDataCallback callback) override {
    std::optional<std::string> data;
    // Any other path leaves `data` unset, which Serve() turns into a 404.
    if (URLToRequestPath(url) == kScriptPath) {
      data = kPagePlumbingScript;
    }
    // Answers from a task of its own although the data is at hand, so the callback does not run
    // inside StartDataRequest().
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce(std::move(callback), std::move(data)));
  }
  std::string GetMimeType(const GURL& url) override { return kScriptType; }
};

}  // namespace

// What the server's threads share with the UI sequence.
struct WebUIPageBridge::Shared {
  // What one host's current document has been sent, oldest first; a new
  // load starts a new generation and ends the earlier document's stream.
  struct Stream {
    int generation = 0;
    // An event's index here is also its id on the wire, so events are only appended until a load
    // clears them all.
    std::vector<std::string> events;
  };

  // Also guards the reply that a server thread awaits in RunOnUI().
  std::mutex lock;
  // Event streams and RunOnUI() calls wait here with different conditions, so a change must notify
  // all: a single wake could reach a thread whose own condition is still false.
  std::condition_variable changed;
  // GUARDED_BY(lock):
  bool closed = false;
  std::map<std::string, Stream, std::less<>> streams;
};

// A default Reply is a 404 without a body or policy, which is what `Run({})` sends.
struct WebUIPageBridge::Reply {
  int status = 404;
  std::string body;
  std::string type;
  std::string content_security_policy;
};

WebUIPageBridge::WebUIPageBridge(WebContents* contents,
                                 base::RepeatingClosure wake)
    : contents_(contents),
      wake_(std::move(wake)),
      ui_task_runner_(base::SequencedTaskRunner::GetCurrentDefault()),
      shared_(std::make_shared<Shared>()),
      server_(std::make_unique<network::test::LoopbackServer>()) {
  CHECK(contents_);
  // Made once here on the UI sequence; the server's threads only copy it into the tasks they post.
  weak_this_ = weak_factory_.GetWeakPtr();
  URLDataManager::AddDataSource(contents_->GetBrowserContext(),
                                std::make_unique<PagePlumbingSource>());
}

WebUIPageBridge::~WebUIPageBridge() {
  // Comes first because the route handlers use `this`: once the threads are joined, none can reach
  // the members destroyed next. Tasks they have already posted find the weak pointer gone.
  Stop();
  binder_.reset();
}

int WebUIPageBridge::port() const {
  return server_->port();
}

bool WebUIPageBridge::Start() {
  httplib::Server& http = server_->http();
  // A stop waits for idle keep-alive connections no longer than this.
  http.set_keep_alive_timeout(1);
  // The event route holds this copy instead of the bridge, as it needs nothing but the streams.
  std::shared_ptr<Shared> shared = shared_;

  http.Get("/events", [shared](const httplib::Request& request,
                               httplib::Response& response) {
    const std::string host = PageHost(request);
    size_t next = 0;
    // A browser that reconnects names the last event it received: after id 4 the stream resumes at
    // index 5.
    if (request.has_header("Last-Event-ID")) {
      next = std::stoul(request.get_header_value("Last-Event-ID")) + 1;
    }
    int generation = 0;
    {
      std::lock_guard<std::mutex> hold(shared->lock);
      // Fixes the generation this response belongs to. A host without a load yet gets an empty
      // stream of generation 0.
      generation = shared->streams[host].generation;
    }
    response.set_header("Cache-Control", "no-store");
    // httplib calls the provider again and again until done() or a failed write. Each call blocks
    // until there is something to send, and `next` carries the position from one call to the next.
    response.set_chunked_content_provider(
        "text/event-stream", [shared, host, generation, next](
                                 size_t, httplib::DataSink& sink) mutable {
          std::unique_lock<std::mutex> hold(shared->lock);
          Shared::Stream& stream = shared->streams[host];
          shared->changed.wait(hold, [&] {
            return shared->closed || stream.generation != generation ||
                   stream.events.size() > next;
          });
          // Checked before sending, so events still unsent are dropped when the bridge stops or
          // another load has replaced the document.
          if (shared->closed || stream.generation != generation) {
            hold.unlock();
            sink.done();
            return true;
          }
          std::string text;
          for (; next < stream.events.size(); ++next) {
            // The first event reads "id: 0", then "data: {...}", then a blank line that ends it.
            // One data line is enough because the JSON is written without line breaks.
            text += "id: " + std::to_string(next) +
                    "\ndata: " + stream.events[next] + "\n\n";
          }
          // Writing may block on the connection, so the lock is released first and the UI sequence
          // can go on adding events.
          hold.unlock();
          return sink.write(text.data(), text.size());
        });
  });

  http.Post("/send", [this](const httplib::Request& request,
                            httplib::Response& response) {
    ui_task_runner_->PostTask(
        FROM_HERE, base::BindOnce(&WebUIPageBridge::HandleMessage, weak_this_,
                                  PageHost(request), request.body));
    // Runs after the task is posted, so that a woken UI sequence finds it in its queue.
    wake_.Run();
    response.status = 204;
  });

  // The 204 says only that the call was queued; its result reaches the page as a cr.interfaceReply
  // event.
  http.Post("/interface", [this](const httplib::Request& request,
                                 httplib::Response& response) {
    ui_task_runner_->PostTask(
        FROM_HERE, base::BindOnce(&WebUIPageBridge::HandleInterfaceCall,
                                  weak_this_, PageHost(request), request.body));
    wake_.Run();
    response.status = 204;
  });

  // Registered after /events because httplib tries GET patterns in order, and this one would match
  // that path too.
  http.Get(".*", [this](const httplib::Request& request,
                        httplib::Response& response) {
    const std::string host = PageHost(request);
    Reply reply;
    if (!host.empty()) {
      // The shared resources are no page of their own.
      const bool load = request.path == "/" && host != kResourcesHost;
      // "/" on a page's host navigates the tab, while "/strings.js" only serves "strings.js" and
      // leaves the tab alone.
      reply = RunOnUI(host, load ? "" : request.path.substr(1), load);
    }
    response.status = reply.status;
    response.set_header("Cache-Control", "no-store");
    if (!reply.content_security_policy.empty()) {
      response.set_header("Content-Security-Policy",
                          reply.content_security_policy);
    }
    if (reply.status == 200) {
      response.set_content(reply.body, reply.type);
    }
  });

  return server_->Start();
}

void WebUIPageBridge::Stop() {
  {
    std::lock_guard<std::mutex> hold(shared_->lock);
    // Set before the server stops, since threads waiting for events or for the UI sequence would
    // otherwise never return to be joined. It is not cleared again, so the bridge cannot serve
    // events after a stop.
    shared_->closed = true;
  }
  shared_->changed.notify_all();
  server_->Stop();
}

GURL WebUIPageBridge::GetURL(std::string_view host,
                             std::string_view path) const {
  return GURL("http://" + std::string(host) + kLocalhostSuffix + ":" +
              std::to_string(port()) + std::string(path));
}

WebUI* WebUIPageBridge::GetWebUI(std::string_view host) const {
  // current_host_ is empty while the tab shows no page of the bridge, so an empty `host` must not
  // count as a match.
  return !host.empty() && host == current_host_ ? contents_->GetWebUI()
                                                : nullptr;
}

void WebUIPageBridge::FlushOutbox() {
  // With no page shown nothing is taken, and the calls stay queued in their WebUI.
  WebUI* web_ui = GetWebUI(current_host_);
  if (!web_ui) {
    return;
  }
  std::vector<WebUI::JavascriptCall> calls = web_ui->TakeJavascriptCalls();
  if (calls.empty()) {
    return;
  }
  {
    std::lock_guard<std::mutex> hold(shared_->lock);
    Shared::Stream& stream = shared_->streams[current_host_];
    for (WebUI::JavascriptCall& call : calls) {
      base::Value::Dict event;
      event.Set("function", call.function);
      event.Set("args", std::move(call.args));
      stream.events.push_back(base::WriteJson(event).value_or("{}"));
    }
  }
  shared_->changed.notify_all();
}

// Must not run on the UI sequence, which would then wait for a task that it is itself holding up.
WebUIPageBridge::Reply WebUIPageBridge::RunOnUI(const std::string& host,
                                                const std::string& path,
                                                bool load) {
  struct Waiter {
    std::optional<Reply> reply;
  };
  // Shared with the callback because this thread may give up on a stop while the task is still
  // queued; the late reply then lands in memory that still exists.
  auto waiter = std::make_shared<Waiter>();
  // Runs on the UI sequence, maybe after the bridge has gone.
  Done done = base::BindOnce(
      [](std::shared_ptr<Shared> shared, std::shared_ptr<Waiter> waiter,
         Reply reply) {
        {
          std::lock_guard<std::mutex> hold(shared->lock);
          waiter->reply = std::move(reply);
        }
        shared->changed.notify_all();
      },
      shared_, waiter);
  ui_task_runner_->PostTask(
      FROM_HERE, base::BindOnce(
                     [](base::WeakPtr<WebUIPageBridge> bridge, std::string host,
                        std::string path, bool load, Done done) {
                       if (!bridge) {
                         std::move(done).Run({503, {}, {}, {}});
                       } else if (load) {
                         bridge->Load(host, std::move(done));
                       } else {
                         bridge->Serve(host, path, std::move(done));
                       }
                     },
                     weak_this_, host, path, load, std::move(done)));
  wake_.Run();
  std::unique_lock<std::mutex> hold(shared_->lock);
  shared_->changed.wait(
      hold, [&] { return waiter->reply.has_value() || shared_->closed; });
  // A reply that arrived is returned even if the bridge closed meanwhile; 503 is for a wait cut
  // short.
  if (!waiter->reply) {
    return {503, {}, {}, {}};
  }
  return std::move(*waiter->reply);
}

void WebUIPageBridge::Load(const std::string& host, Done done) {
  // The page's remotes go with its document, before the tab's WebUI may.
  binder_.reset();
  const GURL url(kPageScheme + host + "/");
  NavigationController& controller = contents_->GetController();
  if (contents_->GetLastCommittedURL() == url) {
    controller.Reload(ReloadType::NORMAL, /*check_for_repost=*/false);
  } else {
    controller.LoadURL(url);
  }
  {
    // The earlier document's stream ends; the new one starts empty.
    std::lock_guard<std::mutex> hold(shared_->lock);
    Shared::Stream& stream = shared_->streams[host];
    // Goes up before Serve() hands out the page, so the new document's script can open /events
    // only after the change. A response opened at generation 0 ends once this is 1, and the new
    // one starts at event 0.
    ++stream.generation;
    stream.events.clear();
  }
  shared_->changed.notify_all();
  WebUI* web_ui = contents_->GetWebUI();
  // Cleared when the navigation made no WebUI, so that later messages for the host are dropped.
  current_host_ = web_ui ? host : std::string();
  if (!web_ui) {
    std::move(done).Run({});
    return;
  }
  // A host without a factory keeps a null binder, and HandleInterfaceCall() ignores its calls.
  if (auto it = binder_factories_.find(host); it != binder_factories_.end()) {
    binder_ = it->second.Run(web_ui);
  }
  Serve(host, "", std::move(done));
}

void WebUIPageBridge::Serve(const std::string& host,
                            const std::string& path,
                            Done done) {
  // Looked up by host alone, whatever the tab shows, which is how pages get files from
  // "resources".
  URLDataSource* source =
      URLDataManager::GetDataSourceByName(contents_->GetBrowserContext(), host);
  if (!source) {
    std::move(done).Run({});
    return;
  }
  // Null for other kinds of source, which get the default policy and no generated strings.js.
  auto* page_source = dynamic_cast<WebUIDataSource*>(source);
  const std::string resources_origin = std::string("http://") + kResourcesHost +
                                       kLocalhostSuffix + ":" +
                                       std::to_string(port());

  // The platform's policy of internal pages, with the source's overrides.
  std::string policy =
      "script-src " + resources_origin + " 'self'; object-src 'none'; ";
  std::optional<std::string> require_trusted_types;
  if (page_source) {
    // An override replaces the default directive whole, and one that is present but empty removes
    // it, since value_or() falls back only on nullopt.
    require_trusted_types = page_source->GetContentSecurityPolicyOverride(
        CSPDirectiveName::kRequireTrustedTypesFor);
  }
  policy +=
      require_trusted_types.value_or("require-trusted-types-for 'script';");
  // These two have no default and appear only when overridden. The value is appended as it is, so
  // it must bring the directive's name and closing semicolon.
  for (CSPDirectiveName directive :
       {CSPDirectiveName::kTrustedTypes, CSPDirectiveName::kWorkerSrc}) {
    std::optional<std::string> value;
    if (page_source) {
      value = page_source->GetContentSecurityPolicyOverride(directive);
    }
    if (value) {
      policy += " " + *value;
    }
  }

  // Written here without asking the source. The script assigns to `loadTimeData`, so the page must
  // run js/cr.js, which defines it, first.
  if (path == kStringsPath && page_source) {
    std::move(done).Run(
        {200,
         "loadTimeData.data = " +
             base::WriteJson(page_source->GetLoadTimeData()).value_or("{}") +
             ";\n",
         kScriptType, policy});
    return;
  }
  const GURL url(kPageScheme + host + "/" + path);
  // The callback owns copies of all it needs and refers to neither bridge nor source, so it may
  // run later.
  source->StartDataRequest(
      url,
      base::BindOnce(
          [](std::string type, std::string policy, std::string resources_origin,
             Done done, std::optional<std::string> data) {
            if (!data) {
              std::move(done).Run({});
              return;
            }
            if (type == kHtmlType) {
              ReplaceAll(*data, kResourcesScheme, resources_origin);
            }
            std::move(done).Run(
                {200, std::move(*data), std::move(type), std::move(policy)});
          },
          source->GetMimeType(url), policy, resources_origin, std::move(done)));
}

void WebUIPageBridge::HandleMessage(const std::string& host,
                                    const std::string& body) {
  WebUI* web_ui = GetWebUI(host);
  std::optional<base::Value::Dict> message = base::JSONReader::ReadDict(body);
  // A message from a page the tab has since left finds no WebUI and is dropped.
  if (!web_ui || !message) {
    return;
  }
  const std::string* name = message->FindString("name");
  base::Value::List* args = message->FindList("args");
  if (!name) {
    return;
  }
  const base::Value::List none;
  web_ui->ProcessWebUIMessage(*name, args ? *args : none);
  // Sends at once what the handler answered during the call.
  FlushOutbox();
}

void WebUIPageBridge::HandleInterfaceCall(const std::string& host,
                                          const std::string& body) {
  WebUI* web_ui = GetWebUI(host);
  std::optional<base::Value::Dict> call = base::JSONReader::ReadDict(body);
  if (!web_ui || !binder_ || !call) {
    return;
  }
  const std::string* interface_name = call->FindString("interface");
  const std::string* method = call->FindString("method");
  const base::Value::List* args = call->FindList("args");
  const std::optional<int> reply = call->FindInt("reply");
  // `args` is required here, unlike in HandleMessage(), and `reply` is the page's own number for
  // the call, returned with the value to find its promise.
  if (!interface_name || !method || !args || !reply) {
    return;
  }
  // The binder dies with the page, and its remotes' replies with it.
  binder_->Call(
      *interface_name, *method, *args,
      base::BindOnce(
          [](WebUI* web_ui, int reply, base::Value value) {
            web_ui->CallJavascriptFunctionUnsafe(
                "cr.interfaceReply",
                base::Value::List().Append(reply).Append(std::move(value)));
          },
          web_ui, *reply));
  FlushOutbox();
}

void WebUIPageBridge::SetInterfaceBinderFactory(
    std::string_view host,
    InterfaceBinderFactory factory) {
  // Takes effect at the host's next load; a binder already made stays in use until then.
  binder_factories_[std::string(host)] = std::move(factory);
}

// static
void WebUIPageBridge::CallPageReceiver(WebUI* web_ui,
                                       int receiver,
                                       std::string_view method,
                                       base::Value::List args) {
  // Only queues the call in the WebUI, so it leaves with the next FlushOutbox(). The arguments
  // stay a nested list, as in [3, "onChanged", [true]].
  web_ui->CallJavascriptFunctionUnsafe("cr.interfaceCall",
                                       base::Value::List()
                                           .Append(receiver)
                                           .Append(std::string(method))
                                           .Append(std::move(args)));
}

}  // namespace content
