/*
 * Answers every load with one fixed text of rules, through a posted task, so that the callback
 * runs after LoadFilterSet has returned.
 */
#include "components/pelva_palisar/browser/ad_block_localhost_filters_provider.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/task/sequenced_task_runner.h"

namespace pelva_palisar {

const char kLocalhostBadfilterRules[] =
    "\n"
    "||0.0.0.0^$third-party,domain=~[::]|~[::ffff:0:0],badfilter\n"
    "||[::]^$third-party,domain=~0.0.0.0|~[::ffff:0:0],badfilter\n"
    "||[::ffff:0:0]^$third-party,domain=~0.0.0.0|~[::],badfilter\n"
    "||localhost^$third-party,domain=~127.0.0.1|~[::1]|~[::ffff:7f00:1],"
    "badfilter\n"
    "||127.0.0.1^$third-party,domain=~localhost|~[::1]|~[::ffff:7f00:1],"
    "badfilter\n"
    "||[::1]^$third-party,domain=~localhost|~127.0.0.1|~[::ffff:7f00:1],"
    "badfilter\n"
    "||[::ffff:7f00:1]^$third-party,domain=~localhost|~127.0.0.1|~[::1],"
    "badfilter\n";

AdBlockLocalhostFiltersProvider::AdBlockLocalhostFiltersProvider()
    : AdBlockFiltersProvider(/*is_default_engine=*/true) {
  NotifyObservers(true);
}

AdBlockLocalhostFiltersProvider::~AdBlockLocalhostFiltersProvider() = default;

void AdBlockLocalhostFiltersProvider::LoadFilterSet(
    FilterSetLoadedCallback callback) {
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(std::move(callback),
                                AddListCallback(kLocalhostBadfilterRules, 0)));
}

std::string AdBlockLocalhostFiltersProvider::GetNameForDebugging() {
  return "AdBlockLocalhostFiltersProvider";
}

}  // namespace pelva_palisar
