// The settings page's side of the commands interface: names of commands,
// key names, and what the interface refuses.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/strings/string_number_conversions.h"
#include "base/test/task_environment.h"
#include "browser/ui/commands/accelerator_prefs.h"
#include "browser/ui/commands/accelerator_service.h"
#include "browser/ui/commands/command_name_ids.h"
#include "browser/ui/commands/command_table.h"
#include "browser/ui/commands/commands.mojom.h"
#include "components/prefs/testing_pref_service.h"
#include "mojo/public/cpp/bindings/lib/serialization.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/system/functions.h"
#include "ui/base/accelerators/accelerator.h"
#include "ui/base/resource/data_pack.h"
#include "ui/base/resource/resource_bundle.h"
#include "ui/base/resource/resource_scale_factor.h"

namespace commands {
namespace {

// Gives each test a fresh shared resource bundle, whose strings come from a pack the test writes
// into a temporary directory.
class CommandNameTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
  }
  void TearDown() override { ui::ResourceBundle::CleanupSharedInstance(); }

  // The file name is the same on each call, so a test adding strings twice rebuilds the bundle in
  // between. A failed write ends only this helper, not the test that called it.
  void AddStrings(const std::map<uint16_t, std::string>& strings) {
    const base::FilePath pak = temp_dir_.GetPath().Append("names.pak");
    ASSERT_TRUE(ui::DataPack::WritePack(pak, strings));
    ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
        pak, ui::kScaleFactorNone);
  }

  base::ScopedTempDir temp_dir_;
};

struct LabelCase {
  const char* label;
  const char* name;
};

// In "Save && &Close" the three ampersands go but the spaces on both sides stay, which leaves two
// spaces in a row.
constexpr LabelCase kLabelCases[] = {
    {"&Print...", "Print..."},
    {"Print(&P)", "Print"},
    {"Print", "Print"},
    // Every ampersand goes, or every copy of the parenthesised mnemonic.
    {"Save && &Close", "Save  Close"},
    {"(&P)Print(&P)", "Print"},
    // An ampersand before a space marks nothing.
    {"A & B", "A & B"},
    {"", ""},
};

TEST_F(CommandNameTest, NamesLoseTheirMenuMnemonic) {
  for (const LabelCase& c : kLabelCases) {
    AddStrings(
        {{static_cast<uint16_t>(IDS_PELVA_COMMAND_NAME_PRINT), c.label}});
    EXPECT_EQ(GetCommandName(35003), c.name) << "label \"" << c.label << "\"";
    // All labels use one string id, so the bundle is rebuilt to keep an earlier label from
    // answering for the next. The new one also serves TearDown.
    ui::ResourceBundle::CleanupSharedInstance();
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
  }
}

TEST(CommandTableTest, HoldsTheCommandsInAscendingOrder) {
  const base::span<const int> ids = GetCommandIds();
  ASSERT_EQ(ids.size(), kCommandCount);
  EXPECT_EQ(ids.front(), 33000);
  EXPECT_EQ(ids.back(), 56320);
  for (size_t i = 1; i < ids.size(); ++i) {
    // Strictly less, so an id listed twice fails as well.
    EXPECT_LT(ids[i - 1], ids[i]);
  }
  EXPECT_TRUE(IsCommandInTable(56041));
  EXPECT_TRUE(IsCommandInTable(56007));
  // The ids have gaps: 56000 lies between the first and last id and is still no member, so a range
  // test could not replace the lookup.
  EXPECT_FALSE(IsCommandInTable(56000));
  EXPECT_FALSE(IsCommandInTable(33004));
  EXPECT_FALSE(IsCommandInTable(-1));
}

