/*
 * Turns calls on the two interfaces into messages and messages back into calls. A proxy lays out a
 * parameter struct in a MessageBuilder, fills its fields at fixed offsets and hands the message to
 * its sender. The matching stub claims the same struct, reads the same offsets and calls the
 * implementation only once the parameters have been read. Write and read helpers come in pairs
 * sharing the offset constants, so a layout change has to reach both. GetKeyName is the one call
 * with a reply, which comes back through a responder.
 */
#include "browser/ui/commands/commands.mojom.h"

#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "mojo/public/cpp/bindings/lib/serialization.h"

namespace commands::mojom {

namespace {

using mojo::Message;
using mojo::MessageReceiver;
using mojo::internal::ClaimParameters;
using mojo::internal::ClaimPointedStruct;
using mojo::internal::kArrayHeaderSize;
using mojo::internal::kPointerSize;
using mojo::internal::MessageBuilder;
using mojo::internal::PipeEndpoint;
using mojo::internal::ReplyReader;
using mojo::internal::ValidationContext;

// Sizes include the 8-byte header: the header alone, then one or two 8-byte slots. A lone int32
// still takes a whole slot, hence 16 and not 12.
constexpr uint32_t kEmptyParamsSize = 8;
constexpr uint32_t kOneFieldParamsSize = 16;
constexpr uint32_t kIdAndTextParamsSize = 24;
constexpr size_t kFirstField = 8;
constexpr size_t kSecondField = 16;
// A map: a struct of its key array and its value array.
constexpr uint32_t kMapSize = 24;

// Offsets count from the start of the struct, header included. In a command the id (16 to 19) and
// the flag byte (20) share one slot, so the accelerators pointer starts at 24 and the struct ends
// at 32.
constexpr size_t kAcceleratorCodeText = 8;
constexpr size_t kAcceleratorDisplayText = 16;
constexpr size_t kAcceleratorFlags = 24;
constexpr size_t kCommandName = 8;
constexpr size_t kCommandId = 16;
constexpr size_t kCommandFlags = 20;
constexpr size_t kCommandAccelerators = 24;
constexpr size_t kEventChanged = 8;
constexpr size_t kEventRemoved = 16;

// `pointer_offset` is the slot in the parent that shall point at the new struct. Positions are
// kept as offsets, not addresses, so they still hold after later writes have extended the data.
void WriteAccelerator(MessageBuilder* builder,
                      size_t pointer_offset,
                      const Accelerator& accelerator) {
  const size_t at = builder->AllocateStruct(kAcceleratorSize);
  builder->SetPointer(pointer_offset, at);
  mojo::internal::WriteString(builder, at + kAcceleratorCodeText,
                              accelerator.code_text);
  mojo::internal::WriteString(builder, at + kAcceleratorDisplayText,
                              accelerator.display_text);
  builder->data()[at + kAcceleratorFlags] = accelerator.unmodifiable ? 1 : 0;
}

bool ReadAccelerator(ValidationContext* context,
                     size_t pointer_offset,
                     AcceleratorPtr* out) {
  const size_t at =
      ClaimPointedStruct(context, pointer_offset, kAcceleratorSize);
  // Offset 0 is where the parameter struct lies, so no nested struct can have it and it can stand
  // for failure.
  if (at == 0) {
    return false;
  }
  // Filled locally and handed over at the end, so `*out` stays untouched when a string is refused.
  auto accelerator = std::make_unique<Accelerator>();
  if (!mojo::internal::ReadString(context, at + kAcceleratorCodeText,
                                  &accelerator->code_text) ||
      !mojo::internal::ReadString(context, at + kAcceleratorDisplayText,
                                  &accelerator->display_text)) {
    return false;
  }
  // Only bit 0 decides: a byte of 3 reads as true, a byte of 2 as false.
  accelerator->unmodifiable = context->ReadByte(at + kAcceleratorFlags) & 1;
  *out = std::move(accelerator);
  return true;
}

// Blocks are laid down as struct, name, pointer array, then the accelerators; ReadCommand claims
// them in the same order.
void WriteCommand(MessageBuilder* builder,
                  size_t pointer_offset,
                  const Command& command) {
  const size_t at = builder->AllocateStruct(kCommandSize);
  builder->SetPointer(pointer_offset, at);
  mojo::internal::WriteString(builder, at + kCommandName, command.name);
  // The cast keeps the bit pattern, so -1 travels as 0xFFFFFFFF and the cast in ReadCommand turns
  // it back into -1.
  builder->WriteUint32(at + kCommandId, static_cast<uint32_t>(command.id));
  builder->data()[at + kCommandFlags] = command.modified ? 1 : 0;
  // An empty list still gets an array, with a count of 0, because ReadCommand refuses a null
  // pointer here.
  const size_t array = builder->AllocateArray(
      kPointerSize, static_cast<uint32_t>(command.accelerators.size()));
  builder->SetPointer(at + kCommandAccelerators, array);
  for (size_t i = 0; i < command.accelerators.size(); ++i) {
    // The bindings never send a null in place of a record.
    CHECK(command.accelerators[i]);
    // Element i's pointer lies i pointer sizes past the array header; the accelerator itself is
    // allocated behind what has been written so far.
    WriteAccelerator(builder, array + kArrayHeaderSize + kPointerSize * i,
                     *command.accelerators[i]);
  }
}

bool ReadCommand(ValidationContext* context,
                 size_t pointer_offset,
                 CommandPtr* out) {
  const size_t at = ClaimPointedStruct(context, pointer_offset, kCommandSize);
  if (at == 0) {
    return false;
  }
  auto command = std::make_unique<Command>();
  if (!mojo::internal::ReadString(context, at + kCommandName, &command->name)) {
    return false;
  }
  command->id = static_cast<int32_t>(context->ReadUint32(at + kCommandId));
  command->modified = context->ReadByte(at + kCommandFlags) & 1;
  size_t array = 0;
  uint32_t count = 0;
  // The tests depend on their order: the array can be claimed only once its offset is known and
  // not 0, and `count` means nothing before the claim.
  if (!context->ReadPointer(at + kCommandAccelerators, &array) || array == 0 ||
      !context->ClaimArray(array, kPointerSize, &count)) {
    return false;
  }
  // The count comes from the message, so it sizes the vector only after ClaimArray has accepted
  // the array.
  command->accelerators.resize(count);
  for (uint32_t i = 0; i < count; ++i) {
    // One bad element refuses the whole command; those already read are freed with `command`.
    if (!ReadAccelerator(context, array + kArrayHeaderSize + kPointerSize * i,
                         &command->accelerators[i])) {
      return false;
    }
  }
  *out = std::move(command);
  return true;
}

// A map has no form of its own on the wire: it becomes two arrays of equal length in which key i
// belongs to value i. Changes to 33000 and 33002 give the keys 33000, 33002 and, in the same
// order, pointers to their two commands.
void WriteEvent(MessageBuilder* builder,
                size_t pointer_offset,
                const CommandsEvent& event) {
  const size_t at = builder->AllocateStruct(kCommandsEventSize);
  builder->SetPointer(pointer_offset, at);
  const size_t map = builder->AllocateStruct(kMapSize);
  builder->SetPointer(at + kEventChanged, map);
  const auto count = static_cast<uint32_t>(event.changed.size());
  const size_t keys = builder->AllocateArray(sizeof(int32_t), count);
  builder->SetPointer(map + kFirstField, keys);
  size_t i = 0;
  // This loop and the one over the values walk the same unchanged map, which is what keeps the two
  // arrays in step.
  for (const auto& [id, command] : event.changed) {
    builder->WriteUint32(keys + kArrayHeaderSize + sizeof(int32_t) * i,
                         static_cast<uint32_t>(id));
    ++i;
  }
  const size_t values = builder->AllocateArray(kPointerSize, count);
  builder->SetPointer(map + kSecondField, values);
  i = 0;
  for (const auto& [id, command] : event.changed) {
    // ReadCommand refuses a null command, so one is stopped here on the sending side.
    CHECK(command);
    WriteCommand(builder, values + kArrayHeaderSize + kPointerSize * i,
                 *command);
    ++i;
  }
  mojo::internal::WriteStringArray(builder, at + kEventRemoved, event.removed);
}

bool ReadEvent(ValidationContext* context,
               size_t pointer_offset,
               CommandsEventPtr* out) {
  const size_t at =
      ClaimPointedStruct(context, pointer_offset, kCommandsEventSize);
  if (at == 0) {
    return false;
  }
  const size_t map = ClaimPointedStruct(context, at + kEventChanged, kMapSize);
  size_t keys = 0;
  size_t values = 0;
  uint32_t key_count = 0;
  uint32_t value_count = 0;
  // One index walks both arrays below, so both must be claimed and their counts must agree before
  // an element is read.
  if (map == 0 || !context->ReadPointer(map + kFirstField, &keys) ||
      keys == 0 || !context->ClaimArray(keys, sizeof(int32_t), &key_count) ||
      !context->ReadPointer(map + kSecondField, &values) || values == 0 ||
      !context->ClaimArray(values, kPointerSize, &value_count) ||
      key_count != value_count) {
    return false;
  }
  auto event = std::make_unique<CommandsEvent>();
  for (uint32_t i = 0; i < key_count; ++i) {
    const auto id = static_cast<int32_t>(
        context->ReadUint32(keys + kArrayHeaderSize + sizeof(int32_t) * i));
    CommandPtr command;
    // The command is read before the key is inserted, so the map never holds an entry without its
    // command. try_emplace answers false for a key already there.
    if (!ReadCommand(context, values + kArrayHeaderSize + kPointerSize * i,
                     &command) ||
        !event->changed.try_emplace(id, std::move(command)).second) {
      // A key twice is no map.
      return false;
    }
  }
  if (!mojo::internal::ReadStringArray(context, at + kEventRemoved,
                                       &event->removed)) {
    return false;
  }
  *out = std::move(event);
  return true;
}

// Shared by the two calls whose parameters have the same shape; only the ordinal in `name` tells
// them apart on the wire.
void SendIdAndText(mojo::MessageReceiver* sender,
                   uint32_t name,
                   int32_t command_id,
                   const std::string& text) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kIdAndTextParamsSize);
  // The id fills the first four bytes of its 8-byte slot, and the text pointer follows at 16.
  builder.WriteUint32(params + kFirstField, static_cast<uint32_t>(command_id));
  mojo::internal::WriteString(&builder, params + kSecondField, text);
  mojo::internal::SendMessage(sender, name, std::move(builder));
}

