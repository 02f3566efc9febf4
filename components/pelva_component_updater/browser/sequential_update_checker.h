// Splits one update run into requests sent one after the other: the
// system's own components (those whose installer answers IsPelvaComponent)
// together first, then every other component alone. The answers are joined
// into one result, so the update client sees a single check; the first
// failing request ends the run.
//
//   update_client::UpdateChecker::Factory factory =
//       &SequentialUpdateChecker::Create;
//
// Threading: the update client's sequence; the completion is posted to it.

#ifndef COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_SEQUENTIAL_UPDATE_CHECKER_H_
#define COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_SEQUENTIAL_UPDATE_CHECKER_H_

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "components/update_client/protocol_parser.h"
#include "components/update_client/update_checker.h"

namespace update_client {
class Configurator;
class UpdateClient;
struct UpdateContext;
}  // namespace update_client

namespace pelva_component_updater {

class SequentialUpdateChecker : public update_client::UpdateChecker {
 public:
  static std::unique_ptr<update_client::UpdateChecker> Create(
      scoped_refptr<update_client::Configurator> config);

  ~SequentialUpdateChecker() override;

  // update_client::UpdateChecker:
  void CheckForUpdates(
      scoped_refptr<update_client::UpdateContext> context,
      const std::map<std::string, std::string>& additional_attributes,
      UpdateCheckCallback update_check_callback) override;

 private:
  explicit SequentialUpdateChecker(
      scoped_refptr<update_client::Configurator> config);

  void CheckNext();
  void UpdateResultAvailable(
      std::optional<update_client::ProtocolParser::Results> results,
      update_client::ErrorCategory error_category,
      int error,
      int retry_after_sec);

  const scoped_refptr<update_client::Configurator> config_;
  scoped_refptr<update_client::UpdateContext> update_context_;
  std::map<std::string, std::string> additional_attributes_;
  UpdateCheckCallback update_check_callback_;
  std::deque<std::string> remaining_ids_;
  std::unique_ptr<update_client::UpdateChecker> update_checker_;
  update_client::ProtocolParser::Results results_;
  base::WeakPtrFactory<SequentialUpdateChecker> weak_factory_{this};
};

// The browser's update client: the platform's, with the sequential checker.
scoped_refptr<update_client::UpdateClient> PelvaUpdateClientFactory(
    scoped_refptr<update_client::Configurator> config);

}  // namespace pelva_component_updater

#endif  // COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_SEQUENTIAL_UPDATE_CHECKER_H_