// The service behind a real pipe, as the settings page reaches it.
class CommandsInterfaceTest : public testing::Test {
 protected:
  // Preferences are registered before the service is built on them. One default exists, Command+R
  // on 33002, and no accelerator belongs to the system menu.
  CommandsInterfaceTest() {
    RegisterAcceleratorPrefs(prefs_.registry());
    CommandAccelerators defaults;
    defaults[33002] = {ui::Accelerator(static_cast<ui::KeyboardCode>('R'),
                                       ui::EF_COMMAND_DOWN)};
    service_ = std::make_unique<AcceleratorService>(
        &prefs_, std::move(defaults), SystemManagedAccelerators());
    // Collects reported errors instead of letting them pass unseen, so tests can count them.
    mojo::SetDefaultProcessErrorHandler(base::BindRepeating(
        [](std::vector<std::string>* errors, const std::string& error) {
          errors->push_back(error);
        },
        &bad_messages_));
  }
  ~CommandsInterfaceTest() override {
    // The handler points at `bad_messages_`, so it is removed before that member goes. Tasks still
    // queued then run while the service and preferences exist.
    mojo::SetDefaultProcessErrorHandler({});
    service_->Shutdown();
    task_environment_.RunUntilIdle();
  }

  // This is the live dictionary; a test that compares before and after has to clone it first.
  const base::Value::Dict& Stored() const {
    return prefs_.GetDict(kAcceleratorsPref);
  }

  // Members are destroyed in reverse order: the service goes before the preferences it uses, and
  // the task environment last.
  base::test::TaskEnvironment task_environment_;
  TestingPrefServiceSimple prefs_;
  std::unique_ptr<AcceleratorService> service_;
  std::vector<std::string> bad_messages_;
};

TEST_F(CommandsInterfaceTest, GetKeyNameAnswersTheDisplayName) {
  mojo::Remote<mojom::CommandsService> remote;
  service_->BindInterface(remote.BindNewPipeAndPassReceiver());
  const std::pair<const char*, const char*> cases[] = {
      {"KeyA", "a"},
      {"Numpad0", "Num0"},
      {"NoSuchCode", "Unknown Key: 0"},
      {"", "Unknown Key: 0"},
  };
  for (const auto& [code, expected] : cases) {
    // The placeholder tells a missing reply from an empty one.
    std::string answer = "<no reply>";
    remote->GetKeyName(
        code, base::BindOnce([](std::string* out,
                                const std::string& name) { *out = name; },
                             &answer));
    // Request and reply both cross the pipe as tasks, so the answer is there only after the loop
    // has run dry.
    task_environment_.RunUntilIdle();
    EXPECT_EQ(answer, expected) << "code \"" << code << "\"";
  }
  // An unknown code is an ordinary question with an ordinary answer, so the pipe stays open.
  EXPECT_TRUE(remote.is_connected());
}

TEST_F(CommandsInterfaceTest, AnIdOutsideTheTableIsRefusedAndNothingStored) {
  mojo::Remote<mojom::CommandsService> remote;
  service_->BindInterface(remote.BindNewPipeAndPassReceiver());
  const base::Value::Dict before = Stored().Clone();

  for (int id : {56000, 33004, -1, 57001}) {
    remote->AssignAccelerator(id, "Command+KeyQ");
    remote->UnassignAccelerator(id, "Command+KeyR");
    remote->ResetCommand(id);
  }
  task_environment_.RunUntilIdle();

  // Four ids times three calls, one report each. The pipe survives them, as the next call uses the
  // same remote.
  EXPECT_EQ(bad_messages_.size(), 12u);
  EXPECT_EQ(Stored(), before);
  EXPECT_FALSE(service_->accelerators().contains(56000));
  EXPECT_FALSE(service_->accelerators().contains(-1));
  // A table id still goes through.
  remote->AssignAccelerator(33003, "Command+KeyQ");
  task_environment_.RunUntilIdle();
  // Stored commands are keyed by their id in decimal text.
  ASSERT_NE(Stored().FindList("33003"), nullptr);
  EXPECT_EQ(bad_messages_.size(), 12u);
}

