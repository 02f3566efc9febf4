/*
 * Loads the page named on the command line in a tab of its own and turns the result into an exit
 * code. MaybeCreate() decides whether there is anything to load, the constructor builds the tab
 * and then the loader on top of it, and Run() blocks in a nested run loop until the load ends or
 * times out.
 */
#include "chrome/browser/headless/headless_page_load.h"

#include <string>
#include <utility>

#include "base/command_line.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/logging.h"
#include "base/run_loop.h"
#include "base/task/sequenced_task_runner.h"
#include "chrome/browser/headless/headless_mode_util.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/tab_helpers.h"
#include "content/public/browser/web_contents.h"
#include "content/renderer/page_load.h"
#include "net/base/net_errors.h"

namespace headless {

// static
std::unique_ptr<HeadlessPageLoad> HeadlessPageLoad::MaybeCreate(
    Profile* profile,
    content::ContentBrowserClient* client) {
  const base::CommandLine& command_line =
      *base::CommandLine::ForCurrentProcess();
  if (!IsHeadlessMode() || !profile || !client ||
      command_line.GetArgs().empty()) {
    return nullptr;
  }
  // Only the first argument is used. It may be an invalid URL at this point; Run() rejects it. The
  // constructor is private, so std::make_unique cannot be used.
  return std::unique_ptr<HeadlessPageLoad>(
      new HeadlessPageLoad(profile, client, GURL(command_line.GetArgs()[0])));
}

HeadlessPageLoad::HeadlessPageLoad(Profile* profile,
                                   content::ContentBrowserClient* client,
                                   const GURL& url)
    : url_(url),
      tab_(content::WebContents::Create(
          content::WebContents::CreateParams(profile, FROM_HERE))) {
  // The helpers are attached before the loader exists, so they are in place for the whole load.
  TabHelpers::AttachTabHelpers(tab_.get());
  page_load_ = std::make_unique<content::PageLoad>(tab_.get(), client);
}

HeadlessPageLoad::~HeadlessPageLoad() {
  // The load goes before its tab.
  page_load_.reset();
  tab_.reset();
}

int HeadlessPageLoad::Run() {
  if (!url_.is_valid()) {
    LOG(ERROR) << "Cannot load " << url_.possibly_invalid_spec()
               << ": not a valid URL";
    return 1;
  }
  base::RunLoop run_loop;
  // Both the load's callback and the timeout quit the same loop. Only the callback sets this,
  // which is how the two are told apart afterwards.
  bool done = false;
  page_load_->Start(url_, base::BindOnce(
                              [](bool* done, base::OnceClosure quit) {
                                *done = true;
                                std::move(quit).Run();
                              },
                              &done, run_loop.QuitClosure()));
  // The delayed task stays queued when the load ends early; a RunLoop's quit closure may still run
  // after its loop is gone.
  base::SequencedTaskRunner::GetCurrentDefault()->PostDelayedTask(
      FROM_HERE, run_loop.QuitClosure(), kPageLoadTimeout);
  run_loop.Run();
  if (!done) {
    LOG(ERROR) << "Cannot load " << url_ << ": not done after "
               << kPageLoadTimeout.InSeconds() << " s";
    return 1;
  }
  // Only the main frame's error decides the result, so a failed subresource does not by itself
  // make this return 1. It is checked after `done`, when the load is known to have ended.
  if (page_load_->main_frame_error() != net::OK) {
    LOG(ERROR) << "Cannot load " << url_ << ": net error "
               << page_load_->main_frame_error();
    return 1;
  }
  return 0;
}

}  // namespace headless
