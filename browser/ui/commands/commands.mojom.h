// The interface "commands.mojom.CommandsService", over which the settings
// page's keyboard-shortcuts section reaches the accelerator service. Its
// methods are not declared yet: it takes no message
// (mojo::internal::NoMethodsStub).
//
// Threading: as the mojo bindings.

#ifndef BROWSER_UI_COMMANDS_COMMANDS_MOJOM_H_
#define BROWSER_UI_COMMANDS_COMMANDS_MOJOM_H_

#include "mojo/public/cpp/bindings/lib/no_methods.h"

namespace commands::mojom {

class CommandsService {
 public:
  static constexpr char Name_[] = "commands.mojom.CommandsService";
  using Proxy_ = mojo::internal::NoMethodsProxy<CommandsService>;
  using Stub_ = mojo::internal::NoMethodsStub<CommandsService>;

  virtual ~CommandsService() = default;
};

}  // namespace commands::mojom

#endif  // BROWSER_UI_COMMANDS_COMMANDS_MOJOM_H_
