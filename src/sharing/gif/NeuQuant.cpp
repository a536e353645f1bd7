/*
 * Reduces a picture to 256 colours by training a chain of entries on sampled pixels, then answers
 * nearest-colour lookups. Process has to run before ColourMap or Map: Learn pulls the entries in
 * _learning towards the samples, UnbiasNet scales them down to byte range in _network, and
 * BuildIndex sorts that table for Map. Each row keeps its number from before the sort, which Map
 * returns and ColourMap orders by, so the two agree. The training state is set up only in the
 * constructor, so a second Process continues from the first.
 */
#include "sharing/gif/NeuQuant.h"

#include "sharing/gif/LearningData.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace quelvar::sharing {

namespace {

constexpr int PRIME1 = 499;
constexpr int PRIME2 = 491;
constexpr int PRIME3 = 487;
constexpr int PRIME4 = 503;
constexpr int MIN_PICTURE_BYTES = 3 * PRIME4;

constexpr int MAX_NET_POS = NeuQuant::NET_SIZE - 1;
// Learned channels carry 4 fraction bits, so a byte of 200 is held as 3200 and small pulls are not
// lost to rounding.
constexpr int NET_BIAS_SHIFT = 4;
constexpr int CYCLES = 100;

constexpr int INT_BIAS_SHIFT = 16;
constexpr int INT_BIAS = 1 << INT_BIAS_SHIFT;
constexpr int GAMMA_SHIFT = 10;
constexpr int BETA_SHIFT = 10;
constexpr int BETA = INT_BIAS >> BETA_SHIFT;
// 1024 times BETA, the same ratio as the shift by GAMMA_SHIFT in Contest, which keeps each _bias
// at (256 - _freq) * 1024.
constexpr int BETA_GAMMA = INT_BIAS << (GAMMA_SHIFT - BETA_SHIFT);

constexpr int INIT_RAD = NeuQuant::NET_SIZE >> 3;
constexpr int RADIUS_BIAS_SHIFT = 6;
constexpr int RADIUS_BIAS = 1 << RADIUS_BIAS_SHIFT;
// 2048, or 32 entries with 6 fraction bits. _radPower has 32 slots, so a larger start would
// overrun it.
constexpr int INIT_RADIUS = INIT_RAD * RADIUS_BIAS;
constexpr int RADIUS_DEC = 30;

constexpr int ALPHA_BIAS_SHIFT = 10;
constexpr int INIT_ALPHA = 1 << ALPHA_BIAS_SHIFT;
constexpr int RAD_BIAS_SHIFT = 8;
constexpr int RAD_BIAS = 1 << RAD_BIAS_SHIFT;
constexpr int ALPHA_RAD_BIAS = 1 << (ALPHA_BIAS_SHIFT + RAD_BIAS_SHIFT);

} // namespace

NeuQuant::NeuQuant(int sampleFactor, int sampleBudget)
    : _sampleFactor(sampleFactor), _sampleBudget(sampleBudget) {
    for (int i = 0; i < NET_SIZE; ++i) {
        // Starts as a grey ramp: entry 100 gets 1600 in all three channels, which is byte value
        // 100.
        const int start = (i << (NET_BIAS_SHIFT + 8)) / NET_SIZE;
        for (auto& channel : _learning)
            channel[i] = start;
        _freq[i] = INT_BIAS / NET_SIZE;
        _bias[i] = 0;
    }
}

void NeuQuant::Process(const LearningData& picture) {
    Learn(picture);
    UnbiasNet();
    BuildIndex();
}

std::array<std::uint8_t, NeuQuant::NET_SIZE * 3> NeuQuant::ColourMap() const {
    std::array<int, NET_SIZE> entryOfIndex{};
    // Inverts the numbers in slot 3, because BuildIndex has reordered the rows.
    for (int i = 0; i < NET_SIZE; ++i)
        entryOfIndex[_network[i][3]] = i;
    std::array<std::uint8_t, NET_SIZE * 3> map{};
    for (int i = 0; i < NET_SIZE; ++i)
        for (int channel = 0; channel < 3; ++channel)
            map[i * 3 + channel] = static_cast<std::uint8_t>(_network[entryOfIndex[i]][channel]);
    return map;
}

