#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quelvar {

// The signed-in player the save store opens for; start-up makes the local one (-1).
class ConsoleUser {
public:
    explicit ConsoleUser(int consolePlayerId) : ConsolePlayerId(consolePlayerId) {}

    const std::string& ConsolePlayerName() const { return _consolePlayerName; }
    void SetConsolePlayerName(std::string name) { _consolePlayerName = std::move(name); }
    const std::array<std::uint8_t, 16>& SessionId() const { return _sessionId; }

    int ConsolePlayerId;
    std::string ConsolePlayerUID;

private:
    std::string _consolePlayerName;
    std::array<std::uint8_t, 16> _sessionId{};
};

// What the existence test answers; it never answers Damaged.
enum class ESaveFileExists { Exists = 0, NotExists = 1, Damaged = 2 };

} // namespace quelvar
