/*
 * Runs an extension function and delivers its single answer. Run returns a ResponseAction, which
 * RunWithValidation turns into an immediate answer, a bad-message answer or nothing yet; answers
 * all go through SendResponse, which runs the callback. The registry creates functions by name
 * from stored factories.
 */
#include "extensions/browser/extension_function.h"

#include <utility>

#include "base/check.h"
#include "base/no_destructor.h"

ExtensionFunction::ResponseAction::ResponseAction(
    Kind kind,
    std::optional<ResponseValue> value)
    : kind_(kind), value_(std::move(value)) {}
ExtensionFunction::ResponseAction::ResponseAction(ResponseAction&&) = default;
ExtensionFunction::ResponseAction::~ResponseAction() = default;

ExtensionFunction::ExtensionFunction() = default;
ExtensionFunction::~ExtensionFunction() = default;

void ExtensionFunction::RunWithValidation() {
  // Keeps the function while it answers, whoever drops it in the callback.
  scoped_refptr<ExtensionFunction> self(this);
  ResponseAction action = Run();
  switch (action.kind_) {
    case ResponseAction::Kind::kRespondNow:
      // RespondNow() is the helper that fills value_; the other two pass nullopt, so only this
      // case may dereference it.
      Respond(std::move(*action.value_));
      break;
    case ResponseAction::Kind::kBadMessage:
      // Calls SendResponse directly, because Respond can only report kSucceeded or kFailed.
      SendResponse(ResponseType::kBadMessage, ResponseValue{.success = false});
      break;
    // The function must call Respond itself later. The reference held here ends on return, so
    // something else has to keep the function alive until then.
    case ResponseAction::Kind::kRespondLater:
      break;
  }
}

ExtensionFunction::ResponseValue ExtensionFunction::NoArguments() {
  return ResponseValue{};
}

ExtensionFunction::ResponseValue ExtensionFunction::WithArguments(
    base::Value::List arguments) {
  return ResponseValue{.arguments = std::move(arguments)};
}

ExtensionFunction::ResponseValue ExtensionFunction::Error(std::string error) {
  return ResponseValue{.success = false, .error = std::move(error)};
}

ExtensionFunction::ResponseAction ExtensionFunction::RespondNow(
    ResponseValue value) {
  return ResponseAction(ResponseAction::Kind::kRespondNow, std::move(value));
}

ExtensionFunction::ResponseAction ExtensionFunction::RespondLater() {
  return ResponseAction(ResponseAction::Kind::kRespondLater, std::nullopt);
}

ExtensionFunction::ResponseAction ExtensionFunction::ValidationFailure() {
  return ResponseAction(ResponseAction::Kind::kBadMessage, std::nullopt);
}

void ExtensionFunction::Respond(ResponseValue value) {
  SendResponse(value.success ? ResponseType::kSucceeded : ResponseType::kFailed,
               value);
}

void ExtensionFunction::SendResponse(ResponseType type,
                                     const ResponseValue& value) {
  CHECK(!did_respond_) << "an extension function answers once";
  // Set before the callback runs, so an attempt to answer again from inside it fails the check
  // above.
  did_respond_ = true;
  // Without a callback the answer goes nowhere, but it still counts as the one answer.
  if (response_callback_) {
    std::move(response_callback_).Run(type, value.arguments, value.error);
  }
}

ExtensionFunctionRegistry::ExtensionFunctionRegistry() = default;
ExtensionFunctionRegistry::~ExtensionFunctionRegistry() = default;

// static
ExtensionFunctionRegistry& ExtensionFunctionRegistry::GetInstance() {
  static base::NoDestructor<ExtensionFunctionRegistry> registry;
  return *registry;
}

scoped_refptr<ExtensionFunction> ExtensionFunctionRegistry::NewFunction(
    std::string_view name) const {
  auto it = factories_.find(name);
  // An unknown name gives null, which callers must check for; otherwise the factory stored under
  // that name is run.
  return it == factories_.end() ? nullptr : it->second();
}
