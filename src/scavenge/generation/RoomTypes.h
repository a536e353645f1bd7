#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

enum class RoomType {
    CommandCentre = 0,
    Cafeteria = 1,
    Bathroom = 2,
    ScienceRoom = 3,
    SleepingQuaters = 4,
    EngineeringRoom = 5,
    Corridor = 6
};

// A room scene fits a slot only when both have the same shape.
enum class RoomShape {
    RectangleLeft = 0,
    CutSmallLeft = 1,
    CutLargeLeft = 2,
    RectangleRight = 3,
    CutSmallRight = 4,
    CutLargeRight = 5,
    VerticalCorridor = 6
};

std::string_view RoomTypeName(RoomType type);
std::string_view RoomShapeName(RoomShape shape);
// None for a name or value outside the enumeration.
std::optional<RoomType> RoomTypeNamed(std::string_view name);
std::optional<RoomShape> RoomShapeNamed(std::string_view name);
std::optional<RoomType> RoomTypeOf(int value);
std::optional<RoomShape> RoomShapeOf(int value);

// The six room types in the order the order numbers count from.
const std::vector<RoomType>& RoomTypeSequence();

// The index-th order of the sequence's first b entries, as mixed-radix digits;
// indices past the last order wrap round.
std::vector<RoomType> perm(const std::vector<RoomType>& sequence, int index, int b);
int factorial(int n);

// Each name followed by " : ".
std::string RoomTypesListPrint(const std::vector<RoomType>& types);
std::string RoomShapeListPrint(const std::vector<RoomShape>& shapes);

// The ship's seeds; a negative one leaves the choice to chance (for ItemSeed
// only -1 does).
struct BaseSeed {
    int RoomSeed = -1;
    int CorridorSeed = -1;
    int LeftModuleSeed = -1;
    int RightModuleSeed = -1;
    int ItemSeed = -1;

    void Setup() { *this = BaseSeed{}; }
    bool operator==(const BaseSeed&) const = default;
};

} // namespace quelvar