namespace {

using Channels = std::array<std::array<int, NeuQuant::NET_SIZE>, 3>;
using Entries = std::array<int, NeuQuant::NET_SIZE>;

struct Winners {
    int Closest;
    int ClosestWithBias;
};

// The closest entry, and the closest once each entry's frequency bias is
// counted. Split into plain loops over the entries, which the compiler
// vectorises; the first best entry still wins.
[[gnu::always_inline]] inline Winners ClosestOf(const Channels& learning, const Entries& bias, int c0, int c1,
                                                int c2) {
    const auto& [n0, n1, n2] = learning;
    Entries distances;
    Entries biasDistances;
    int bestDistance = std::numeric_limits<int>::max();
    int bestBiasDistance = bestDistance;
    for (int i = 0; i < NeuQuant::NET_SIZE; ++i) {
        distances[i] = std::abs(n0[i] - c0) + std::abs(n1[i] - c1) + std::abs(n2[i] - c2);
        // An entry that seldom wins has a positive bias and looks closer. One win costs 65536,
        // which the shift by 12 turns into 16, one byte step of colour.
        biasDistances[i] = distances[i] - (bias[i] >> (INT_BIAS_SHIFT - NET_BIAS_SHIFT));
        bestDistance = std::min(bestDistance, distances[i]);
        bestBiasDistance = std::min(bestBiasDistance, biasDistances[i]);
    }
    const auto first = [](const Entries& values, int value) {
        return static_cast<int>(std::find(values.begin(), values.end(), value) - values.begin());
    };
    return {first(distances, bestDistance), first(biasDistances, bestBiasDistance)};
}

#if defined(__GNUC__) && defined(__x86_64__)
// The search is most of the learning time: where the processor has AVX2 its
// loops run in the wider registers, with the same results. Chosen at run time
// by hand, not by an ifunc, whose resolver would run before a sanitizer's
// runtime is ready.
[[gnu::target("avx2")]] Winners WideClosest(const Channels& learning, const Entries& bias, int c0, int c1,
                                            int c2) {
    // ClosestOf is forced inline so that its loops are compiled for this function's AVX2 target.
    return ClosestOf(learning, bias, c0, c1, c2);
}

Winners Closest(const Channels& learning, const Entries& bias, int c0, int c1, int c2) {
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide) return WideClosest(learning, bias, c0, c1, c2);
    return ClosestOf(learning, bias, c0, c1, c2);
}
#else
Winners Closest(const Channels& learning, const Entries& bias, int c0, int c1, int c2) {
    return ClosestOf(learning, bias, c0, c1, c2);
}
#endif

} // namespace

// The closest entry gains frequency, every other one loses a little; the
// closest with the bias counted is the one that learns.
int NeuQuant::Contest(int c0, int c1, int c2) {
    const auto winners = Closest(_learning, _bias, c0, c1, c2);
    for (int i = 0; i < NET_SIZE; ++i) {
        // The shift gives 0 below a frequency of 1024, so nothing decays at first: from 256 an
        // entry needs 12 wins of 64 to get there, and then a round takes 1 and adds 1024 of bias.
        const int betaFreq = _freq[i] >> BETA_SHIFT;
        _freq[i] -= betaFreq;
        _bias[i] += betaFreq << GAMMA_SHIFT;
    }
    _freq[winners.Closest] += BETA;
    _bias[winners.Closest] -= BETA_GAMMA;
    return winners.ClosestWithBias;
}

void NeuQuant::Learn(const LearningData& picture) {
    // Offsets count bytes of three per pixel, as the published form does.
    const int length = static_cast<int>(picture.PixelCount() * 3);
    if (length < MIN_PICTURE_BYTES) _sampleFactor = 1;
    const int alphaDec = 30 + (_sampleFactor - 1) / 3;

    // The step is a prime number of pixels that does not divide the picture's length, so the walk
    // reaches every pixel before repeating one. The factor 3 keeps pix on a pixel boundary.
    int step;
    if (length < MIN_PICTURE_BYTES)
        step = 3;
    else if (length % PRIME1 != 0)
        step = 3 * PRIME1;
    else if (length % PRIME2 != 0)
        step = 3 * PRIME2;
    else if (length % PRIME3 != 0)
        step = 3 * PRIME3;
    else
        step = 3 * PRIME4;

    int samplePixels = length / (3 * _sampleFactor);
    // The budget can lower the count but not raise it. For 100,000 pixels at factor 10 the count
    // is 10,000 and one walk takes 200 samples, so a budget of 100 is lifted to 400.
    if (_sampleBudget != UNBOUNDED)
        samplePixels = std::min(samplePixels, std::max(_sampleBudget, 2 * (length / step)));
    int delta = samplePixels / CYCLES;
    int alpha = INIT_ALPHA;
    int radius = INIT_RADIUS;

    // Pull strength by distance from the winner, falling off as a parabola: at rad 32 and full
    // alpha, distance 16 gives 196608 of 262144, three quarters of the way. alpha is captured by
    // reference so that later calls see its decayed value.
    const auto setRadPower = [this, &alpha](int rad) {
        for (int i = 0; i < rad; ++i)
            _radPower[i] = alpha * (((rad * rad - i * i) * RAD_BIAS) / (rad * rad));
    };
    int rad = radius >> RADIUS_BIAS_SHIFT;
    // A radius of 1 reaches no neighbour, since both limits in AlterNeighbours are exclusive.
    if (rad <= 1) rad = 0;
    setRadPower(rad);

    int pix = 0;
    for (int i = 0; i < samplePixels;) {
        const auto pixel = picture.Pixel(static_cast<size_t>(pix / 3));
        const int c0 = pixel[0] << NET_BIAS_SHIFT;
        const int c1 = pixel[1] << NET_BIAS_SHIFT;
        const int c2 = pixel[2] << NET_BIAS_SHIFT;
        const int winner = Contest(c0, c1, c2);
        AlterSingle(alpha, winner, c0, c1, c2);
        if (rad != 0) AlterNeighbours(rad, winner, c0, c1, c2);

        pix += step;
        // One subtraction is enough, as the step is never longer than a picture that gets this
        // far.
        if (pix >= length) pix -= length;
        ++i;
        // Fewer than 100 samples give a delta of 0, which the remainder below cannot divide by.
        if (delta == 0) delta = 1;
        if (i % delta == 0) {
            alpha -= alpha / alphaDec;
            radius -= radius / RADIUS_DEC;
            rad = radius >> RADIUS_BIAS_SHIFT;
            if (rad <= 1) rad = 0;
            setRadPower(rad);
        }
    }
}

