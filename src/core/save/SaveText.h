#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

// A save file's text as it is collected: short parts copied here, a member's long kept record
// referred to where it lies. The kept records are most of a late night's save, so the text is
// handed to the cipher in pieces and never copied whole.
class SaveText {
public:
    void Clear();
    SaveText& operator+=(std::string_view part);
    SaveText& operator+=(char part);
    // Takes back the last character copied.
    void DropLast();
    // A kept text, unchanged until this text is used; a short one is copied.
    void Refer(const std::string& kept);

    // The pieces in order; they stay valid until this text or a referred text changes.
    const std::vector<std::string_view>& Pieces() const;
    size_t Size() const;
    // The pieces joined, into a buffer that keeps its room for the next night.
    void JoinInto(std::string& text) const;
    std::string Joined() const;

private:
    // A piece in _own, by place: _own may move as it grows.
    struct Piece {
        const std::string* Kept;
        size_t Offset;
        size_t Length;
    };

    std::string _own;
    std::vector<Piece> _pieces;
    mutable std::vector<std::string_view> _views;
};

} // namespace quelvar
