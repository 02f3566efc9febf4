/*
 * Carries a frame from document to document and hands its scripts and style sheets to the one
 * installed backend. A script first has its world's context made, which tells the client, and then
 * goes to the backend; a style sheet goes there directly. Committing a document drops the contexts
 * and raises the document count. The recording backend stores that count with each entry, so its
 * queries can return just what the current document received.
 */
#include "third_party/blink/public/web/web_local_frame.h"

#include <map>
#include <utility>

#include "base/no_destructor.h"
#include "third_party/blink/public/web/web_isolated_world_info.h"
#include "third_party/blink/public/web/web_local_frame_client.h"
#include "third_party/blink/public/web/web_script_backend.h"

namespace blink {

namespace {

WebScriptBackend* g_backend = nullptr;

std::map<int32_t, WebIsolatedWorldInfo>& WorldInfos() {
  static base::NoDestructor<std::map<int32_t, WebIsolatedWorldInfo>> infos;
  return *infos;
}

}  // namespace

WebScriptBackend* SetWebScriptBackend(WebScriptBackend* backend) {
  return std::exchange(g_backend, backend);
}

WebScriptBackend* GetWebScriptBackend() {
  return g_backend;
}

void SetIsolatedWorldInfo(int32_t world_id, const WebIsolatedWorldInfo& info) {
  // A second description of the same world replaces the first.
  WorldInfos().insert_or_assign(world_id, info);
}

std::optional<WebIsolatedWorldInfo> GetIsolatedWorldInfoForTesting(
    int32_t world_id) {
  auto it = WorldInfos().find(world_id);
  if (it == WorldInfos().end()) {
    return std::nullopt;
  }
  return it->second;
}

void ClearIsolatedWorldInfosForTesting() {
  WorldInfos().clear();
}

GURL WebDocument::Url() const {
  return frame_ ? frame_->document_url() : GURL();
}

void WebDocument::InsertStyleSheet(const std::string& source_code,
                                   const WebStyleSheetKey* key,
                                   WebCssOrigin origin,
                                   BackForwardCacheAware) {
  if (frame_ && g_backend) {
    g_backend->InsertStyleSheet(frame_, source_code, origin);
  }
}

// The parent's origin is copied once here; a later commit in the parent does not change the
// child's.
WebLocalFrame::WebLocalFrame(WebLocalFrameClient* client, WebLocalFrame* parent)
    : client_(client),
      parent_(parent),
      origin_(parent ? parent->origin_ : url::Origin()) {}

WebLocalFrame::~WebLocalFrame() = default;

WebLocalFrame* WebLocalFrame::Top() {
  WebLocalFrame* frame = this;
  while (frame->parent_) {
    frame = frame->parent_;
  }
  return frame;
}

void WebLocalFrame::ExecuteScriptInIsolatedWorld(int32_t world_id,
                                                 const WebScriptSource& source,
                                                 BackForwardCacheAware) {
  // Done even without a backend, so the client hears of the world either way, and before the
  // backend receives the script.
  EnsureScriptContext(world_id);
  if (g_backend) {
    g_backend->ExecuteScriptInIsolatedWorld(this, world_id, source.code);
  }
}

void WebLocalFrame::CommitDocument(const GURL& url, const url::Origin& origin) {
  url_ = url;
  origin_ = origin;
  ++document_count_;
  // The map owns the contexts, so handles given out for the old document must not be used past
  // this point.
  contexts_.clear();
}

v8::Local<v8::Context> WebLocalFrame::GetScriptContext(int32_t world_id) const {
  auto it = contexts_.find(world_id);
  return v8::Local<v8::Context>(it == contexts_.end() ? nullptr
                                                      : it->second.get());
}

v8::Local<v8::Context> WebLocalFrame::EnsureScriptContext(int32_t world_id) {
  v8::Local<v8::Context> context = GetScriptContext(world_id);
  if (!context.IsEmpty()) {
    return context;
  }
  auto made = std::make_unique<v8::Context>();
  context = v8::Local<v8::Context>(made.get());
  // Stored before the client is told, so that a client asking for the same world from within its
  // callback finds this context instead of making another.
  contexts_.emplace(world_id, std::move(made));
  if (client_) {
    client_->DidCreateScriptContext(context, world_id);
  }
  return context;
}

// Remembers the backend it displaces and puts it back on destruction, so nested recorders must end
// in reverse order of creation.
RecordingWebScriptBackend::RecordingWebScriptBackend()
    : previous_(SetWebScriptBackend(this)) {}

RecordingWebScriptBackend::~RecordingWebScriptBackend() {
  SetWebScriptBackend(previous_);
}

void RecordingWebScriptBackend::ExecuteScriptInIsolatedWorld(
    WebLocalFrame* frame,
    int32_t world_id,
    const std::string& code) {
  entries_.push_back({frame, frame->document_count(), Kind::kScript, world_id,
                      code, WebCssOrigin::kAuthor});
}

void RecordingWebScriptBackend::InsertStyleSheet(WebLocalFrame* frame,
                                                 const std::string& source_code,
                                                 WebCssOrigin origin) {
  // World 0 is only a filler here, as kAuthor is for scripts; the queries check the kind as well.
  entries_.push_back({frame, frame->document_count(), Kind::kStyleSheet, 0,
                      source_code, origin});
}

std::vector<std::string> RecordingWebScriptBackend::Scripts(
    const WebLocalFrame* frame,
    int32_t world_id) const {
  std::vector<std::string> texts;
  for (const Entry& entry : entries_) {
    // After a second commit the count is 2, so entries stored with 1 stay in the list but are no
    // longer returned.
    if (entry.frame == frame && entry.document == frame->document_count() &&
        entry.kind == Kind::kScript && entry.world_id == world_id) {
      texts.push_back(entry.text);
    }
  }
  return texts;
}

std::vector<std::string> RecordingWebScriptBackend::StyleSheets(
    const WebLocalFrame* frame,
    WebCssOrigin origin) const {
  std::vector<std::string> texts;
  for (const Entry& entry : entries_) {
    if (entry.frame == frame && entry.document == frame->document_count() &&
        entry.kind == Kind::kStyleSheet && entry.origin == origin) {
      texts.push_back(entry.text);
    }
  }
  return texts;
}

}  // namespace blink