// Runs `method` with the id and text of an assign or unassign message.
bool CallWithIdAndText(ValidationContext* context,
                       CommandsService* impl,
                       void (CommandsService::*method)(int32_t,
                                                       const std::string&)) {
  std::string text;
  // Once claimed, the parameter struct starts at offset 0, so the field offsets are used without a
  // base. The text is read before the call so that a refused one leaves the implementation
  // untouched.
  if (!ClaimParameters(context, kIdAndTextParamsSize) ||
      !mojo::internal::ReadString(context, kSecondField, &text)) {
    return false;
  }
  (impl->*method)(static_cast<int32_t>(context->ReadUint32(kFirstField)), text);
  return true;
}

}  // namespace

Command::Command() = default;
Command::~Command() = default;

// A deep copy: each accelerator is cloned, as unique_ptr cannot be shared. The list must hold no
// null, since every element is dereferenced.
std::unique_ptr<Command> Command::Clone() const {
  auto copy = std::make_unique<Command>();
  copy->name = name;
  copy->id = id;
  copy->modified = modified;
  for (const AcceleratorPtr& accelerator : accelerators) {
    copy->accelerators.push_back(accelerator->Clone());
  }
  return copy;
}

// Compares the accelerators themselves and not their pointers, so a clone equals its source.
// Position counts: the same two accelerators in swapped order make the commands unequal.
bool Command::operator==(const Command& other) const {
  if (name != other.name || id != other.id || modified != other.modified ||
      accelerators.size() != other.accelerators.size()) {
    return false;
  }
  // The sizes are known to be equal here, so one index is valid for both lists.
  for (size_t i = 0; i < accelerators.size(); ++i) {
    if (!(*accelerators[i] == *other.accelerators[i])) {
      return false;
    }
  }
  return true;
}

