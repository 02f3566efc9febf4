// Switches of the content layer that the system reads.
#ifndef STANDIN_CONTENT_PUBLIC_COMMON_CONTENT_SWITCHES_H_
#define STANDIN_CONTENT_PUBLIC_COMMON_CONTENT_SWITCHES_H_

namespace switches {

// The process type of a child process; absent in the browser process.
inline constexpr char kProcessType[] = "type";
inline constexpr char kRendererProcess[] = "renderer";
inline constexpr char kUtilityProcess[] = "utility";
inline constexpr char kGpuProcess[] = "gpu-process";
// Set on browsers that test harnesses start.
inline constexpr char kTestType[] = "test-type";

}  // namespace switches

#endif  // STANDIN_CONTENT_PUBLIC_COMMON_CONTENT_SWITCHES_H_
