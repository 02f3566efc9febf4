// An extension API function: one call of an extension into the browser, made
// by name from the registry, given its arguments, and answering once through
// its response callback. Arguments that a function cannot use fail the
// call as a bad message, as a misbehaving renderer's would.
//
//   scoped_refptr<ExtensionFunction> f =
//       ExtensionFunctionRegistry::GetInstance().NewFunction("ns.name");
//   f->SetArgs(std::move(args));
//   f->set_response_callback(std::move(callback));
//   f->RunWithValidation();
//
// The caller keeps its reference until the function has responded.
// Threading: the UI thread.

#ifndef STANDIN_EXTENSIONS_BROWSER_EXTENSION_FUNCTION_H_
#define STANDIN_EXTENSIONS_BROWSER_EXTENSION_FUNCTION_H_

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/functional/callback.h"
#include "base/memory/ref_counted.h"
#include "base/memory/scoped_refptr.h"
#include "base/no_destructor.h"
#include "base/values.h"

namespace content {
class BrowserContext;
}

// Fails the running function's argument validation.
#define EXTENSION_FUNCTION_VALIDATE(test) \
  do {                                    \
    if (!(test)) {                        \
      return ValidationFailure();         \
    }                                     \
  } while (0)

// Names a function class for the registry.
#define DECLARE_EXTENSION_FUNCTION(name) \
 public:                                 \
  static constexpr char kFunctionName[] = name;

class ExtensionFunction : public base::RefCounted<ExtensionFunction> {
 public:
  enum class ResponseType {
    kSucceeded,
    kFailed,
    // Argument validation failed: the sender is treated as misbehaving.
    kBadMessage,
  };
  using ResponseCallback =
      base::OnceCallback<void(ResponseType type,
                              const base::Value::List& results,
                              const std::string& error)>;

  // What Respond() sends.
  struct ResponseValue {
    bool success = true;
    base::Value::List arguments;
    std::string error;
  };

  // What Run() returns: an answer now, a later Respond(), or a validation
  // failure.
  class ResponseAction {
   public:
    ResponseAction(ResponseAction&&);
    ~ResponseAction();

   private:
    friend class ExtensionFunction;
    enum class Kind { kRespondNow, kRespondLater, kBadMessage };
    ResponseAction(Kind kind, std::optional<ResponseValue> value);
    Kind kind_;
    std::optional<ResponseValue> value_;
  };

  ExtensionFunction();
  ExtensionFunction(const ExtensionFunction&) = delete;
  ExtensionFunction& operator=(const ExtensionFunction&) = delete;

  void SetArgs(base::Value::List args) { args_ = std::move(args); }
  void set_browser_context(content::BrowserContext* context) {
    browser_context_ = context;
  }
  void set_extension_id(std::string id) { extension_id_ = std::move(id); }
  void set_response_callback(ResponseCallback callback) {
    response_callback_ = std::move(callback);
  }

  // Runs the function; a validation failure answers kBadMessage.
  void RunWithValidation();

  bool did_respond() const { return did_respond_; }

 protected:
  friend class base::RefCounted<ExtensionFunction>;
  virtual ~ExtensionFunction();

  virtual ResponseAction Run() = 0;

  ResponseValue NoArguments();
  ResponseValue WithArguments(base::Value::List arguments);
  ResponseValue Error(std::string error);
  ResponseAction RespondNow(ResponseValue value);
  ResponseAction RespondLater();
  ResponseAction ValidationFailure();
  // For a function that returned RespondLater(). Answers once.
  void Respond(ResponseValue value);

  const base::Value::List& args() const { return args_; }
  content::BrowserContext* browser_context() const { return browser_context_; }
  const std::string& extension_id() const { return extension_id_; }

 private:
  void SendResponse(ResponseType type, const ResponseValue& value);

  base::Value::List args_;
  content::BrowserContext* browser_context_ = nullptr;
  std::string extension_id_;
  ResponseCallback response_callback_;
  bool did_respond_ = false;
};

// The functions by name. The embedder registers its own at start-up.
class ExtensionFunctionRegistry {
 public:
  using Factory = scoped_refptr<ExtensionFunction> (*)();

  static ExtensionFunctionRegistry& GetInstance();

  ExtensionFunctionRegistry(const ExtensionFunctionRegistry&) = delete;
  ExtensionFunctionRegistry& operator=(const ExtensionFunctionRegistry&) =
      delete;

  template <class T>
  void RegisterFunction() {
    factories_[T::kFunctionName] = [] {
      return scoped_refptr<ExtensionFunction>(new T());
    };
  }
  // Null for a name nobody registered.
  scoped_refptr<ExtensionFunction> NewFunction(std::string_view name) const;

 private:
  friend class base::NoDestructor<ExtensionFunctionRegistry>;
  ExtensionFunctionRegistry();
  ~ExtensionFunctionRegistry();

  std::map<std::string, Factory, std::less<>> factories_;
};

#endif  // STANDIN_EXTENSIONS_BROWSER_EXTENSION_FUNCTION_H_
