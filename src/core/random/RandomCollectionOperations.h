#pragma once

#include "platform/random/Random.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <ranges>
#include <utility>

namespace quelvar {

// Random picks from collections (arrays, vectors, spans) and the extreme
// element by a value. Picks need a collection that is not empty.
class RandomCollectionOperations {
public:
    template <std::ranges::random_access_range C> static decltype(auto) RandomElement(const C& elements) {
        return RandomElement(platform::Random::Source(), elements);
    }
    // The same, drawing from a stream of the caller's.
    template <std::ranges::random_access_range C>
    static decltype(auto) RandomElement(platform::IRandomSource& source, const C& elements) {
        return elements[RandomIndex(source, std::ranges::size(elements))];
    }

    // A negative seed draws the index; any other is the index itself.
    template <std::ranges::random_access_range C>
    static decltype(auto) RandomElement(const C& elements, int seed, int& index) {
        return RandomElement(platform::Random::Source(), elements, seed, index);
    }
    template <std::ranges::random_access_range C>
    static decltype(auto) RandomElement(platform::IRandomSource& source, const C& elements, int seed,
                                        int& index) {
        index = seed < 0 ? static_cast<int>(RandomIndex(source, std::ranges::size(elements))) : seed;
        return elements[static_cast<size_t>(index)];
    }

    // An index in [0, count) from the stream; count must not be 0.
    static size_t RandomIndex(platform::IRandomSource& source, size_t count) {
        return static_cast<size_t>(source.Range(0, static_cast<int>(count)));
    }

    template <std::ranges::random_access_range C> static decltype(auto) LastElement(const C& elements) {
        return elements[std::ranges::size(elements) - 1];
    }

    // The first element with the greatest value. getValue gives an optional
    // float; elements without a value, or whose value is not a number, are
    // never chosen.
    template <std::ranges::random_access_range C, typename GetValue>
    static std::optional<std::ranges::range_value_t<C>> MaxElement(const C& elements, GetValue getValue) {
        return Extreme(elements, getValue, std::numeric_limits<float>::lowest(), std::greater<float>());
    }

    template <std::ranges::random_access_range C, typename GetValue>
    static std::optional<std::ranges::range_value_t<C>> MinElement(const C& elements, GetValue getValue) {
        return Extreme(elements, getValue, std::numeric_limits<float>::max(), std::less<float>());
    }

    // In place, from the end; every permutation is equally likely.
    template <std::ranges::random_access_range C> static void Shuffle(C&& elements) {
        size_t n = std::ranges::size(elements);
        while (n > 1) {
            const size_t k = RandomIndex(n) % n;
            --n;
            std::swap(elements[k], elements[n]);
        }
    }

private:
    static size_t RandomIndex(size_t count) { return RandomIndex(platform::Random::Source(), count); }

    template <typename C, typename GetValue, typename Better>
    static std::optional<std::ranges::range_value_t<C>> Extreme(const C& elements, GetValue& getValue,
                                                                float start, Better better) {
        float best = start;
        std::optional<size_t> index;
        for (size_t i = 0; i < std::ranges::size(elements); ++i) {
            const std::optional<float> value = getValue(elements[i]);
            if (value && better(*value, best)) {
                best = *value;
                index = i;
            }
        }
        if (!index) return std::nullopt;
        return elements[*index];
    }
};

} // namespace quelvar
