/*
 * Hands out MIDI port numbers, packs packets into a caller's buffer and records sends without
 * delivering anything. For a packet list, MIDIPacketListInit comes first, and the pointer each
 * MIDIPacketListAdd returns goes into the next call as current, because the code finds the end of
 * the list from that packet. Event lists keep running totals of packets and words instead of
 * contents.
 */
#include "mac/core_midi/midi.h"

#include <string.h>

#include "mac/os_version.h"

namespace {
// One counter serves input and output ports: an input port made first gets 1, and an output port
// made next gets 2.
MIDIPortRef g_next_port = 1;
}  // namespace

OSStatus MIDIInputPortCreate(MIDIClientRef client,
                             const std::string& name,
                             MIDIPortRef* port) {
  mac::RecordCall("MIDIInputPortCreate(" + name + ")");
  *port = g_next_port++;
  return 0;
}

OSStatus MIDIInputPortCreateWithProtocol(MIDIClientRef client,
                                         const std::string& name,
                                         int protocol,
                                         MIDIPortRef* port) {
  mac::TouchNewerSymbol({"MIDIInputPortCreateWithProtocol", 11, 0});
  mac::RecordCall("MIDIInputPortCreateWithProtocol(" + name + "," +
                  std::to_string(protocol) + ")");
  *port = g_next_port++;
  return 0;
}

OSStatus MIDIOutputPortCreate(MIDIClientRef client,
                              const std::string& name,
                              MIDIPortRef* port) {
  mac::RecordCall("MIDIOutputPortCreate(" + name + ")");
  *port = g_next_port++;
  return 0;
}

MIDIPacket* MIDIPacketListInit(MIDIPacketList* list) {
  list->numPackets = 0;
  return &list->packet[0];
}

MIDIPacket* MIDIPacketListAdd(MIDIPacketList* list,
                              size_t list_size,
                              MIDIPacket* current,
                              MIDITimeStamp time,
                              size_t length,
                              const uint8_t* data) {
  // Packets follow each other unpadded, each its header and its bytes, so
  // fields are copied rather than assigned (they may be misaligned).
  const size_t header = offsetof(MIDIPacket, data);
  uint8_t* end = reinterpret_cast<uint8_t*>(list) + list_size;
  uint8_t* at = reinterpret_cast<uint8_t*>(current);
  // In an empty list current is already the free slot. Otherwise it is the last packet, and the
  // new one starts right after its bytes: behind a 3-byte packet, that is header + 3 bytes further
  // on.
  if (list->numPackets > 0) {
    uint16_t current_length;
    memcpy(&current_length, at + offsetof(MIDIPacket, length),
           sizeof(current_length));
    at += header + current_length;
  }
  // The stored length has 16 bits, so one packet carries at most 65535 bytes. The test comes
  // before any write, so a refused packet leaves the list as it was; a packet that ends exactly at
  // end still fits. The null result must not be passed on as current.
  if (length > 0xFFFF || at + header + length > end) {
    return nullptr;
  }
  const uint16_t packet_length = static_cast<uint16_t>(length);
  memcpy(at + offsetof(MIDIPacket, timeStamp), &time, sizeof(time));
  memcpy(at + offsetof(MIDIPacket, length), &packet_length,
         sizeof(packet_length));
  memcpy(at + header, data, length);
  ++list->numPackets;
  return reinterpret_cast<MIDIPacket*>(at);
}

OSStatus MIDISend(MIDIPortRef port,
                  MIDIEndpointRef destination,
                  const MIDIPacketList* list) {
  mac::RecordCall("MIDISend(" + std::to_string(list->numPackets) + ")");
  return 0;
}

void MIDIEventListInit(MIDIEventList* list, int protocol) {
  mac::TouchNewerSymbol({"MIDIEventListInit", 11, 0});
  *list = {protocol, 0, 0};
}

void MIDIEventListAdd(MIDIEventList* list, size_t words) {
  mac::TouchNewerSymbol({"MIDIEventListAdd", 11, 0});
  // Each call counts as one packet whatever its size: on a fresh list, adding 1 word and then 2
  // leaves 2 packets and 3 words.
  ++list->numPackets;
  list->words += static_cast<uint32_t>(words);
}

OSStatus MIDISendEventList(MIDIPortRef port,
                           MIDIEndpointRef destination,
                           const MIDIEventList* list) {
  mac::TouchNewerSymbol({"MIDISendEventList", 11, 0});
  mac::RecordCall("MIDISendEventList(" + std::to_string(list->numPackets) +
                  ")");
  return 0;
}
