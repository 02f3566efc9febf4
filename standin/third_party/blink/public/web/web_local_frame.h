// A frame of the renderer, in its document's terms: its parent and top, the
// security origin and URL of its document, the script contexts of that
// document by world, and the running of scripts and insertion of style
// sheets (handed to the process's WebScriptBackend). The embedder's
// content::RenderFrame makes one and commits documents into it.
//
//   frame->ExecuteScriptInIsolatedWorld(5, blink::WebScriptSource(code),
//                                       blink::BackForwardCacheAware::kAllow);
//
// A world's script context is made for each document on first need (the
// main world's by the embedder after commit) and the client hears of it before
// any script of that world runs. Threading: the renderer's main thread; a
// parent outlives its children.

#ifndef THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_LOCAL_FRAME_H_
#define THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_LOCAL_FRAME_H_

#include <stdint.h>

#include <map>
#include <memory>

#include "base/memory/raw_ptr.h"
#include "third_party/blink/public/platform/web_security_origin.h"
#include "third_party/blink/public/web/web_document.h"
#include "third_party/blink/public/web/web_script_source.h"
#include "url/gurl.h"
#include "url/origin.h"
#include "v8/include/v8.h"

namespace blink {

class WebContentSettingsClient;
class WebLocalFrameClient;

// The main world's id; isolated worlds have others.
inline constexpr int32_t kMainWorldId = 0;

class WebLocalFrame {
 public:
  // `client` and `parent` (null for a main frame) outlive the frame. It
  // starts with an empty document of its parent's origin (an opaque one for
  // a main frame), as made by its creator.
  WebLocalFrame(WebLocalFrameClient* client, WebLocalFrame* parent);
  WebLocalFrame(const WebLocalFrame&) = delete;
  WebLocalFrame& operator=(const WebLocalFrame&) = delete;
  ~WebLocalFrame();

  WebLocalFrame* Parent() const { return parent_; }
  WebLocalFrame* Top();
  WebSecurityOrigin GetSecurityOrigin() const {
    return WebSecurityOrigin(origin_);
  }
  WebDocument GetDocument() { return WebDocument(this); }
  // Not yet shown in its page (the main frame) or owner element (a
  // subframe).
  bool IsProvisional() const { return provisional_; }

  // Whether a user gesture in the frame is recent enough to let it do what
  // needs one; looking does not use it up.
  bool HasTransientUserActivation() const {
    return transient_user_activation_;
  }
  void SetTransientUserActivationForTesting(bool active) {
    transient_user_activation_ = active;
  }

  void ExecuteScriptInIsolatedWorld(int32_t world_id,
                                    const WebScriptSource& source,
                                    BackForwardCacheAware back_forward_cache);
  v8::Local<v8::Context> MainWorldScriptContext() const {
    return GetScriptContext(kMainWorldId);
  }

  WebContentSettingsClient* GetContentSettingsClient() const {
    return content_settings_client_;
  }
  // `client` outlives its use by the frame.
  void SetContentSettingsClient(WebContentSettingsClient* client) {
    content_settings_client_ = client;
  }

  // The embedder's commit of a new document: its URL and origin; drops the
  // old document's script contexts (the embedder then makes the main
  // world's, once it has told of the new document).
  void CommitDocument(const GURL& url, const url::Origin& origin);
  const GURL& document_url() const { return url_; }
  // Documents committed so far (0 for the initial empty one).
  int document_count() const { return document_count_; }

  // The context of `world_id` in the current document; empty before it
  // was made.
  v8::Local<v8::Context> GetScriptContext(int32_t world_id) const;
  // Makes it when missing, telling the client.
  v8::Local<v8::Context> EnsureScriptContext(int32_t world_id);

  void SetProvisionalForTesting(bool provisional) {
    provisional_ = provisional;
  }

 private:
  const raw_ptr<WebLocalFrameClient> client_;
  const raw_ptr<WebLocalFrame> parent_;
  raw_ptr<WebContentSettingsClient> content_settings_client_ = nullptr;
  GURL url_;
  url::Origin origin_;
  int document_count_ = 0;
  bool provisional_ = false;
  bool transient_user_activation_ = false;
  std::map<int32_t, std::unique_ptr<v8::Context>> contexts_;
};

}  // namespace blink

#endif  // THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_LOCAL_FRAME_H_
