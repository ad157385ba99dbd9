#pragma once
// Ping: one non-blocking ICMP echo to an IPv4 address given as dotted text.
//
// The request goes out at construction. Poll() (once a frame) reads whatever replies have arrived
// without blocking; IsDone() turns true when the matching echo reply is in, and Time() then holds
// the round trip in milliseconds (-1 until then). A request that cannot be sent (bad address text,
// no ICMP socket allowed, no route) simply never completes; it logs one line and throws nothing.
//
// Socket choice: an unprivileged ICMP datagram socket where the kernel allows it (Linux
// net.ipv4.ping_group_range), else a raw ICMP socket (needs CAP_NET_RAW), else none.
// In the browser there is no ICMP at all: its facility's requests are never done, so the
// connectivity probe reads "not reachable" and opens no socket.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// The address the connectivity probe pings: the build setting DENTIST_PING_ADDRESS.
const char* DefaultPingAddress();

class IPingRequest {
public:
    virtual ~IPingRequest() = default;
    virtual void Poll() = 0;
    virtual bool IsDone() const = 0;
    // Round trip in milliseconds; -1 until done.
    virtual int Time() const = 0;
};

class IPingFacility {
public:
    virtual ~IPingFacility() = default;
    virtual std::unique_ptr<IPingRequest> Send(const std::string& address) = 0;
};

// The facility the game pings through: the one provided to the current engine's services, else
// the socket facility below.
IPingFacility& PingFacility();

// This platform's facility, which the program provides; each backend folder under engine/platform
// defines it.
std::unique_ptr<IPingFacility> MakePingFacility();

class Ping final : public IPingRequest {
public:
    enum class SocketKind { None, Datagram, Raw };

    explicit Ping(const std::string& address);
    ~Ping() override;
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    void Poll() override;
    bool IsDone() const override { return time_ >= 0; }
    int Time() const override { return time_; }
    // Which kind of socket the request went out on (None: it could not be sent).
    SocketKind Kind() const { return kind_; }

private:
    bool Send(const std::string& address);
    void Close();

    int fd_ = -1;
    SocketKind kind_ = SocketKind::None;
    std::uint16_t identifier_ = 0;
    std::uint16_t sequence_ = 0;
    std::chrono::steady_clock::time_point sentAt_;
    int time_ = -1;
};

// Sends real echo requests with Ping.
class SocketPingFacility final : public IPingFacility {
public:
    std::unique_ptr<IPingRequest> Send(const std::string& address) override;
};

}  // namespace engine
