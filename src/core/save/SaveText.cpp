/*
 * Collects a text as a list of pieces, each a stretch of _own or a pointer to a text kept
 * elsewhere. Adding "ab", a referred text of 600 characters and "c" leaves "abc" in _own and
 * pieces of lengths 2, 600 and 1. Pieces turns them into views, from which JoinInto and Joined
 * build the whole text.
 */
#include "core/save/SaveText.h"

namespace quelvar {

namespace {

// Below this a copy costs less than a piece of its own.
constexpr size_t SHORTEST_REFERRED = 512;

} // namespace

void SaveText::Clear() {
    _own.clear();
    _pieces.clear();
}

SaveText& SaveText::operator+=(std::string_view part) {
    if (_pieces.empty() || _pieces.back().Kept) _pieces.push_back({nullptr, _own.size(), 0});
    _own += part;
    _pieces.back().Length += part.size();
    return *this;
}

SaveText& SaveText::operator+=(char part) {
    return *this += std::string_view(&part, 1);
}

// The last piece must be a copied one that is not empty, because _own and that piece shrink
// together.
void SaveText::DropLast() {
    _own.pop_back();
    if (--_pieces.back().Length == 0) _pieces.pop_back();
}

void SaveText::Refer(const std::string& kept) {
    if (kept.size() < SHORTEST_REFERRED) {
        *this += kept;
        return;
    }
    _pieces.push_back({&kept, 0, kept.size()});
}

const std::vector<std::string_view>& SaveText::Pieces() const {
    // Each call refills the same vector, so a reference from an earlier call shows the new views.
    _views.clear();
    for (const auto& piece : _pieces)
        _views.push_back(piece.Kept ? std::string_view(*piece.Kept)
                                    : std::string_view(_own).substr(piece.Offset, piece.Length));
    return _views;
}

size_t SaveText::Size() const {
    size_t size = 0;
    for (const auto& piece : _pieces)
        size += piece.Length;
    return size;
}

void SaveText::JoinInto(std::string& text) const {
    text.clear();
    text.reserve(Size());
    for (const auto piece : Pieces())
        text += piece;
}

std::string SaveText::Joined() const {
    std::string text;
    JoinInto(text);
    return text;
}

} // namespace quelvar
