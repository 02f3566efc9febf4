// The main loop of a utility process: it joins the browser's channel named
// on its command line and runs the one service that "utility-sub-type"
// names, from the services the utility client registers, until the last
// connection closes or the browser hangs up. A process started without a
// channel has nothing to serve and ends at once.
//
// Threading: the utility process's main thread, which must have a task
// runner.

#ifndef STANDIN_CONTENT_UTILITY_UTILITY_MAIN_H_
#define STANDIN_CONTENT_UTILITY_UTILITY_MAIN_H_

namespace content {

class ContentUtilityClient;

// The name of the service a utility process is started for.
inline constexpr char kUtilitySubTypeSwitch[] = "utility-sub-type";

// Returns the process's exit code.
int RunUtilityServices(ContentUtilityClient* client);

}  // namespace content

#endif  // STANDIN_CONTENT_UTILITY_UTILITY_MAIN_H_
