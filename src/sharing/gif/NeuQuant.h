#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace quelvar::sharing {

// The NeuQuant neural-net colour quantiser (Dekker, 1994) in its published form:
// a self-organising map of 256 entries trained on sampled pixels. Colours are
// three bytes in the picture's own order.
class NeuQuant {
public:
    static constexpr int NET_SIZE = 256;

    // The picture stays the caller's and must outlive Learn.
    NeuQuant(std::span<const std::uint8_t> picture, int sampleFactor);

    // Trains the network, then builds the palette and the search index.
    void Process();
    // 256 entries of three bytes.
    std::array<std::uint8_t, NET_SIZE * 3> ColourMap() const;
    // The index of the entry nearest the colour (sum of channel distances).
    int Map(int c0, int c1, int c2) const;

private:
    void Learn();
    void UnbiasNet();
    void BuildIndex();
    int Contest(int c0, int c1, int c2);
    void AlterSingle(int alpha, int i, int c0, int c1, int c2);
    void AlterNeighbours(int radius, int i, int c0, int c1, int c2);

    std::span<const std::uint8_t> _picture;
    int _sampleFactor;
    // While learning, the entries' channels one array each, so the contest's
    // loops run over contiguous values.
    std::array<std::array<int, NET_SIZE>, 3> _learning{};
    // Once unbiased: per entry its three channels and its palette index.
    std::array<std::array<int, 4>, NET_SIZE> _network{};
    std::array<int, 256> _netIndex{};
    std::array<int, NET_SIZE> _bias{};
    std::array<int, NET_SIZE> _freq{};
    std::array<int, NET_SIZE / 8> _radPower{};
};

} // namespace quelvar::sharing
