/*
 * Builds ICMP echo requests and matches incoming packets against them. Identifier and sequence are
 * in host order at the interface and in network order inside the packet.
 */
#include "engine/services/icmp_echo.h"

#include <netinet/ip.h>
#include <netinet/ip_icmp.h>

#include <cstring>

namespace engine::icmp {

constexpr std::size_t kPayloadSize = 16;

std::uint16_t Checksum(const unsigned char* data, std::size_t size) {
    // Bytes pair up as big-endian words, and an odd last byte becomes a high byte. Carries are
    // folded back in: ff ff 00 02 sums to 0x10001, folds to 0x0002 and yields 0xfffd.
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) sum += (data[i] << 8) | data[i + 1];
    if (size % 2) sum += data[size - 1] << 8;
    while (sum >> 16) sum = (sum & 0xffff) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

std::vector<unsigned char> EchoRequest(std::uint16_t identifier, std::uint16_t sequence) {
    std::vector<unsigned char> packet(sizeof(icmphdr) + kPayloadSize);
    icmphdr header{};
    header.type = ICMP_ECHO;
    header.un.echo.id = htons(identifier);
    header.un.echo.sequence = htons(sequence);
    std::memcpy(packet.data(), &header, sizeof header);
    for (std::size_t i = 0; i < kPayloadSize; ++i) packet[sizeof header + i] = static_cast<unsigned char>(i);
    // The sum covers a packet whose checksum field is still zero, so it must be patched in last.
    std::uint16_t sum = htons(Checksum(packet.data(), packet.size()));
    std::memcpy(packet.data() + offsetof(icmphdr, checksum), &sum, sizeof sum);
    return packet;
}

bool IsEchoReply(const unsigned char* packet, std::size_t size, const ReplyMatch& match) {
    if (match.hasIpHeader) {
        if (size < sizeof(iphdr)) return false;
        // The low four bits count 32-bit words: 5 means 20 bytes, 15 means 60.
        std::size_t headerSize = static_cast<std::size_t>(packet[0] & 0x0f) * 4;
        if (headerSize < sizeof(iphdr) || size < headerSize) return false;
        packet += headerSize;
        size -= headerSize;
    }
    if (size < sizeof(icmphdr)) return false;
    icmphdr header;
    std::memcpy(&header, packet, sizeof header);
    if (header.type != ICMP_ECHOREPLY || ntohs(header.un.echo.sequence) != match.sequence) return false;
    return !match.checkIdentifier || ntohs(header.un.echo.id) == match.identifier;
}

}  // namespace engine::icmp
