// The MIDI manager's ports and sending: protocol ports and event lists from
// macOS 11.0 while the feature "MidiMacUmp" is on (asked at each send);
// otherwise the older input port and packet lists, sent in pieces of at
// most 32768 bytes through a 65536-byte list.
//
//   midi::MidiManagerMac manager;
//   manager.InitializePorts();
//   manager.SendMidiData(destination, bytes);
//
// Threading: the MIDI client's thread.

#ifndef PLATFORM_MAC_MEDIA_MIDI_MIDI_MANAGER_MAC_H_
#define PLATFORM_MAC_MEDIA_MIDI_MIDI_MANAGER_MAC_H_

#include <stdint.h>

#include <vector>

#include "base/feature_list.h"
#include "mac/core_midi/midi.h"

namespace midi {

BASE_DECLARE_FEATURE(kMidiMacUmp);

inline constexpr char kMidiClientName[] = "Chrome";
inline constexpr char kMidiInputPortName[] = "MIDI Input";
inline constexpr char kMidiOutputPortName[] = "MIDI Output";
inline constexpr size_t kMaxPacketListSize = 65536;
inline constexpr size_t kMaxPacketSize = 32768;

class MidiManagerMac {
 public:
  void InitializePorts();
  void SendMidiData(MIDIEndpointRef destination,
                    const std::vector<uint8_t>& data);

 private:
  MIDIClientRef client_ = 1;
  MIDIPortRef input_port_ = 0;
  MIDIPortRef output_port_ = 0;
};

}  // namespace midi

#endif  // PLATFORM_MAC_MEDIA_MIDI_MIDI_MANAGER_MAC_H_
