/*
 * Builds the dictionary for the sync-internals page from the service's state. Rows are gathered in
 * an AboutSection, which turns itself into a dictionary that is then put in the "details" list.
 * The result has a single "Summary" section with the transport state and the channel, and the
 * caller may append more.
 */
#include "components/sync/service/sync_internals_util.h"

#include "components/sync/service/sync_service_impl.h"

namespace syncer::sync_ui_util {

namespace {

const char* TransportStateText(SyncServiceImpl::TransportState state) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // newly added state. The return after the switch covers values outside the enum.
  switch (state) {
    case SyncServiceImpl::TransportState::DISABLED:
      return "Disabled";
    case SyncServiceImpl::TransportState::PAUSED:
      return "Paused";
    case SyncServiceImpl::TransportState::START_DEFERRED:
      return "Start deferred";
    case SyncServiceImpl::TransportState::INITIALIZING:
      return "Initializing";
    case SyncServiceImpl::TransportState::PENDING_DESIRED_CONFIGURATION:
      return "Pending desired configuration";
    case SyncServiceImpl::TransportState::CONFIGURING:
      return "Configuring data types";
    case SyncServiceImpl::TransportState::ACTIVE:
      return "Active";
  }
  return "Unknown";
}

}  // namespace

base::Value::Dict AboutSection::Stat::ToValue() const {
  base::Value::Dict row;
  row.Set("stat_name", name_);
  // An unset row still gets a "stat_value", an empty string. The value is cloned because
  // base::Value cannot be copied implicitly and the row must keep its own.
  row.Set("stat_value", value_ ? value_->Clone() : base::Value(std::string()));
  row.Set("stat_status", value_ ? "" : "uninitialized");
  return row;
}

AboutSection::AboutSection(std::string title, bool is_sensitive)
    : title_(std::move(title)), is_sensitive_(is_sensitive) {}

AboutSection::~AboutSection() = default;

AboutSection::Stat& AboutSection::AddStat(const std::string& name) {
  // Adding a row can reallocate the vector, which invalidates references returned earlier.
  stats_.emplace_back(name);
  return stats_.back();
}

base::Value::Dict AboutSection::ToValue() const {
  base::Value::List data;
  for (const Stat& stat : stats_) {
    data.Append(stat.ToValue());
  }
  base::Value::Dict section;
  section.Set("title", title_);
  section.Set("data", std::move(data));
  section.Set("is_sensitive", is_sensitive_);
  return section;
}

base::Value::Dict ConstructAboutInformation(bool include_sensitive_data,
                                            SyncServiceImpl* service,
                                            const std::string& channel) {
  AboutSection summary("Summary", /*is_sensitive=*/false);
  // A null service reads "Disabled", the same as a service that has no engine.
  summary.AddStat("Transport State")
      .Set(base::Value(service ? TransportStateText(service->GetTransportState())
                               : "Disabled"));
  summary.AddStat("Channel").Set(base::Value(channel));
  base::Value::List details;
  details.Append(summary.ToValue());
  base::Value::Dict about;
  about.Set("details", std::move(details));
  return about;
}

}  // namespace syncer::sync_ui_util
