#pragma once
// ICMP echo packets: building a request and recognising the reply to it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::icmp {

// An echo request (type 8) with a fixed 16-byte payload and its checksum filled in.
std::vector<unsigned char> EchoRequest(std::uint16_t identifier, std::uint16_t sequence);

struct ReplyMatch {
    bool hasIpHeader;       // raw sockets deliver the IPv4 header in front of the ICMP message
    bool checkIdentifier;   // datagram sockets: the kernel owns the identifier and filters by it
    std::uint16_t identifier;
    std::uint16_t sequence;
};
// Whether the packet is the echo reply (type 0) to the request described by `match`.
bool IsEchoReply(const unsigned char* packet, std::size_t size, const ReplyMatch& match);

// The Internet checksum (RFC 1071) of the bytes.
std::uint16_t Checksum(const unsigned char* data, std::size_t size);

}  // namespace engine::icmp
