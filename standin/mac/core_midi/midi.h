// CoreMIDI's ports and sending, recorded: the older input port with a read
// callback and packet lists (every system), and the protocol input port and
// event lists of macOS 11.0. Packet lists are built for real into the
// caller's buffer so that their size limits hold.
//
//   MIDIPacket* p = MIDIPacketListInit(list);
//   p = MIDIPacketListAdd(list, sizeof(buffer), p, 0, n, data);
//
// Threading: any thread.

#ifndef STANDIN_MAC_CORE_MIDI_MIDI_H_
#define STANDIN_MAC_CORE_MIDI_MIDI_H_

#include <stddef.h>
#include <stdint.h>

#include <string>

using OSStatus = int32_t;
using MIDIClientRef = uint32_t;
using MIDIPortRef = uint32_t;
using MIDIEndpointRef = uint32_t;
using MIDITimeStamp = uint64_t;
inline constexpr int kMIDIProtocol_1_0 = 1;

struct MIDIPacket {
  MIDITimeStamp timeStamp;
  uint16_t length;
  uint8_t data[256];
};
struct MIDIPacketList {
  uint32_t numPackets;
  MIDIPacket packet[1];
};
struct MIDIEventList {
  int protocol;
  uint32_t numPackets;
  uint32_t words;  // words added
};

OSStatus MIDIInputPortCreate(MIDIClientRef client,
                             const std::string& name,
                             MIDIPortRef* port);
// macOS 11.0.
OSStatus MIDIInputPortCreateWithProtocol(MIDIClientRef client,
                                         const std::string& name,
                                         int protocol,
                                         MIDIPortRef* port);
OSStatus MIDIOutputPortCreate(MIDIClientRef client,
                              const std::string& name,
                              MIDIPortRef* port);

MIDIPacket* MIDIPacketListInit(MIDIPacketList* list);
// Null when the list has no room for `length` more bytes.
MIDIPacket* MIDIPacketListAdd(MIDIPacketList* list,
                              size_t list_size,
                              MIDIPacket* current,
                              MIDITimeStamp time,
                              size_t length,
                              const uint8_t* data);
OSStatus MIDISend(MIDIPortRef port,
                  MIDIEndpointRef destination,
                  const MIDIPacketList* list);

// macOS 11.0.
void MIDIEventListInit(MIDIEventList* list, int protocol);
void MIDIEventListAdd(MIDIEventList* list, size_t words);
OSStatus MIDISendEventList(MIDIPortRef port,
                           MIDIEndpointRef destination,
                           const MIDIEventList* list);

#endif  // STANDIN_MAC_CORE_MIDI_MIDI_H_
