/*
 * Checks the ICMP echo request builder, the checksum and the reply matcher on packets held in
 * memory, with no socket involved. Messages start from EchoRequest; the helpers change the type
 * byte or put an IPv4 header in front, and a table runs the results through IsEchoReply.
 */
#include "engine/services/icmp_echo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace engine::icmp;

constexpr std::uint16_t kId = 0x1234;
constexpr std::uint16_t kSeq = 7;

std::vector<unsigned char> Echo(std::uint8_t type, std::uint16_t id, std::uint16_t seq) {
    auto packet = EchoRequest(id, seq);
    // The checksum stays as computed for type 8, so a message turned into type 0 no longer sums to
    // zero; the matching cases below still expect it to be accepted.
    packet[0] = type;
    return packet;
}

// An IPv4 header of `words` 32-bit words in front of the ICMP message.
std::vector<unsigned char> WithIpHeader(std::vector<unsigned char> icmp, std::uint8_t words = 5) {
    std::vector<unsigned char> packet(words * 4u, 0);
    // Version 4 is the high half, the length in words the low half: 5 words give 0x45 and 20
    // bytes. `words` must not exceed 15.
    packet[0] = static_cast<unsigned char>(0x40 | words);
    packet.insert(packet.end(), icmp.begin(), icmp.end());
    return packet;
}

TEST(IcmpEcho, RequestCarriesItsFieldsAndAValidChecksum) {
    auto packet = EchoRequest(kId, kSeq);
    ASSERT_GE(packet.size(), 8u);
    EXPECT_EQ(packet[0], 8);  // echo request
    EXPECT_EQ(packet[1], 0);
    EXPECT_EQ((packet[4] << 8) | packet[5], kId);
    EXPECT_EQ((packet[6] << 8) | packet[7], kSeq);
    EXPECT_EQ(Checksum(packet.data(), packet.size()), 0);  // a correct checksum sums to zero
}

TEST(IcmpEcho, ChecksumMatchesKnownValues) {
    const unsigned char even[] = {0x00, 0x01, 0xf2, 0x03, 0xf4, 0xf5, 0xf6, 0xf7};  // RFC 1071's example
    const unsigned char odd[] = {0x01};
    // The big-endian words add up to 0x2ddf0; folding the carry gives 0xddf2, whose complement is
    // 0x220d.
    EXPECT_EQ(Checksum(even, sizeof even), 0x220d);
    EXPECT_EQ(Checksum(odd, sizeof odd), 0xfeff);
}

TEST(IcmpEcho, RecognisesOnlyTheReplyToOurRequest) {
    // With both flags off the message starts at byte 0 and a foreign identifier still matches;
    // with both on an IPv4 header comes first and the identifier must be ours.
    const ReplyMatch datagram{false, false, kId, kSeq};
    const ReplyMatch raw{true, true, kId, kSeq};
    struct Case {
        std::string what;
        std::vector<unsigned char> packet;
        ReplyMatch match;
        bool expected;
    };
    auto reply = Echo(0, kId, kSeq);
    // Seven bytes are one short of an echo header. Fifteen header words make 60 + 4 = 64 bytes,
    // which leaves four for the message.
    const std::vector<Case> cases{
        {"datagram reply", reply, datagram, true},
        {"datagram reply, kernel's identifier", Echo(0, 0x9999, kSeq), datagram, true},
        {"datagram, our own request", EchoRequest(kId, kSeq), datagram, false},
        {"datagram, other sequence", Echo(0, kId, kSeq + 1), datagram, false},
        {"datagram, truncated", std::vector<unsigned char>(reply.begin(), reply.begin() + 7), datagram, false},
        {"datagram, empty", {}, datagram, false},
        {"raw reply", WithIpHeader(reply), raw, true},
        {"raw reply, IP options", WithIpHeader(reply, 6), raw, true},
        {"raw, our request looped back", WithIpHeader(EchoRequest(kId, kSeq)), raw, false},
        {"raw, another program's reply", WithIpHeader(Echo(0, kId + 1, kSeq)), raw, false},
        {"raw, other sequence", WithIpHeader(Echo(0, kId, kSeq - 1)), raw, false},
        {"raw, header length too small", WithIpHeader(reply, 1), raw, false},
        {"raw, header longer than packet", WithIpHeader(std::vector<unsigned char>(4, 0), 15), raw, false},
        {"raw, IP header only", WithIpHeader({}), raw, false},
        {"raw, short of an IP header", std::vector<unsigned char>(12, 0x45), raw, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsEchoReply(c.packet.data(), c.packet.size(), c.match), c.expected) << c.what;
}

}  // namespace
