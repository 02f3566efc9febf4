// Where a frame's scripts and inserted style sheets go. The stand-in engine
// runs no script: a backend either records them (unit tests) or forwards
// them to a real page (tests that drive a real browser). One backend serves
// the process; without one, both are dropped.
//
//   blink::RecordingWebScriptBackend backend;  // installed while it lives
//   ... frame->ExecuteScriptInIsolatedWorld(5, source, ...);
//   backend.Scripts(frame, 5);  // {"…"}
//
// Threading: the renderer's main thread.

#ifndef THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_SCRIPT_BACKEND_H_
#define THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_SCRIPT_BACKEND_H_

#include <stdint.h>

#include <string>
#include <vector>

#include "third_party/blink/public/web/web_css_origin.h"

namespace blink {

class WebLocalFrame;

class WebScriptBackend {
 public:
  virtual ~WebScriptBackend() = default;

  virtual void ExecuteScriptInIsolatedWorld(WebLocalFrame* frame,
                                            int32_t world_id,
                                            const std::string& code) = 0;
  virtual void InsertStyleSheet(WebLocalFrame* frame,
                                const std::string& source_code,
                                WebCssOrigin origin) = 0;
};

// Installs `backend` (null: none) for the process; returns the one before.
WebScriptBackend* SetWebScriptBackend(WebScriptBackend* backend);
WebScriptBackend* GetWebScriptBackend();

class RecordingWebScriptBackend : public WebScriptBackend {
 public:
  enum class Kind { kScript, kStyleSheet };
  struct Entry {
    const WebLocalFrame* frame;
    // The frame's document it went to, counted from 1 per frame.
    int document;
    Kind kind;
    // Scripts only.
    int32_t world_id;
    std::string text;
    // Style sheets only.
    WebCssOrigin origin;
  };

  // Installed from construction to destruction; the one before comes back.
  RecordingWebScriptBackend();
  RecordingWebScriptBackend(const RecordingWebScriptBackend&) = delete;
  RecordingWebScriptBackend& operator=(const RecordingWebScriptBackend&) =
      delete;
  ~RecordingWebScriptBackend() override;

  // WebScriptBackend:
  void ExecuteScriptInIsolatedWorld(WebLocalFrame* frame,
                                    int32_t world_id,
                                    const std::string& code) override;
  void InsertStyleSheet(WebLocalFrame* frame,
                        const std::string& source_code,
                        WebCssOrigin origin) override;

  // In order of arrival.
  const std::vector<Entry>& entries() const { return entries_; }
  // The texts of `frame`'s scripts in `world_id`, of its current document.
  std::vector<std::string> Scripts(const WebLocalFrame* frame,
                                   int32_t world_id) const;
  // The texts of `frame`'s style sheets of `origin`, of its current
  // document.
  std::vector<std::string> StyleSheets(
      const WebLocalFrame* frame,
      WebCssOrigin origin = WebCssOrigin::kUser) const;
  void Clear() { entries_.clear(); }

 private:
  WebScriptBackend* const previous_;
  std::vector<Entry> entries_;
};

}  // namespace blink

#endif  // THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_SCRIPT_BACKEND_H_
