/*
 * Converts room types and shapes between enum, number and name, and builds numbered orderings of
 * room types. Both name tables are indexed by enum value, so their order must follow the enums,
 * and their length sets the range of numbers accepted.
 */
#include "scavenge/generation/RoomTypes.h"

#include <array>

namespace quelvar {

namespace {

constexpr std::array<std::string_view, 7> ROOM_TYPE_NAMES{
    "CommandCentre",   "Cafeteria",       "Bathroom", "ScienceRoom",
    "SleepingQuaters", "EngineeringRoom", "Corridor"};
constexpr std::array<std::string_view, 7> ROOM_SHAPE_NAMES{
    "RectangleLeft", "CutSmallLeft",  "CutLargeLeft",    "RectangleRight",
    "CutSmallRight", "CutLargeRight", "VerticalCorridor"};

template <typename E, size_t N>
std::optional<E> Named(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

template <typename E, size_t N> std::optional<E> Of(const std::array<std::string_view, N>&, int value) {
    // The table is passed only for its length: with seven names, 0 to 6 are accepted and 7 gives
    // nullopt.
    if (value < 0 || value >= static_cast<int>(N)) return std::nullopt;
    return static_cast<E>(value);
}

template <typename E, size_t N>
std::string ListPrint(const std::array<std::string_view, N>& names, const std::vector<E>& values) {
    std::string text;
    for (E value : values) {
        // The separator follows the last name too, as in "Bathroom : Corridor : ".
        text += names[static_cast<size_t>(value)];
        text += " : ";
    }
    return text;
}

} // namespace

std::string_view RoomTypeName(RoomType type) {
    // There is no range check here, so a raw number has to go through RoomTypeOf first.
    return ROOM_TYPE_NAMES[static_cast<size_t>(type)];
}

std::string_view RoomShapeName(RoomShape shape) {
    return ROOM_SHAPE_NAMES[static_cast<size_t>(shape)];
}

std::optional<RoomType> RoomTypeNamed(std::string_view name) {
    return Named<RoomType>(ROOM_TYPE_NAMES, name);
}

std::optional<RoomShape> RoomShapeNamed(std::string_view name) {
    return Named<RoomShape>(ROOM_SHAPE_NAMES, name);
}

std::optional<RoomType> RoomTypeOf(int value) {
    return Of<RoomType>(ROOM_TYPE_NAMES, value);
}

std::optional<RoomShape> RoomShapeOf(int value) {
    return Of<RoomShape>(ROOM_SHAPE_NAMES, value);
}

const std::vector<RoomType>& RoomTypeSequence() {
    // Corridor is left out, and the order is alphabetical, not that of the enum. Reordering the
    // list changes which ordering perm gives for an index.
    static const std::vector<RoomType> sequence{RoomType::Bathroom,      RoomType::Cafeteria,
                                                RoomType::CommandCentre, RoomType::EngineeringRoom,
                                                RoomType::ScienceRoom,   RoomType::SleepingQuaters};
    return sequence;
}

// Reads index as digits of a shrinking base, each picking one entry from what is left. For {A, B,
// C}, index 4 and b 3: 4 % 3 picks B, 4 / 3 leaves 1, which picks C from {A, C}, and A remains.
// Indexes 0 to 5 give the six orderings and 6 repeats 0. The index must not be negative, or k
// falls outside the pool.
std::vector<RoomType> perm(const std::vector<RoomType>& sequence, int index, int b) {
    std::vector<RoomType> pool = sequence;
    std::vector<RoomType> order;
    for (int i = 0; i < b && !pool.empty(); ++i) {
        const int size = static_cast<int>(pool.size());
        const auto k = static_cast<size_t>(index % size);
        order.push_back(pool[k]);
        // The last entry fills the gap, which saves shifting the rest but reorders the pool, so it
        // also decides which ordering an index stands for.
        pool[k] = pool.back();
        pool.pop_back();
        index /= size;
    }
    return order;
}

// Gives 1 for n below 2. With a 32-bit int, 12 is the largest n whose result fits.
int factorial(int n) {
    int product = 1;
    for (int i = 2; i <= n; ++i)
        product *= i;
    return product;
}

std::string RoomTypesListPrint(const std::vector<RoomType>& types) {
    return ListPrint(ROOM_TYPE_NAMES, types);
}

std::string RoomShapeListPrint(const std::vector<RoomShape>& shapes) {
    return ListPrint(ROOM_SHAPE_NAMES, shapes);
}

} // namespace quelvar
