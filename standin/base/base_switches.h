// Switches that base itself reads.

#ifndef BASE_BASE_SWITCHES_H_
#define BASE_BASE_SWITCHES_H_

namespace switches {

// Comma-separated features to turn on ("Name", "Name<Trial",
// "Name:param/value").
inline constexpr char kEnableFeatures[] = "enable-features";
// Comma-separated features to turn off.
inline constexpr char kDisableFeatures[] = "disable-features";
// Verbosity of VLOG.
inline constexpr char kV[] = "v";
// Per-file VLOG verbosity, "pattern=N,...".
inline constexpr char kVModule[] = "vmodule";

}  // namespace switches

#endif  // BASE_BASE_SWITCHES_H_
