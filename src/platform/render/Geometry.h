#pragma once

namespace quelvar::platform {

struct Point {
    float X = 0;
    float Y = 0;

    Point operator+(Point other) const { return {X + other.X, Y + other.Y}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    float Width = 0;
    float Height = 0;

    bool operator==(const Size&) const = default;
};

// Left, top, width and height; y grows downwards.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    Point Origin() const { return {X, Y}; }
    Rect MovedBy(Point offset) const { return {X + offset.X, Y + offset.Y, Width, Height}; }
    // Half-open, so two rectangles that share an edge never both contain a point.
    bool Intersects(const Rect& other) const {
        return X < other.X + other.Width && other.X < X + Width && Y < other.Y + other.Height &&
               other.Y < Y + Height;
    }
    bool Contains(Point point) const {
        return point.X >= X && point.X < X + Width && point.Y >= Y && point.Y < Y + Height;
    }
    bool operator==(const Rect&) const = default;
};

// Every rectangle and point of the interface is in this resolution; the backends scale it
// to the window.
constexpr Size REFERENCE_RESOLUTION{1920, 1080};

} // namespace quelvar::platform
