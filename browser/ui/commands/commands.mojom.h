// The module "commands.mojom" as the interface compiler would emit it: the
// settings page's keyboard-shortcuts section calls CommandsService (the
// accelerator service implements it) and implements CommandsListener,
// through which the service pushes changes.
//
// Ordinals follow the declarations. Layouts (offsets, header at 0):
//
//   Accelerator (32)    8 code_text*  16 display_text*  24 bit 0 unmodifiable
//   Command (32)        8 name*  16 id  20 bit 0 modified  24 accelerators*
//   CommandsEvent (24)  8 changed* (map int32 -> Command*)  16 removed*
//
//   AssignAccelerator, UnassignAccelerator (24)  8 command_id  16 code_text*
//   ResetCommand (16)  8 command_id      ResetAllCommands (8)
//   AddListener (16)   8 listener (handle, required)
//   GetKeyName (16)    8 code*,  reply (16) 8 key_name*
//   OnCommandsChanged (16)  8 event*
//
// A receiving stub takes only its interface's six (or one) ordinals, and
// only GetKeyName with a reply; a null where a value is required, a missing
// handle or a malformed array, map or string refuses the message before the
// implementation runs, which closes the pipe.
//
// Threading: as the mojo bindings.

#ifndef BROWSER_UI_COMMANDS_COMMANDS_MOJOM_H_
#define BROWSER_UI_COMMANDS_COMMANDS_MOJOM_H_

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "base/containers/flat_map.h"
#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/message.h"
#include "mojo/public/cpp/bindings/pending_remote.h"

namespace commands::mojom {

struct Accelerator {
  std::unique_ptr<Accelerator> Clone() const {
    return std::make_unique<Accelerator>(*this);
  }
  bool operator==(const Accelerator&) const = default;

  std::string code_text;
  std::string display_text;
  bool unmodifiable = false;
};
using AcceleratorPtr = std::unique_ptr<Accelerator>;

struct Command {
  Command();
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;
  ~Command();
  std::unique_ptr<Command> Clone() const;
  bool operator==(const Command& other) const;

  std::string name;
  int32_t id = 0;
  bool modified = false;
  std::vector<AcceleratorPtr> accelerators;
};
using CommandPtr = std::unique_ptr<Command>;

struct CommandsEvent {
  CommandsEvent();
  CommandsEvent(const CommandsEvent&) = delete;
  CommandsEvent& operator=(const CommandsEvent&) = delete;
  ~CommandsEvent();
  std::unique_ptr<CommandsEvent> Clone() const;

  base::flat_map<int32_t, CommandPtr> changed;
  std::vector<std::string> removed;
};
using CommandsEventPtr = std::unique_ptr<CommandsEvent>;

inline constexpr uint32_t kAcceleratorSize = 32;
inline constexpr uint32_t kCommandSize = 32;
inline constexpr uint32_t kCommandsEventSize = 24;

class CommandsListener;

// Settings page to browser.
class CommandsService {
 public:
  static constexpr char Name_[] = "commands.mojom.CommandsService";
  enum Ordinal : uint32_t {
    kAssignAccelerator = 0,
    kUnassignAccelerator = 1,
    kResetCommand = 2,
    kResetAllCommands = 3,
    kAddListener = 4,
    kGetKeyName = 5,
  };
  class Proxy_;
  class Stub_;
  using GetKeyNameCallback = base::OnceCallback<void(const std::string&)>;

  virtual ~CommandsService() = default;
  virtual void AssignAccelerator(int32_t command_id,
                                 const std::string& code_text) = 0;
  virtual void UnassignAccelerator(int32_t command_id,
                                   const std::string& code_text) = 0;
  virtual void ResetCommand(int32_t command_id) = 0;
  virtual void ResetAllCommands() = 0;
  virtual void AddListener(mojo::PendingRemote<CommandsListener> listener) = 0;
  virtual void GetKeyName(const std::string& code,
                          GetKeyNameCallback callback) = 0;
};

// Browser to settings page.
class CommandsListener {
 public:
  static constexpr char Name_[] = "commands.mojom.CommandsListener";
  enum Ordinal : uint32_t { kOnCommandsChanged = 0 };
  class Proxy_;
  class Stub_;

  virtual ~CommandsListener() = default;
  virtual void OnCommandsChanged(CommandsEventPtr event) = 0;
};

// Proxies: `sender` outlives each.

class CommandsService::Proxy_ : public CommandsService {
 public:
  explicit Proxy_(mojo::MessageReceiverWithResponder* sender)
      : sender_(sender) {}
  void AssignAccelerator(int32_t command_id,
                         const std::string& code_text) override;
  void UnassignAccelerator(int32_t command_id,
                           const std::string& code_text) override;
  void ResetCommand(int32_t command_id) override;
  void ResetAllCommands() override;
  void AddListener(mojo::PendingRemote<CommandsListener> listener) override;
  void GetKeyName(const std::string& code,
                  GetKeyNameCallback callback) override;

 private:
  mojo::MessageReceiverWithResponder* const sender_;
};

class CommandsListener::Proxy_ : public CommandsListener {
 public:
  explicit Proxy_(mojo::MessageReceiverWithResponder* sender)
      : sender_(sender) {}
  void OnCommandsChanged(CommandsEventPtr event) override;

 private:
  mojo::MessageReceiverWithResponder* const sender_;
};

// Stubs: false refuses the message (the implementation is not called).

class CommandsService::Stub_ {
 public:
  static bool Accept(CommandsService* impl, mojo::Message* message);
  static bool AcceptWithResponder(
      CommandsService* impl,
      mojo::Message* message,
      std::unique_ptr<mojo::MessageReceiver> responder);
};

class CommandsListener::Stub_ {
 public:
  static bool Accept(CommandsListener* impl, mojo::Message* message);
};

}  // namespace commands::mojom

#endif  // BROWSER_UI_COMMANDS_COMMANDS_MOJOM_H_
