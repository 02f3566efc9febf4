// The chain's device information: the self-delete flag in records and in
// this device's uploaded entry, the sorted full list, deletion with its
// commit checks, and the one-time reset of the device list's progress token.

#include "components/sync/service/pelva_device_info_changes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "components/pelva_sync/pref_names.h"
#include "components/prefs/testing_pref_service.h"
#include "components/sync/model/client_tag_based_data_type_processor.h"
#include "components/sync/model/metadata_batch.h"
#include "components/sync/protocol/sync.pb.h"
#include "components/sync_device_info/device_info_sync_service_impl.h"

namespace syncer {
namespace {

TEST(PelvaDeviceInfoTest, SelfDeleteFlagOfRecords) {
  const struct {
    const char* name;
    // Two levels of optional: the outer one says whether the pelva_fields message exists at all,
    // the inner one whether its flag was set. Only the last row, with both present and the value
    // true, may yield true.
    std::optional<std::optional<bool>> pelva_fields;
    bool expected;
  } kCases[] = {
      {"no pelva fields", std::nullopt, false},
      {"fields without the flag", std::optional<bool>(), false},
      {"flag false", std::optional<bool>(false), false},
      {"flag true", std::optional<bool>(true), true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    sync_pb::DeviceInfoSpecifics specifics;
    specifics.set_cache_guid("guid");
    if (c.pelva_fields) {
      // Calling the mutable accessor is enough to make the message present, which is how the
      // "fields without the flag" row differs from the first one.
      specifics.mutable_pelva_fields();
      if (*c.pelva_fields) {
        specifics.mutable_pelva_fields()->set_is_self_delete_supported(
            **c.pelva_fields);
      }
    }
    EXPECT_EQ(DeviceInfo::FromSpecifics(specifics).is_self_delete_supported(),
              c.expected);
  }
}

// The mapping from numbers to names is not one to one: form factors 3 and 6 both give "tablet", 0
// and 7 both give "unknown", and OS types 4 and 7 both give "chrome_os".
TEST(PelvaDeviceInfoTest, DictionaryOfARecord) {
  const struct {
    int os_type;
    int form_factor;
    const char* expected_os;
    const char* expected_type;
  } kCases[] = {
      {0, 0, "unknown", "unknown"},   {1, 1, "win", "desktop_or_laptop"},
      {2, 2, "mac", "phone"},         {3, 3, "linux", "tablet"},
      {4, 6, "chrome_os", "tablet"},  {5, 7, "android", "unknown"},
      {6, 1, "ios", "desktop_or_laptop"}, {7, 1, "chrome_os", "desktop_or_laptop"},
      {8, 1, "fuchisa", "desktop_or_laptop"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.os_type);
    sync_pb::DeviceInfoSpecifics specifics;
    specifics.set_cache_guid("guid");
    specifics.set_client_name("Desk");
    specifics.set_os_type(c.os_type);
    specifics.set_device_form_factor(c.form_factor);
    specifics.set_chrome_version("1.2.3");
    // The dictionary holds this value divided by 1000 and cut, not rounded: 12345678 becomes
    // 12345, where rounding would give 12346.
    specifics.set_last_updated_timestamp(12345678);
    specifics.set_send_tab_to_self_receiving_enabled(true);
    const base::Value::Dict value =
        DeviceInfo::FromSpecifics(specifics).ToValue();
    EXPECT_EQ(*value.FindString("os"), c.expected_os);
    EXPECT_EQ(*value.FindString("type"), c.expected_type);
    EXPECT_EQ(*value.FindString("name"), "Desk");
    // The record's cache GUID is "guid", yet the dictionary's id is empty; the GUID does not leak
    // into that key.
    EXPECT_EQ(*value.FindString("id"), "");
    EXPECT_EQ(*value.FindString("chromeVersion"), "1.2.3");
    EXPECT_EQ(value.FindInt("lastUpdatedTimestamp"), 12345);
    EXPECT_EQ(value.FindBool("sendTabToSelfReceivingEnabled"), true);
    EXPECT_EQ(value.FindBool("hasSharingInfo"), false);
  }
}

// Takes what a data type's worker would be asked to commit.
class RecordingCommitQueue : public CommitQueue {
 public:
  // The list is borrowed, not owned, so it has to outlive the queue. In the fixture it is a
  // member, which lets tests read the requests after the queue has been handed to the processor.
  explicit RecordingCommitQueue(CommitRequestDataList* out) : out_(out) {}
  void EnqueueForCommit(CommitRequestDataList changes) override {
    for (auto& change : changes) {
      out_->push_back(std::move(change));
    }
  }

 private:
  CommitRequestDataList* const out_;
};

// Runs the real service and bridge against a mock clock, with the test playing the server:
// StartSync() connects a recording worker, ReceiveDevices() feeds in remote entries, and sent_
// collects what would be uploaded.
class PelvaDeviceInfoBridgeTest : public testing::Test {
 protected:
  PelvaDeviceInfoBridgeTest() {
    // Hooks and pref come before the service, because its store is read in the RunUntilIdle()
    // below and the metadata hook then looks up this pref.
    InstallPelvaDeviceInfoHooks();
    prefs_.registry()->RegisterTimePref(
        pelva_sync::prefs::kResetDevicesProgressTokenTime, base::Time());
    service_ = std::make_unique<DeviceInfoSyncServiceImpl>(
        LocalDeviceFacts{"This Mac", 2, 1, "1.0"}, &prefs_);
    task_environment_.RunUntilIdle();  // The store is read.
  }

  ~PelvaDeviceInfoBridgeTest() override {
    // The hooks are static and would otherwise stay set for later tests in the same process.
    DeviceInfoSyncBridge::SetLocalSpecificsHook(nullptr);
    DeviceInfoSyncBridge::SetReadAllMetadataHook(nullptr);
  }

  ClientTagBasedDataTypeProcessor* processor() {
    // The cast is unchecked; it holds as long as the bridge is built with a
    // ClientTagBasedDataTypeProcessor.
    return static_cast<ClientTagBasedDataTypeProcessor*>(
        service_->bridge()->change_processor());
  }

  // Starts sync for the type as the engine would; the worker is a recorder.
  void StartSync() {
    DataTypeActivationRequest request;
    // This name becomes the GUID of the device's own entry, which is why the tests below expect
    // "local" in the list.
    request.cache_guid = "local";
    std::unique_ptr<DataTypeActivationResponse> activation;
    // The callback writes through a pointer to a local variable, so it has to run before this
    // function returns. The assertion below confirms that it did.
    service_->GetControllerDelegate()->OnSyncStarting(
        request, base::BindOnce(
                     [](std::unique_ptr<DataTypeActivationResponse>* out,
                        std::unique_ptr<DataTypeActivationResponse> in) {
                       *out = std::move(in);
                     },
                     &activation));
    ASSERT_TRUE(activation);
    processor()->ConnectSync(std::make_unique<RecordingCommitQueue>(&sent_));
  }

  void ReceiveDevices(const std::vector<std::string>& guids) {
    UpdateResponseDataList updates;
    for (const std::string& guid : guids) {
      sync_pb::SyncEntity entity;
      // The processor finds an entity by this hash, so it must be built from the same GUID as the
      // record. The deletion test computes it the same way to recognise its request.
      entity.set_client_tag_hash(
          ClientTagBasedDataTypeProcessor::ClientTagHash(DEVICE_INFO, guid));
      entity.set_id_string("id:" + guid);
      entity.set_version(1);
      entity.mutable_specifics()->mutable_device_info()->set_cache_guid(guid);
      // Every device but "b" can delete itself, which gives the list test one entry with the flag
      // off.
      entity.mutable_specifics()
          ->mutable_device_info()
          ->mutable_pelva_fields()
          ->set_is_self_delete_supported(guid != "b");
      updates.push_back(entity);
    }
    processor()->OnUpdateReceived(sync_pb::DataTypeState(),
                                  std::move(updates));
  }

  // Keeps the tracker's order, so comparing with a literal vector checks the sorting as well as
  // the contents.
  std::vector<std::string> ListedGuids() {
    std::vector<std::string> guids;
    for (const auto& device :
         service_->GetDeviceInfoTracker()->GetAllPelvaDeviceInfo()) {
      guids.push_back(device->guid());
    }
    return guids;
  }

  // Members are destroyed in reverse order: the task environment, declared first, outlives the
  // service and its tasks, and prefs_ outlives the service that holds a pointer to it.
  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  TestingPrefServiceSimple prefs_;
  std::unique_ptr<DeviceInfoSyncServiceImpl> service_;
  CommitRequestDataList sent_;
};

// No remote device is received here, so the single request is this device's own entry, uploaded as
// soon as sync starts.
TEST_F(PelvaDeviceInfoBridgeTest, LocalEntryCarriesTheSelfDeleteFlag) {
  StartSync();
  ASSERT_EQ(sent_.size(), 1u);
  // The expected tail starts with the tag 1000 * 8 + 2 = 8002. As a varint that is 0xC2 (low seven
  // bits 0x42 plus the continuation bit) and then 0x3E (8002 >> 7 = 62).
  const std::string bytes =
      sent_[0].entity.specifics().device_info().SerializeAsString();
  // Field 1000, length 2, field 1 varint true: the highest field, so last.
  EXPECT_TRUE(bytes.ends_with(std::string("\xC2\x3E\x02\x08\x01", 5)));
}

// Before StartSync() not even the local device is listed.
TEST_F(PelvaDeviceInfoBridgeTest, EmptyBridgeListsNothing) {
  EXPECT_TRUE(ListedGuids().empty());
}

TEST_F(PelvaDeviceInfoBridgeTest, FullListIsSortedByGuidWithTheFlag) {
  StartSync();
  // Sent out of order on purpose; sorted, index 1 is "b", the one without the flag, and index 3 is
  // "local".
  ReceiveDevices({"c", "a", "b"});
  EXPECT_EQ(ListedGuids(),
            (std::vector<std::string>{"a", "b", "c", "local"}));
  const auto devices =
      service_->GetDeviceInfoTracker()->GetAllPelvaDeviceInfo();
  EXPECT_TRUE(devices[0]->is_self_delete_supported());
  EXPECT_FALSE(devices[1]->is_self_delete_supported());
  EXPECT_TRUE(devices[3]->is_self_delete_supported()) << "this device";
}

// The callback fires at a check on a whole second, not at the moment of the commit: a commit at
// 2.5 s is noticed at 3 s. Without a commit the waiting ends after 5 s, and the callback still
// runs.
TEST_F(PelvaDeviceInfoBridgeTest, DeletionWaitsForItsCommit) {
  const struct {
    const char* name;
    // When the server takes the deletion; never when unset.
    std::optional<base::TimeDelta> committed_after;
    base::TimeDelta expected_callback;
  } kCases[] = {
      {"committed before the first check", base::Milliseconds(500),
       base::Seconds(1)},
      {"committed between the second and third check",
       base::Milliseconds(2500), base::Seconds(3)},
      {"offline", std::nullopt, base::Seconds(5)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The rows share one fixture, so requests recorded for the previous row are dropped first.
    sent_.clear();
    StartSync();
    ReceiveDevices({"other"});
    const base::TimeTicks start = base::TimeTicks::Now();
    std::optional<base::TimeTicks> answered;
    service_->GetDeviceInfoTracker()->DeleteDeviceInfo(
        "other", base::BindOnce(
                     [](std::optional<base::TimeTicks>* answered) {
                       *answered = base::TimeTicks::Now();
                     },
                     &answered));
    // The device leaves the list at once, before the server has taken the deletion.
    EXPECT_EQ(ListedGuids(), (std::vector<std::string>{"local"}));
    ASSERT_EQ(sent_.back().entity.client_tag_hash(),
              ClientTagBasedDataTypeProcessor::ClientTagHash(DEVICE_INFO,
                                                             "other"));
    EXPECT_TRUE(sent_.back().entity.deleted());
    if (c.committed_after) {
      task_environment_.FastForwardBy(*c.committed_after);
      // The response repeats the request's hash and sequence number, so the processor can match it
      // to the pending deletion. Version 2 follows the version 1 that ReceiveDevices() gave the
      // entity.
      processor()->OnCommitCompleted(
          sync_pb::DataTypeState(),
          {{sent_.back().entity.client_tag_hash(), "id:other", 2,
            sent_.back().sequence_number}},
          {});
    }
    // Runs the remaining checks by moving the mock clock, so even the 5 s row takes no real time.
    task_environment_.FastForwardUntilNoTasksRemain();
    ASSERT_TRUE(answered);
    EXPECT_EQ(*answered - start, c.expected_callback);
  }
}

TEST_F(PelvaDeviceInfoBridgeTest, DevicesProgressTokenResetsOncePerProfile) {
  const struct {
    const char* name;
    bool already_reset;
    bool expected_reset;
  } kCases[] = {
      {"first load", false, true},
      {"already reset", true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TestingPrefServiceSimple prefs;
    prefs.registry()->RegisterTimePref(
        pelva_sync::prefs::kResetDevicesProgressTokenTime, base::Time());
    // A day back, so that an untouched pref can be told from one rewritten with the current time.
    const base::Time earlier = base::Time::Now() - base::Days(1);
    if (c.already_reset) {
      prefs.SetTime(pelva_sync::prefs::kResetDevicesProgressTokenTime, earlier);
    }
    MetadataBatch batch;
    batch.data_type_state.mutable_progress_marker()->set_token("token");
    // Called directly with its own prefs and batch; the fixture's service has already used up the
    // reset for prefs_.
    ResetDevicesProgressTokenOnce(&prefs, &batch);
    EXPECT_EQ(batch.data_type_state.progress_marker().token().empty(),
              c.expected_reset);
    EXPECT_TRUE(batch.data_type_state.has_progress_marker());
    // Comparing with Now() exactly works because the mock clock stands still between the call and
    // this line.
    EXPECT_EQ(prefs.GetTime(pelva_sync::prefs::kResetDevicesProgressTokenTime),
              c.expected_reset ? base::Time::Now() : earlier);
  }
}

}  // namespace
}  // namespace syncer