CommandsEvent::CommandsEvent() = default;
CommandsEvent::~CommandsEvent() = default;

std::unique_ptr<CommandsEvent> CommandsEvent::Clone() const {
  auto copy = std::make_unique<CommandsEvent>();
  for (const auto& [id, command] : changed) {
    // The keys come from a map and are therefore distinct, so no insertion is turned down. A null
    // command is not allowed.
    copy->changed.try_emplace(id, command->Clone());
  }
  copy->removed = removed;
  return copy;
}

void CommandsService::Proxy_::AssignAccelerator(int32_t command_id,
                                                const std::string& code_text) {
  SendIdAndText(sender_, kAssignAccelerator, command_id, code_text);
}

void CommandsService::Proxy_::UnassignAccelerator(
    int32_t command_id,
    const std::string& code_text) {
  SendIdAndText(sender_, kUnassignAccelerator, command_id, code_text);
}

void CommandsService::Proxy_::ResetCommand(int32_t command_id) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kOneFieldParamsSize);
  builder.WriteUint32(params + kFirstField, static_cast<uint32_t>(command_id));
  mojo::internal::SendMessage(sender_, kResetCommand, std::move(builder));
}

void CommandsService::Proxy_::ResetAllCommands() {
  MessageBuilder builder;
  // Even a call without arguments sends its header, because the stub claims a parameter struct of
  // 8 bytes.
  builder.AllocateStruct(kEmptyParamsSize);
  mojo::internal::SendMessage(sender_, kResetAllCommands, std::move(builder));
}

void CommandsService::Proxy_::AddListener(
    mojo::PendingRemote<CommandsListener> listener) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kOneFieldParamsSize);
  // The pipe end moves out of `listener` into the message, so the receiving side ends up owning
  // it.
  builder.AddHandle(params + kFirstField, listener.PassEndpoint());
  mojo::internal::SendMessage(sender_, kAddListener, std::move(builder));
}

