/*
 * Answers DNS queries over UDP on the loopback address from two in-memory tables, one of aliases
 * and one of IPv4 addresses. Start binds a port the system picks and launches a thread running
 * Serve, which waits on the socket and on a stop pipe, passes what arrives to Answer and sends
 * back the reply that returns. Stop wakes the thread through the pipe, joins it and then closes
 * the descriptors. Answer reads the tables without a lock, so names must be added before Start.
 */
#include "services/network/test/loopback_dns_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string_view>

#include "base/strings/string_util.h"

namespace network::test {

namespace {

constexpr uint16_t kTypeA = 1;
constexpr uint16_t kTypeCname = 5;
constexpr uint16_t kClassIn = 1;
constexpr uint32_t kTtl = 60;

// High byte first, the network order: 0x1234 goes out as 0x12, 0x34.
void Put16(std::string& out, uint16_t value) {
  out.push_back(static_cast<char>(value >> 8));
  out.push_back(static_cast<char>(value & 0xff));
}

void Put32(std::string& out, uint32_t value) {
  Put16(out, static_cast<uint16_t>(value >> 16));
  Put16(out, static_cast<uint16_t>(value & 0xffff));
}

// Uncompressed wire form of a dotted name.
std::string EncodeName(std::string_view name) {
  // Each label follows its length, and a zero byte ends the name: "a.test" becomes 1, "a", 4,
  // "test", 0. The length takes a single byte, so names must have labels of 1 to 63 bytes, the
  // wire format's range.
  std::string out;
  size_t start = 0;
  while (start < name.size()) {
    size_t dot = name.find('.', start);
    if (dot == std::string_view::npos) {
      dot = name.size();
    }
    out.push_back(static_cast<char>(dot - start));
    out.append(name.substr(start, dot - start));
    start = dot + 1;
  }
  out.push_back('\0');
  return out;
}

// The question's name; `offset` moves past its type and class. False for
// a malformed or compressed name.
bool ReadQuestion(const std::string& query,
                  std::string* name,
                  uint16_t* type,
                  size_t* end) {
  size_t offset = 12;
  while (offset < query.size()) {
    const uint8_t length = static_cast<uint8_t>(query[offset++]);
    if (length == 0) {
      if (offset + 4 > query.size()) {
        return false;
      }
      *type = static_cast<uint16_t>((static_cast<uint8_t>(query[offset]) << 8) |
                                    static_cast<uint8_t>(query[offset + 1]));
      *end = offset + 4;
      return true;
    }
    // Compression pointers start at 0xC0, or 192, so the limit of 63 rejects them too.
    if (length > 63 || offset + length > query.size()) {
      return false;
    }
    if (!name->empty()) {
      name->push_back('.');
    }
    name->append(query, offset, length);
    offset += length;
  }
  return false;
}

void PutRecord(std::string& out,
               const std::string& name,
               uint16_t type,
               const std::string& data) {
  out += EncodeName(name);
  Put16(out, type);
  Put16(out, kClassIn);
  Put32(out, kTtl);
  Put16(out, static_cast<uint16_t>(data.size()));
  out += data;
}

}  // namespace

LoopbackDnsServer::LoopbackDnsServer() = default;

LoopbackDnsServer::~LoopbackDnsServer() {
  Stop();
}

void LoopbackDnsServer::AddAddress(const std::string& name,
                                   const std::string& ipv4) {
  addresses_[base::ToLowerASCII(name)] = ipv4;
}

void LoopbackDnsServer::AddAlias(const std::string& name,
                                 const std::string& target) {
  aliases_[base::ToLowerASCII(name)] = base::ToLowerASCII(target);
}

bool LoopbackDnsServer::Start() {
  socket_ = socket(AF_INET, SOCK_DGRAM, 0);
  if (socket_ < 0 || pipe(stop_pipe_) != 0) {
    return false;
  }
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose; getsockname then reads the choice back for address().
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) !=
          0 ||
      getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) !=
          0) {
    return false;
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
  return true;
}

void LoopbackDnsServer::Stop() {
  if (thread_.joinable()) {
    const char byte = 0;
    (void)!write(stop_pipe_[1], &byte, 1);
    // Joining comes before closing, so Serve never polls a descriptor that Stop has closed.
    thread_.join();
  }
  for (int* fd : {&socket_, &stop_pipe_[0], &stop_pipe_[1]}) {
    if (*fd >= 0) {
      close(*fd);
      *fd = -1;
    }
  }
}

std::string LoopbackDnsServer::address() const {
  return "127.0.0.1:" + std::to_string(port_);
}

void LoopbackDnsServer::Serve() {
  for (;;) {
    pollfd fds[2] = {{socket_, POLLIN, 0}, {stop_pipe_[0], POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      continue;
    }
    // Checked before the socket, so stopping wins over a waiting query.
    if (fds[1].revents) {
      return;
    }
    char buffer[512];
    sockaddr_in peer = {};
    socklen_t peer_length = sizeof(peer);
    const ssize_t size =
        recvfrom(socket_, buffer, sizeof(buffer), 0,
                 reinterpret_cast<sockaddr*>(&peer), &peer_length);
    if (size <= 0) {
      continue;
    }
    const std::string reply = Answer(std::string(buffer, size));
    if (reply.empty()) {
      continue;
    }
    // Counted before the send, so a client holding its reply finds the query already counted.
    ++queries_;
    sendto(socket_, reply.data(), reply.size(), 0,
           reinterpret_cast<sockaddr*>(&peer), peer_length);
  }
}

std::string LoopbackDnsServer::Answer(const std::string& query) const {
  std::string name;
  uint16_t type = 0;
  size_t question_end = 0;
  if (query.size() < 12 || !ReadQuestion(query, &name, &type, &question_end)) {
    return std::string();
  }
  name = base::ToLowerASCII(name);
  std::string answers;
  int count = 0;
  bool known = false;
  std::string current = name;
  // The cap ends alias loops such as a to b to a. An alias is followed whatever type was asked
  // for, and ahead of an address under the same name.
  while (count < kMaxChain) {
    if (auto alias = aliases_.find(current); alias != aliases_.end()) {
      known = true;
      PutRecord(answers, current, kTypeCname, EncodeName(alias->second));
      ++count;
      current = alias->second;
      continue;
    }
    if (auto address = addresses_.find(current); address != addresses_.end()) {
      // A name with an address that is asked for another type, say AAAA, gets success without an
      // address record, not NXDOMAIN.
      known = true;
      in_addr ip;
      if (type == kTypeA && inet_pton(AF_INET, address->second.c_str(), &ip)) {
        PutRecord(answers, current, kTypeA,
                  std::string(reinterpret_cast<const char*>(&ip), 4));
        ++count;
      }
    }
    break;
  }

  std::string reply;
  reply.append(query, 0, 2);  // The query's id.
  const uint8_t rd = static_cast<uint8_t>(query[2]) & 0x01;
  reply.push_back(static_cast<char>(0x84 | rd));  // Response, authoritative.
  // An unknown name gives 0x83, a known one 0x80. An alias whose target is in neither table still
  // counts as known.
  reply.push_back(static_cast<char>(0x80 | (known ? 0 : 3)));  // NXDOMAIN.
  Put16(reply, 1);
  Put16(reply, static_cast<uint16_t>(count));
  Put16(reply, 0);
  Put16(reply, 0);
  // Echoes the question's own bytes, so the letter case the client sent survives the lowercasing
  // above.
  reply.append(query, 12, question_end - 12);
  reply += answers;
  return reply;
}

}  // namespace network::test
