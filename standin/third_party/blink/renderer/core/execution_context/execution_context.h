// Where a script runs: a window (a document in a frame) or a worker global
// scope. The engine's changed functions take one to find the page's
// fingerprinting protection; embedders keep their own data in it as named
// supplements, destroyed with it.
//
//   blink::LocalDOMWindow window(frame);
//   window.ProvideSupplement("Name", std::make_unique<MyData>());
//
// Threading: the context's own thread (the main thread for a window).

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_EXECUTION_CONTEXT_EXECUTION_CONTEXT_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_EXECUTION_CONTEXT_EXECUTION_CONTEXT_H_

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "url/gurl.h"
#include "url/origin.h"

namespace blink {

class ExecutionContext {
 public:
  class Supplement {
   public:
    virtual ~Supplement() = default;
  };

  ExecutionContext(const ExecutionContext&) = delete;
  ExecutionContext& operator=(const ExecutionContext&) = delete;
  virtual ~ExecutionContext();

  virtual bool IsWindow() const { return false; }
  virtual bool IsWorkerOrWorkletGlobalScope() const { return false; }

  // The document's or the worker script's URL and security origin.
  const GURL& Url() const { return url_; }
  const url::Origin& GetSecurityOrigin() const { return origin_; }

  // Null when none was provided under `name`.
  Supplement* GetSupplement(std::string_view name) const;
  // REQUIRES: none under `name` yet.
  void ProvideSupplement(std::string_view name,
                         std::unique_ptr<Supplement> supplement);

 protected:
  ExecutionContext(const GURL& url, const url::Origin& origin);

 private:
  const GURL url_;
  const url::Origin origin_;
  std::map<std::string, std::unique_ptr<Supplement>, std::less<>> supplements_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_EXECUTION_CONTEXT_EXECUTION_CONTEXT_H_