// The callback travels inside the reply reader and waits there. It runs at most once, and not at
// all when no well-formed reply arrives, so callers must not count on it being run.
void CommandsService::Proxy_::GetKeyName(const std::string& code,
                                         GetKeyNameCallback callback) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kOneFieldParamsSize);
  mojo::internal::WriteString(&builder, params + kFirstField, code);
  Message message(kGetKeyName, builder.Take());
  (void)sender_->AcceptWithResponder(
      &message,
      std::make_unique<ReplyReader>(base::BindOnce(
          [](GetKeyNameCallback callback, Message* reply) {
            // A reply is checked just like a request: a wrong struct or a refused string returns
            // false before the callback is touched.
            ValidationContext context(reply);
            std::string key_name;
            if (!ClaimParameters(&context, kOneFieldParamsSize) ||
                !mojo::internal::ReadString(&context, kFirstField, &key_name)) {
              return false;
            }
            std::move(callback).Run(key_name);
            return true;
          },
          std::move(callback))));
}

// static
bool CommandsService::Stub_::Accept(CommandsService* impl, Message* message) {
  ValidationContext context(message);
  // Each case claims exactly the struct size of its method before reading a field, so ResetCommand
  // takes 16 bytes and ResetAllCommands 8.
  switch (message->name()) {
    case kAssignAccelerator:
      return CallWithIdAndText(&context, impl,
                               &CommandsService::AssignAccelerator);
    case kUnassignAccelerator:
      return CallWithIdAndText(&context, impl,
                               &CommandsService::UnassignAccelerator);
    case kResetCommand:
      if (!ClaimParameters(&context, kOneFieldParamsSize)) {
        return false;
      }
      impl->ResetCommand(static_cast<int32_t>(context.ReadUint32(kFirstField)));
      return true;
    case kResetAllCommands:
      if (!ClaimParameters(&context, kEmptyParamsSize)) {
        return false;
      }
      impl->ResetAllCommands();
      return true;
    case kAddListener: {
      PipeEndpoint endpoint;
      if (!ClaimParameters(&context, kOneFieldParamsSize) ||
          !mojo::internal::ReadRequiredHandle(&context, kFirstField,
                                              &endpoint)) {
        return false;
      }
      // The message carries an untyped pipe end; wrapping it here is what makes it a
      // CommandsListener for the implementation.
      impl->AddListener(
          mojo::PendingRemote<CommandsListener>(std::move(endpoint)));
      return true;
    }
    default:
      // GetKeyName expects a reply; any other ordinal is no method.
      return false;
  }
}

// static
bool CommandsService::Stub_::AcceptWithResponder(
    CommandsService* impl,
    Message* message,
    std::unique_ptr<MessageReceiver> responder) {
  ValidationContext context(message);
  std::string code;
  // The ordinal is tested first, so the parameters of any other method are not interpreted as a
  // string.
  if (message->name() != kGetKeyName ||
      !ClaimParameters(&context, kOneFieldParamsSize) ||
      !mojo::internal::ReadString(&context, kFirstField, &code)) {
    return false;
  }
  // The callback owns the responder, so the implementation may answer after this function has
  // returned. The reply reuses the request's ordinal and struct size.
  impl->GetKeyName(code, base::BindOnce(
                             [](std::unique_ptr<MessageReceiver> responder,
                                const std::string& key_name) {
                               MessageBuilder builder;
                               const size_t params =
                                   builder.AllocateStruct(kOneFieldParamsSize);
                               mojo::internal::WriteString(
                                   &builder, params + kFirstField, key_name);
                               Message reply(kGetKeyName, builder.Take());
                               (void)responder->Accept(&reply);
                             },
                             std::move(responder)));
  // True says that the request was well formed and passed on, not that an answer has been sent.
  return true;
}

// Takes ownership of the event but only reads it; the event is freed on return, after its contents
// have been copied into the message.
void CommandsListener::Proxy_::OnCommandsChanged(CommandsEventPtr event) {
  CHECK(event);
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kOneFieldParamsSize);
  WriteEvent(&builder, params + kFirstField, *event);
  mojo::internal::SendMessage(sender_, kOnCommandsChanged, std::move(builder));
}

// static
bool CommandsListener::Stub_::Accept(CommandsListener* impl, Message* message) {
  ValidationContext context(message);
  CommandsEventPtr event;
  // The event is read completely before the call, so a listener sees a whole event or none.
  if (message->name() != kOnCommandsChanged ||
      !ClaimParameters(&context, kOneFieldParamsSize) ||
      !ReadEvent(&context, kFirstField, &event)) {
    return false;
  }
  // The listener becomes the owner and may keep the event.
  impl->OnCommandsChanged(std::move(event));
  return true;
}

}  // namespace commands::mojom
