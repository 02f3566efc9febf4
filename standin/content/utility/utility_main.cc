/*
 * Turns the command line into one running service: the channel switch gives a descriptor, a pipe
 * pair links the channel to the service, and a run loop holds the thread until the channel's quit
 * closure runs.
 */
#include "content/utility/utility_main.h"

#include <memory>
#include <string>

#include "base/command_line.h"
#include "base/functional/callback_helpers.h"
#include "base/logging.h"
#include "base/run_loop.h"
#include "base/strings/string_number_conversions.h"
#include "content/public/common/result_codes.h"
#include "content/public/utility/content_utility_client.h"
#include "mojo/public/cpp/bindings/service_factory.h"
#include "mojo/public/cpp/platform/socket_channel.h"

namespace content {

int RunUtilityServices(ContentUtilityClient* client) {
  const base::CommandLine& command_line =
      *base::CommandLine::ForCurrentProcess();
  if (!command_line.HasSwitch(mojo::kChannelHandleSwitch)) {
    return RESULT_CODE_NORMAL_EXIT;
  }
  int fd = -1;
  // The whole value must be a non-negative number: "7" gives descriptor 7, while "7x" and "-1"
  // both end in RESULT_CODE_KILLED.
  if (!base::StringToInt(
          command_line.GetSwitchValueASCII(mojo::kChannelHandleSwitch),
          &fd) ||
      fd < 0) {
    LOG(ERROR) << "Bad channel handle for a utility process";
    return RESULT_CODE_KILLED;
  }
  const std::string service =
      command_line.GetSwitchValueASCII(kUtilitySubTypeSwitch);

  base::RunLoop run_loop;
  // One end goes to the channel and the other to the service, which never sees the descriptor
  // itself.
  auto [primary, service_end] = mojo::internal::PipeEndpoint::CreatePair();
  std::unique_ptr<mojo::SocketChannel> channel = mojo::SocketChannel::Create(
      fd, /*initiator=*/false, std::move(primary), run_loop.QuitClosure(),
      base::DoNothing());
  // Destroyed before the channel, so the instances' ends close while it
  // still carries the news.
  mojo::ServiceFactory services;
  client->RegisterMainThreadServices(services);
  // An unknown name is only logged; the loop below still runs and the exit code stays normal.
  if (!services.RunService(service, std::move(service_end))) {
    LOG(ERROR) << "No service " << service << " in this utility process";
  }
  run_loop.Run();
  return RESULT_CODE_NORMAL_EXIT;
}

}  // namespace content
