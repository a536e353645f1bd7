#pragma once

#include <array>
#include <cstdint>

namespace quelvar::sharing {

class LearningData;

// The NeuQuant neural-net colour quantiser (Dekker, 1994) in its published form:
// a self-organising map of 256 entries trained on sampled pixels. Colours are
// three bytes in the picture's own order.
class NeuQuant {
public:
    static constexpr int NET_SIZE = 256;
    static constexpr int UNBOUNDED = 0;

    // A sample budget bounds how many pixels learning visits (UNBOUNDED: the
    // published count), though never below two walks over the whole picture.
    explicit NeuQuant(int sampleFactor, int sampleBudget = UNBOUNDED);

    // Trains the network on the picture, then builds the palette and the search index.
    void Process(const LearningData& picture);
    // 256 entries of three bytes.
    std::array<std::uint8_t, NET_SIZE * 3> ColourMap() const;
    // The index of the entry nearest the colour (sum of channel distances).
    int Map(int c0, int c1, int c2) const;

private:
    void Learn(const LearningData& picture);
    void UnbiasNet();
    void BuildIndex();
    int Contest(int c0, int c1, int c2);
    void AlterSingle(int alpha, int i, int c0, int c1, int c2);
    void AlterNeighbours(int radius, int i, int c0, int c1, int c2);

    int _sampleFactor;
    int _sampleBudget;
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
