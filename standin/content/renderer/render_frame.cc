/*
 * Carries a navigation through the frame's observers, its content setting handler and the renderer
 * client in a fixed order, committing the document between the start and ready notices. A
 * process-wide map leads from a web frame back to its render frame from construction to
 * destruction. Observers attach in their constructor and detach in their destructor, unless the
 * frame goes first.
 */
#include "content/public/renderer/render_frame.h"

#include <map>

#include "base/no_destructor.h"
#include "content/public/renderer/content_renderer_client.h"
#include "content/public/renderer/render_frame_observer.h"
#include "content/public/renderer/render_thread.h"
#include "third_party/blink/public/web/web_document_loader.h"

namespace content {

namespace {

std::map<const blink::WebLocalFrame*, RenderFrame*>& Frames() {
  // NoDestructor keeps the map alive through process exit, so late lookups do not meet a destroyed
  // map.
  static base::NoDestructor<std::map<const blink::WebLocalFrame*, RenderFrame*>>
      frames;
  return *frames;
}

}  // namespace

RenderFrameObserver::RenderFrameObserver(RenderFrame* render_frame)
    : render_frame_(render_frame) {
  if (render_frame_) {
    render_frame_->AddObserver(this);
  }
}

RenderFrameObserver::~RenderFrameObserver() {
  if (render_frame_) {
    render_frame_->RemoveObserver(this);
  }
}

// static
RenderFrame* RenderFrame::FromWebFrame(blink::WebLocalFrame* web_frame) {
  auto it = Frames().find(web_frame);
  return it == Frames().end() ? nullptr : it->second;
}

RenderFrame::RenderFrame(RenderFrame* parent)
    : parent_(parent),
      web_frame_(this, parent ? parent->GetWebFrame() : nullptr) {
  // Registered before the client hears of the frame, so FromWebFrame() already works inside
  // RenderFrameCreated().
  Frames()[&web_frame_] = this;
  if (RenderThread* thread = RenderThread::Get()) {
    thread->client()->RenderFrameCreated(this);
  }
}

RenderFrame::~RenderFrame() {
  for (RenderFrameObserver& observer : observers_) {
    // OnDestruct() comes last because an observer may delete itself there; by then it is off the
    // list and nothing touches it again.
    observer.RenderFrameGone();
    observers_.RemoveObserver(&observer);
    observer.OnDestruct();
  }
  Frames().erase(&web_frame_);
}

scoped_refptr<base::SingleThreadTaskRunner> RenderFrame::GetTaskRunner(
    blink::TaskType task_type) {
  return base::SingleThreadTaskRunner::GetCurrentDefault();
}

void RenderFrame::Navigate(const Navigation& navigation) {
  for (RenderFrameObserver& observer : observers_) {
    observer.DidStartNavigation(navigation.url, navigation.type);
  }
  if (content_setting_rules_handler_) {
    content_setting_rules_handler_.Run(navigation.content_setting_rules);
  }
  url::Origin origin;
  if (navigation.origin) {
    origin = *navigation.origin;
  } else if ((navigation.url.is_empty() || navigation.url.IsAboutBlank()) &&
             parent_) {
    origin = url::Origin(parent_->GetWebFrame()->GetSecurityOrigin());
  } else {
    origin = url::Origin::Create(navigation.url);
  }
  // The frame holds the new document, with the origin the browser chose,
  // from the moment its commit is ready.
  web_frame_.CommitDocument(navigation.url, origin);
  // Lives on the stack, so observers must not keep the pointer beyond this call.
  blink::WebDocumentLoader loader(navigation.url);
  for (RenderFrameObserver& observer : observers_) {
    observer.ReadyToCommitNavigation(&loader);
  }
  for (RenderFrameObserver& observer : observers_) {
    observer.DidCommitProvisionalLoad(ui::PAGE_TRANSITION_LINK);
  }
  for (RenderFrameObserver& observer : observers_) {
    observer.DidCreateNewDocument();
  }
  // The main world's context must exist before document-start scripts run, and observers hear of
  // it first.
  web_frame_.EnsureScriptContext(blink::kMainWorldId);
  if (RenderThread* thread = RenderThread::Get()) {
    thread->client()->RunScriptsAtDocumentStart(this);
  }
}

void RenderFrame::DidCreateScriptContext(v8::Local<v8::Context> context,
                                         int32_t world_id) {
  for (RenderFrameObserver& observer : observers_) {
    observer.DidCreateScriptContext(context, world_id);
  }
}

void RenderFrame::AddObserver(RenderFrameObserver* observer) {
  observers_.AddObserver(observer);
}

void RenderFrame::RemoveObserver(RenderFrameObserver* observer) {
  observers_.RemoveObserver(observer);
}

}  // namespace content
