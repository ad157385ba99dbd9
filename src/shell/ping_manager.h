#pragma once
// PingManager: the connectivity probe. Once started it pings the build's probe address for the
// whole life of the application: a new echo 60 s after a reply, 10 s after a request that got no
// reply within Timeout. IsConnected holds the last result.
namespace shell {

class PingManager {
public:
    static constexpr double Timeout = 10.0;

    static bool IsConnected() { return s_isConnected; }
    static bool isStarted;

    // Starts the probe as a delayed continuation; later calls do nothing.
    static void StartPing();

private:
    static bool s_isConnected;
};

}  // namespace shell
