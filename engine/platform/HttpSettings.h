// Limits of the HTTP client: time-outs and reply sizes.
#pragma once

#include <chrono>
#include <cstddef>

namespace engine {

/// Limits applied to every download of an HttpClient.
struct HttpSettings {
    /// Longest wait for the connection (and TLS handshake) to open, in milliseconds; default 10 s.
    std::chrono::milliseconds connectTimeout{10'000};
    /// Longest time a whole download may take, connecting included, in milliseconds; default 30 s.
    std::chrono::milliseconds totalTimeout{30'000};
    /// Largest body of a text download, in bytes; default 1 MiB.
    std::size_t maxTextBytes = std::size_t{1} << 20;
    /// Largest body of a picture download, in bytes; default 8 MiB.
    std::size_t maxPictureBytes = std::size_t{8} << 20;
    /// Largest decoded picture, in pixels; default 4096 x 4096.
    std::size_t maxPicturePixels = std::size_t{4096} * 4096;
};

}  // namespace engine
