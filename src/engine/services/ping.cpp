#include "engine/services/ping.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/services/icmp_echo.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// Replies read per Poll() at most, so a flood of unrelated ICMP traffic cannot stall a frame.
constexpr int kMaxPacketsPerPoll = 32;

std::uint16_t NextSequence() {
    static std::atomic<std::uint16_t> sequence{0};
    return ++sequence;
}

int OpenSocket(Ping::SocketKind& kind) {
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd >= 0) {
        kind = Ping::SocketKind::Datagram;
        return fd;
    }
    fd = socket(AF_INET, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd >= 0) {
        kind = Ping::SocketKind::Raw;
        return fd;
    }
    static bool reported = false;
    if (!reported) {
        reported = true;
        Log::Info("Ping: no ICMP socket available ({}); pings will get no reply", std::strerror(errno));
    }
    kind = Ping::SocketKind::None;
    return -1;
}

}  // namespace

const char* DefaultPingAddress() { return DENTIST_PING_ADDRESS; }

IPingFacility& PingFacility() {
    static const std::unique_ptr<IPingFacility> platform = MakePingFacility();
    IPingFacility* provided = FindService<IPingFacility>();
    return provided ? *provided : *platform;
}

std::unique_ptr<IPingRequest> SocketPingFacility::Send(const std::string& address) {
    return std::make_unique<Ping>(address);
}

Ping::Ping(const std::string& address) {
    if (Send(address)) return;
    Close();
    kind_ = SocketKind::None;
}

Ping::~Ping() { Close(); }

bool Ping::Send(const std::string& address) {
    sockaddr_in target{};
    target.sin_family = AF_INET;
    if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) {
        Log::Warning("Ping: {:?} is not an IPv4 address", address);
        return false;
    }
    fd_ = OpenSocket(kind_);
    if (fd_ < 0) return false;

    // A datagram socket gets its identifier from the kernel, which also routes only our replies
    // to it; a raw socket sees every ICMP packet, so it picks one and checks it.
    identifier_ = static_cast<std::uint16_t>(getpid());
    sequence_ = NextSequence();
    std::vector<unsigned char> packet = icmp::EchoRequest(identifier_, sequence_);

    // Connected, the socket only hands us packets from the target.
    if (connect(fd_, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
        Log::Info("Ping: cannot reach {} ({})", address, std::strerror(errno));
        return false;
    }
    sentAt_ = std::chrono::steady_clock::now();
    if (send(fd_, packet.data(), packet.size(), MSG_DONTWAIT) < 0) {
        Log::Info("Ping: sending to {} failed ({})", address, std::strerror(errno));
        return false;
    }
    return true;
}

void Ping::Poll() {
    if (fd_ < 0 || IsDone()) return;
    std::array<unsigned char, 1500> buffer;
    for (int i = 0; i < kMaxPacketsPerPoll; ++i) {
        ssize_t size = recv(fd_, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (size < 0) return;  // nothing more for now (EAGAIN) or an ICMP error: no reply
        bool raw = kind_ == SocketKind::Raw;
        if (icmp::IsEchoReply(buffer.data(), static_cast<std::size_t>(size), {raw, raw, identifier_, sequence_})) {
            auto elapsed = std::chrono::steady_clock::now() - sentAt_;
            time_ = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
            Close();
            return;
        }
    }
}

void Ping::Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

}  // namespace engine
