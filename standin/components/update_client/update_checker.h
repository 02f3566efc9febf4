// Asks the update server which of a run's components have newer versions.
// A checker serves one check: CheckForUpdates() once, one callback.
//
//   std::unique_ptr<UpdateChecker> checker = UpdateChecker::Create(config);
//   checker->CheckForUpdates(context, {}, std::move(done));
//
// Threading: the update client's sequence; the callback is posted to it.

#ifndef STANDIN_COMPONENTS_UPDATE_CLIENT_UPDATE_CHECKER_H_
#define STANDIN_COMPONENTS_UPDATE_CLIENT_UPDATE_CHECKER_H_

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "components/update_client/protocol_parser.h"
#include "components/update_client/update_client_errors.h"

namespace update_client {

class Configurator;
struct UpdateContext;

class UpdateChecker {
 public:
  // Results are present exactly when `error` is 0.
  using UpdateCheckCallback =
      base::OnceCallback<void(std::optional<ProtocolParser::Results> results,
                              ErrorCategory error_category,
                              int error,
                              int retry_after_sec)>;
  using Factory =
      std::unique_ptr<UpdateChecker> (*)(scoped_refptr<Configurator> config);

  UpdateChecker(const UpdateChecker&) = delete;
  UpdateChecker& operator=(const UpdateChecker&) = delete;
  virtual ~UpdateChecker() = default;

  // Checks the context's components_to_check_for_updates. `additional_attributes`
  // go unchanged into the request.
  virtual void CheckForUpdates(
      scoped_refptr<UpdateContext> context,
      const std::map<std::string, std::string>& additional_attributes,
      UpdateCheckCallback update_check_callback) = 0;

  // The per-request checker: one POST of the wire form to the first update
  // URL. Tests may replace what it makes with SetCreateOverrideForTesting().
  static std::unique_ptr<UpdateChecker> Create(
      scoped_refptr<Configurator> config);
  // `factory` (null restores the default) is what Create() answers from now.
  static void SetCreateOverrideForTesting(Factory factory);

 protected:
  UpdateChecker() = default;
};

}  // namespace update_client

#endif  // STANDIN_COMPONENTS_UPDATE_CLIENT_UPDATE_CHECKER_H_
