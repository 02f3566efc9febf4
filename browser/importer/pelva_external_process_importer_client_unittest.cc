/*
 * Drives the importer client against a service faked in this process, to pin down which service a
 * type starts, what Start sends, and what a cancel, a lost service, a finished item or a card
 * leads to. Start asks ServiceProcessHost for a service by name, and the fixture's launcher binds
 * the pipe to the fake. The fake and the progress observer write into one list, so their order can
 * be compared; the host keeps its own. Messages to the fake cross a pipe, so the loop must run
 * before a test looks for them.
 */
#include "browser/importer/pelva_external_process_importer_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "browser/importer/pelva_profile_writer.h"
#include "browser/importer/test/recording_progress_observer.h"
#include "chrome/browser/importer/external_process_importer_host.h"
#include "chrome/test/base/testing_profile.h"
#include "components/autofill/core/browser/personal_data_manager.h"
#include "content/public/browser/service_process_host.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/receiver.h"

namespace {

using Calls = std::vector<std::string>;

// A host that records instead of ending itself.
class RecordingHost : public ExternalProcessImporterHost {
 public:
  ~RecordingHost() override = default;
  void Cancel() override { calls.push_back("host cancel"); }
  void NotifyImportEnded() override { calls.push_back("host ended"); }
  base::WeakPtr<ExternalProcessImporterHost> GetWeakPtr() {
    return weak_ptr_factory_.GetWeakPtr();
  }
  Calls calls;
};

// The system's service as the client sees it.
class FakeProfileImport : public pelva::mojom::ProfileImport {
 public:
  explicit FakeProfileImport(Calls* calls) : calls_(calls) {}
  // Keeps neither remote: both observer pipes close when this returns, so the tests call the
  // client's observer methods directly.
  void StartImport(
      const importer::SourceProfile& source_profile,
      uint16_t items,
      const base::flat_map<uint32_t, std::string>& localized_strings,
      mojo::PendingRemote<chrome::mojom::ProfileImportObserver> observer,
      mojo::PendingRemote<pelva::mojom::ProfileImportObserver> pelva_observer)
      override {
    calls_->push_back("service start " + std::to_string(items) + " strings " +
                      std::to_string(localized_strings.size()));
  }
  void StopImport() override { calls_->push_back("service stop"); }
  void AcknowledgeItemEnded(importer::ImportItem item) override {
    calls_->push_back("service ack " + std::to_string(item));
  }

  // Public so that the launcher can bind it and a test can reset it, which closes the pipe as a
  // lost service would.
  mojo::Receiver<pelva::mojom::ProfileImport> receiver{this};

 private:
  Calls* const calls_;
};

class PelvaImporterClientTest : public testing::Test {
 protected:
  void SetUp() override {
    // The list of launches is static and outlives a test, so an earlier test's entries would be
    // counted here.
    content::ServiceProcessHost::launched_for_testing().clear();
    content::ServiceProcessHost::SetLauncher(base::BindRepeating(
        [](FakeProfileImport* service, const std::string& name,
           mojo::internal::PipeEndpoint endpoint) {
          // Returning false refuses the launch; this is how types that run in
          // chrome.mojom.ProfileImport come to fail in these tests.
          if (name != pelva::mojom::ProfileImport::Name_) {
            return false;
          }
          service->receiver.Bind(
              mojo::PendingReceiver<pelva::mojom::ProfileImport>(
                  std::move(endpoint)));
          return true;
        },
        &service_));
    host_->set_observer(&observer_);
  }
  void TearDown() override {
    // The launcher holds a raw pointer to service_, which dies with the fixture.
    content::ServiceProcessHost::SetLauncher({});
  }

  scoped_refptr<PelvaExternalProcessImporterClient> MakeClient(
      importer::ImporterType type) {
    importer::SourceProfile profile;
    profile.importer_name = u"Source";
    profile.importer_type = type;
    auto writer = base::MakeRefCounted<ProfileWriter>(&profile_);
    bridge_ = base::MakeRefCounted<PelvaInProcessImporterBridge>(
        writer.get(), host_->GetWeakPtr());
    return base::MakeRefCounted<PelvaExternalProcessImporterClient>(
        host_->GetWeakPtr(), profile, importer::HISTORY | importer::FAVORITES,
        bridge_.get());
  }

  const std::vector<autofill::CreditCard>& cards() {
    return autofill::PersonalDataManager::GetForProfile(&profile_)
        ->GetCreditCards();
  }