// Raw messages: ordinals and blocks that are no method of the interface.
TEST_F(CommandsInterfaceTest, UnknownMethodsAndMalformedCallsCloseThePipe) {
  struct RawCase {
    const char* what;
    uint32_t ordinal;
    bool with_reply;
    uint32_t params_size;
  };
  // The 24-byte AssignAccelerator has room for a text but leaves its pointer unset; the 16-byte
  // one ends where that pointer should start.
  const RawCase cases[] = {
      {"an ordinal past the six methods", 6, false, 24},
      {"a huge ordinal", 0xFFFFFFFF, false, 24},
      {"GetKeyName without a reply", mojom::CommandsService::kGetKeyName, false,
       16},
      {"AssignAccelerator with a reply",
       mojom::CommandsService::kAssignAccelerator, true, 24},
      {"AssignAccelerator without its text",
       mojom::CommandsService::kAssignAccelerator, false, 24},
      {"AssignAccelerator with a short block",
       mojom::CommandsService::kAssignAccelerator, false, 16},
      {"AddListener without a handle", mojom::CommandsService::kAddListener,
       false, 16},
  };
  const base::Value::Dict before = Stored().Clone();
  for (const RawCase& c : cases) {
    // Every case ends with a closed pipe, so each needs a pair of its own.
    auto [page, browser] = mojo::internal::PipeEndpoint::CreatePair();
    service_->BindInterface(
        mojo::PendingReceiver<mojom::CommandsService>(std::move(browser)));
    mojo::internal::MessageBuilder builder;
    const size_t params = builder.AllocateStruct(c.params_size);
    // 33002 is the command with a default, so the id is not what gets a message refused.
    builder.WriteUint32(params + 8, 33002);
    if (c.ordinal == mojom::CommandsService::kAddListener) {
      // An empty endpoint takes the place of the id just written, giving a listener field without
      // a pipe.
      builder.AddHandle(params + 8, mojo::internal::PipeEndpoint());
    }
    mojo::Message message(c.ordinal, builder.Take());
    if (c.with_reply) {
      // The flag is set by hand because no proxy would ask for a reply to this method.
      message.set_expects_response(1);
    }
    page.Send(std::move(message));
    task_environment_.RunUntilIdle();
    EXPECT_TRUE(page.PeerClosed()) << c.what;
  }
  EXPECT_EQ(Stored(), before);
  // These calls are refused before the service's own id check, so nothing is reported, unlike the
  // ids outside the table.
  EXPECT_TRUE(bad_messages_.empty());
}

// Events cross the pipe whole: the page reads what the service wrote.
TEST_F(CommandsInterfaceTest, AListenerReadsEveryRecordOfTheEvent) {
  class Listener : public mojom::CommandsListener {
   public:
    void OnCommandsChanged(mojom::CommandsEventPtr event) override {
      events.push_back(std::move(event));
    }
    std::vector<mojom::CommandsEventPtr> events;
  } listener;
  // Declared after `listener`, so it is destroyed first and cannot call a listener that is gone.
  mojo::Receiver<mojom::CommandsListener> receiver(&listener);
  mojo::Remote<mojom::CommandsService> remote;
  service_->BindInterface(remote.BindNewPipeAndPassReceiver());

  remote->AddListener(receiver.BindNewPipeAndPassRemote());
  remote->AssignAccelerator(33000, "Command+KeyR");
  task_environment_.RunUntilIdle();

  // Adding a listener brings a first event with all commands of the table; the assignment then
  // brings the second.
  ASSERT_EQ(listener.events.size(), 2u);
  EXPECT_EQ(listener.events[0]->changed.size(), kCommandCount);
  const mojom::CommandsEvent& change = *listener.events[1];
  // Command+R belonged to 33002, so giving it to 33000 changes both commands, and one event
  // carries them together.
  ASSERT_EQ(change.changed.size(), 2u);
  const mojom::Command& back = *change.changed.at(33000);
  EXPECT_EQ(back.id, 33000);
  EXPECT_TRUE(back.modified);
  ASSERT_EQ(back.accelerators.size(), 1u);
  EXPECT_EQ(back.accelerators[0]->code_text, "Command+KeyR");
  EXPECT_EQ(back.accelerators[0]->display_text, "Command+r");
  EXPECT_FALSE(back.accelerators[0]->unmodifiable);
  // The command that lost its only accelerator is still sent, with an empty list, which also shows
  // that an empty array crosses the pipe.
  EXPECT_TRUE(change.changed.at(33002)->accelerators.empty());
  EXPECT_TRUE(change.removed.empty());
}

}  // namespace
}  // namespace commands
