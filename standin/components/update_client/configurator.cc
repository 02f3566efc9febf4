/*
 * Keeps an update client's settings in a const member and, apart from the class, extracts an
 * update URL from a comma-separated switch value. Since the settings cannot change later, such a
 * URL has to be in the Params before the Configurator is built.
 */
#include "components/update_client/configurator.h"

#include <string_view>
#include <utility>

#include "base/command_line.h"
#include "base/strings/string_split.h"
#include "components/component_updater/component_updater_switches.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"

namespace update_client {

namespace {
constexpr std::string_view kUrlSource = "url-source=";
}  // namespace

Configurator::Params::Params() = default;
Configurator::Params::Params(const Params&) = default;
Configurator::Params::~Params() = default;

Configurator::Configurator(Params params) : params_(std::move(params)) {}
Configurator::~Configurator() = default;

scoped_refptr<network::SharedURLLoaderFactory>
Configurator::GetURLLoaderFactory() const {
  return params_.url_loader_factory;
}

GURL GetUpdateUrlFromCommandLine(const base::CommandLine& command_line) {
  const std::string value =
      command_line.GetSwitchValueASCII(switches::kComponentUpdater);
  // Trimming lets "fast-update, url-source=..." match in spite of the space after the comma.
  for (const std::string& option : base::SplitString(
           value, ",", base::TRIM_WHITESPACE, base::SPLIT_WANT_NONEMPTY)) {
    if (option.starts_with(kUrlSource)) {
      // The first match ends the search even when its URL is invalid; later sources are not tried.
      return GURL(option.substr(kUrlSource.size()));
    }
  }
  return GURL();
}

}  // namespace update_client
