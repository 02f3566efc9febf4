// The data of the sync-internals page: a dictionary whose "details" list
// holds sections, each a dictionary with "title", "data" (rows of
// "stat_name", "stat_value" and "stat_status") and "is_sensitive". A row's
// status is "uninitialized" until its value is set, then empty.
//
//   base::Value::Dict about = ConstructAboutInformation(
//       /*include_sensitive_data=*/false, service, "stable");
//   AboutSection section("More", /*is_sensitive=*/false);
//   section.AddStat("Ready").Set(base::Value(true));
//   about.FindList("details")->Append(section.ToValue());
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SYNC_SERVICE_SYNC_INTERNALS_UTIL_H_
#define STANDIN_COMPONENTS_SYNC_SERVICE_SYNC_INTERNALS_UTIL_H_

#include <string>
#include <vector>

#include <optional>
#include <utility>

#include "base/values.h"

namespace syncer {

class SyncServiceImpl;

namespace sync_ui_util {

class AboutSection {
 public:
  class Stat {
   public:
    explicit Stat(std::string name) : name_(std::move(name)) {}
    void Set(base::Value value) { value_ = std::move(value); }
    base::Value::Dict ToValue() const;

   private:
    std::string name_;
    std::optional<base::Value> value_;
  };

  AboutSection(std::string title, bool is_sensitive);
  ~AboutSection();

  // The row stays valid until the next row is added.
  Stat& AddStat(const std::string& name);
  base::Value::Dict ToValue() const;

 private:
  std::string title_;
  bool is_sensitive_;
  std::vector<Stat> stats_;
};

// `service` may be null: then the page shows that sync is off.
base::Value::Dict ConstructAboutInformation(
    bool include_sensitive_data,
    SyncServiceImpl* service,
    const std::string& channel);

}  // namespace sync_ui_util
}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_SERVICE_SYNC_INTERNALS_UTIL_H_