void NeuQuant::UnbiasNet() {
    for (int i = 0; i < NET_SIZE; ++i) {
        for (int channel = 0; channel < 3; ++channel)
            _network[i][channel] = _learning[channel][i] >> NET_BIAS_SHIFT;
        // Recorded before BuildIndex moves the rows; it is the entry's palette index from here on.
        _network[i][3] = i;
    }
}

// Sorts the entries by their middle channel and indexes where each value starts.
void NeuQuant::BuildIndex() {
    int previous = 0;
    int startPos = 0;
    for (int i = 0; i < NET_SIZE; ++i) {
        int smallPos = i;
        int smallValue = _network[i][1];
        for (int j = i + 1; j < NET_SIZE; ++j)
            if (_network[j][1] < smallValue) {
                smallPos = j;
                smallValue = _network[j][1];
            }
        if (i != smallPos) std::swap(_network[i], _network[smallPos]);
        // A new value closes the run before it. If rows 0 to 9 hold 0 and row 10 holds 5, then
        // value 0 points to the middle of its run, row 5, and the absent values 1 to 4 point to
        // row 10.
        if (smallValue != previous) {
            _netIndex[previous] = (startPos + i) >> 1;
            for (int j = previous + 1; j < smallValue; ++j)
                _netIndex[j] = i;
            previous = smallValue;
            startPos = i;
        }
    }
    _netIndex[previous] = (startPos + MAX_NET_POS) >> 1;
    for (int j = previous + 1; j < 256; ++j)
        _netIndex[j] = MAX_NET_POS;
}

int NeuQuant::Map(int c0, int c1, int c2) const {
    // Above the largest possible distance, 765, so for byte channels the first row looked at is
    // always taken.
    int bestDistance = 1000;
    int best = -1;
    // c1 is used as an index and must be 0 to 255. The search walks outwards from here both ways,
    // and each side stops once the middle channel alone is as far off as the best match, because
    // the rows beyond it are no closer.
    int up = _netIndex[c1];
    int down = up - 1;
    const auto consider = [&](const std::array<int, 4>& entry, int distance) {
        distance += std::abs(entry[0] - c0);
        if (distance >= bestDistance) return;
        distance += std::abs(entry[2] - c2);
        if (distance >= bestDistance) return;
        bestDistance = distance;
        best = entry[3];
    };
    while (up < NET_SIZE || down >= 0) {
        if (up < NET_SIZE) {
            const auto& entry = _network[up];
            // Negative when c1 is above every row's middle channel, as the index then gives the
            // last row; hence the abs below.
            const int distance = entry[1] - c1;
            if (distance >= bestDistance) {
                up = NET_SIZE;
            } else {
                ++up;
                consider(entry, std::abs(distance));
            }
        }
        if (down >= 0) {
            const auto& entry = _network[down];
            const int distance = c1 - entry[1];
            if (distance >= bestDistance) {
                down = -1;
            } else {
                --down;
                consider(entry, std::abs(distance));
            }
        }
    }
    return best;
}

void NeuQuant::AlterSingle(int alpha, int i, int c0, int c1, int c2) {
    const int colour[] = {c0, c1, c2};
    for (int channel = 0; channel < 3; ++channel) {
        int& value = _learning[channel][i];
        // At the initial alpha of 1024 the entry jumps right onto the colour. Later it moves part
        // of the way and never past it, so values stay within 0 to 4080.
        value -= (alpha * (value - colour[channel])) / INIT_ALPHA;
    }
}

void NeuQuant::AlterNeighbours(int radius, int i, int c0, int c1, int c2) {
    // Both limits are exclusive and clipped to the chain: entry 2 with radius 32 pulls 0 and 1
    // below it and 3 to 33 above it.
    const int low = std::max(i - radius, -1);
    const int high = std::min(i + radius, NET_SIZE);
    const int colour[] = {c0, c1, c2};
    const auto pull = [&](int entry, int amount) {
        for (int channel = 0; channel < 3; ++channel) {
            int& value = _learning[channel][entry];
            value -= (amount * (value - colour[channel])) / ALPHA_RAD_BIAS;
        }
    };
    int j = i + 1;
    int k = i - 1;
    int m = 1;
    while (j < high || k > low) {
        // The distance m stays below the radius, so it stays within the part of _radPower that
        // Learn last filled.
        const int amount = _radPower[m++];
        if (j < high) pull(j++, amount);
        if (k > low) pull(k--, amount);
    }
}

} // namespace quelvar::sharing