  // Members are destroyed in reverse order: the task environment comes first to outlast the rest,
  // and calls_ precedes the two that hold its address.
  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  Calls calls_;
  FakeProfileImport service_{&calls_};
  RecordingProgressObserver observer_{&calls_};
  std::unique_ptr<RecordingHost> host_ = std::make_unique<RecordingHost>();
  scoped_refptr<PelvaInProcessImporterBridge> bridge_;
};

// The first six rows match the six bits of kPelvaImporterTypes: 0x7C02 has bit 1 and bits 10 to 14
// set. The services of the last three rows are refused by the launcher, yet still show up in the
// list of launches.
TEST_F(PelvaImporterClientTest, ChromiumFamilyTypesUseTheSystemsService) {
  struct Case {
    importer::ImporterType type;
    const char* service;
  } const kCases[] = {
      {importer::TYPE_CHROME, "pelva.mojom.ProfileImport"},
      {importer::TYPE_EDGE_CHROMIUM, "pelva.mojom.ProfileImport"},
      {importer::TYPE_VIVALDI, "pelva.mojom.ProfileImport"},
      {importer::TYPE_OPERA, "pelva.mojom.ProfileImport"},
      {importer::TYPE_YANDEX, "pelva.mojom.ProfileImport"},
      {importer::TYPE_WHALE, "pelva.mojom.ProfileImport"},
      {importer::TYPE_FIREFOX, "chrome.mojom.ProfileImport"},
      {importer::TYPE_SAFARI, "chrome.mojom.ProfileImport"},
      {importer::TYPE_BOOKMARKS_FILE, "chrome.mojom.ProfileImport"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.type);
    content::ServiceProcessHost::launched_for_testing().clear();
    // Still bound from the previous round, and a receiver must be unbound before it is bound
    // again.
    service_.receiver.reset();
    auto client = MakeClient(c.type);
    client->Start();
    base::RunLoop().RunUntilIdle();
    EXPECT_EQ(std::vector<std::string>{c.service},
              content::ServiceProcessHost::launched_for_testing());
    client->Cancel();
  }
}

TEST_F(PelvaImporterClientTest, StartSendsTheItemsAndNoStrings) {
  auto client = MakeClient(importer::TYPE_VIVALDI);
  client->Start();
  base::RunLoop().RunUntilIdle();
  // HISTORY is 1 and FAVORITES is 2, so the mask that MakeClient passes reads 3.
  EXPECT_EQ(Calls{"service start 3 strings 0"}, calls_);
  client->Cancel();
}

TEST_F(PelvaImporterClientTest, PlatformServiceFailingCancelsTheImport) {
  auto client = MakeClient(importer::TYPE_FIREFOX);
  client->Start();
  base::RunLoop().RunUntilIdle();
  // The launcher refused the platform's service, and the client turned that into a cancel of the
  // host.
  EXPECT_EQ(Calls{"host cancel"}, host_->calls);
  client->Cancel();
}

TEST_F(PelvaImporterClientTest, ServiceGoneCancelsTheImport) {
  auto client = MakeClient(importer::TYPE_OPERA);
  client->Start();
  base::RunLoop().RunUntilIdle();
  // Closes the service's end of the pipe; the client learns of it in the next run of the loop.
  service_.receiver.reset();
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(Calls{"host cancel"}, host_->calls);
  client->Cancel();
}

TEST_F(PelvaImporterClientTest, ItemFinishedReachesTheHostThenIsAcknowledged) {
  auto client = MakeClient(importer::TYPE_OPERA);
  client->Start();
  // Called before the loop has run: the observer is told within the call, whereas the start and
  // the acknowledgement wait in the pipe and arrive in the order sent. That is why "item ended 1"
  // stands before the start in the list.
  client->OnImportItemFinished(importer::HISTORY);
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ((Calls{"item ended 1", "service start 3 strings 0",
                   "service ack 1"}),
            calls_);
  client->Cancel();
}

TEST_F(PelvaImporterClientTest, CancelOnceThenEverythingIsIgnored) {
  auto client = MakeClient(importer::TYPE_OPERA);
  client->Start();
  base::RunLoop().RunUntilIdle();
  client->Cancel();
  client->Cancel();
  client->OnImportItemFinished(importer::HISTORY);
  client->OnCreditCardReady(u"n", u"1", u"2030", u"4111", "o");
  base::RunLoop().RunUntilIdle();
  // Two cancels give one stop. The item that finishes afterwards is neither passed on nor
  // acknowledged, and the card is not stored.
  EXPECT_EQ((Calls{"service start 3 strings 0", "service stop"}), calls_);
  EXPECT_TRUE(cards().empty());
  EXPECT_TRUE(host_->calls.empty());
}

TEST_F(PelvaImporterClientTest, CardsAreStoredFieldByField) {
  struct Case {
    const char* name;
    std::u16string holder, month, year, number;
    std::string origin;
    bool from_settings;
  } const kCases[] = {
      {"full", u"A. Holder", u"04", u"2031", u"4111111111111111",
       "Chrome settings", true},
      {"no number", u"A. Holder", u"04", u"2031", u"", "Chrome settings",
       true},
      {"other origin", u"A. Holder", u"04", u"2031", u"4111",
       "https://shop.test/", false},
      {"origin differs in case", u"", u"", u"", u"4111", "chrome settings",
       false},
  };
  // Not started: a card needs no running service to reach the profile's cards.
  auto client = MakeClient(importer::TYPE_OPERA);
  for (const Case& c : kCases) {
    client->OnCreditCardReady(c.holder, c.month, c.year, c.number, c.origin);
  }
  ASSERT_EQ(std::size(kCases), cards().size());
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const Case& c = kCases[i];
    const autofill::CreditCard& card = cards()[i];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.holder, card.GetRawInfo(autofill::CREDIT_CARD_NAME_FULL));
    EXPECT_EQ(c.month, card.GetRawInfo(autofill::CREDIT_CARD_EXP_MONTH));
    EXPECT_EQ(c.year, card.GetRawInfo(autofill::CREDIT_CARD_EXP_4_DIGIT_YEAR));
    EXPECT_EQ(c.number, card.GetRawInfo(autofill::CREDIT_CARD_NUMBER));
    // The origin must match to the letter: "Chrome settings" counts as settings, "chrome settings"
    // does not.
    EXPECT_EQ(c.from_settings, card.from_settings());
    // The text form of a GUID has 32 hex digits and 4 hyphens.
    EXPECT_EQ(36u, card.guid().size());
  }
  EXPECT_NE(cards()[0].guid(), cards()[1].guid());
}

}  // namespace
