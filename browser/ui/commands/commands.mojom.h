// The interface "commands.mojom.CommandsService", over which the settings
// page's keyboard-shortcuts section reaches the accelerator service. Its
// methods are not declared yet: the receiving side refuses every message,
// which closes the pipe.
//
// Threading: as the mojo bindings.

#ifndef BROWSER_UI_COMMANDS_COMMANDS_MOJOM_H_
#define BROWSER_UI_COMMANDS_COMMANDS_MOJOM_H_

#include "mojo/public/cpp/bindings/message.h"

namespace commands::mojom {

class CommandsService {
 public:
  static constexpr char Name_[] = "commands.mojom.CommandsService";
  class Proxy_;
  class Stub_;

  virtual ~CommandsService() = default;
};

class CommandsService::Proxy_ : public CommandsService {
 public:
  explicit Proxy_(mojo::MessageReceiver* sender) {}
};

class CommandsService::Stub_ {
 public:
  static bool Accept(CommandsService* impl, mojo::Message* message) { return false; }
};

}  // namespace commands::mojom

#endif  // BROWSER_UI_COMMANDS_COMMANDS_MOJOM_H_
