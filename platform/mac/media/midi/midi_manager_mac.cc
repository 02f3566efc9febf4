/*
 * Opens the ports and turns a byte vector into CoreMIDI sends, with one version-and-feature test
 * choosing between event lists and packet lists. InitializePorts must come before SendMidiData,
 * which reads the output port it fills in. The packet path copies the data into one reused heap
 * buffer and flushes it whenever it is full.
 */
#include "platform/mac/media/midi/midi_manager_mac.h"

#include <algorithm>
#include <memory>

#include "platform/mac/base/mac/mac_util.h"

namespace midi {

BASE_FEATURE(kMidiMacUmp, "MidiMacUmp", base::FEATURE_DISABLED_BY_DEFAULT);

namespace {

// The version test comes first, so the feature state isn't asked for below 11.0.
bool UseUniversalPackets() {
  return IsPlatformVersionAtLeast(kPlatformMacOS, 11, 0, 0) &&
         base::FeatureList::IsEnabled(kMidiMacUmp);
}

}  // namespace

void MidiManagerMac::InitializePorts() {
  if (UseUniversalPackets()) {
    MIDIInputPortCreateWithProtocol(client_, kMidiInputPortName,
                                    kMIDIProtocol_1_0, &input_port_);
  } else {
    MIDIInputPortCreate(client_, kMidiInputPortName, &input_port_);
  }
  MIDIOutputPortCreate(client_, kMidiOutputPortName, &output_port_);
}

void MidiManagerMac::SendMidiData(MIDIEndpointRef destination,
                                  const std::vector<uint8_t>& data) {
  if (UseUniversalPackets()) {
    MIDIEventList list;
    MIDIEventListInit(&list, kMIDIProtocol_1_0);
    // One 32-bit word carries up to three bytes of a MIDI 1.0 message.
    MIDIEventListAdd(&list, (data.size() + 2) / 3);
    MIDISendEventList(output_port_, destination, &list);
    return;
  }
  auto buffer = std::make_unique<uint8_t[]>(kMaxPacketListSize);
  auto* list = reinterpret_cast<MIDIPacketList*>(buffer.get());
  MIDIPacket* packet = MIDIPacketListInit(list);
  for (size_t sent = 0; sent < data.size();) {
    const size_t piece = std::min(kMaxPacketSize, data.size() - sent);
    packet = MIDIPacketListAdd(list, kMaxPacketListSize, packet, 0, piece,
                               data.data() + sent);
    // `sent` stays put on this path, so the refused piece is tried again on the emptied list. Two
    // full pieces already make 65536 bytes without headers and can't share a list: 70000 bytes go
    // out as 32768, then 32768 + 4464.
    if (!packet) {
      // The list is full: send it and start another.
      MIDISend(output_port_, destination, list);
      packet = MIDIPacketListInit(list);
      continue;
    }
    sent += piece;
  }
  // Empty `data` leaves the list without packets, and nothing is sent.
  if (list->numPackets > 0) {
    MIDISend(output_port_, destination, list);
  }
}

}  // namespace midi
