/*
 * Turns the program's arguments into options in one pass from left to right, stopping at the first
 * one it cannot accept. Problems are returned as text in the result's Error, not thrown, and
 * options read before the problem stay set, so a caller has to look at Error before using them.
 * When an option is repeated, the later value replaces the earlier one.
 */
#include "CommandLine.h"

#include <charconv>

namespace quelvar {

namespace {

// The number must use up the whole text: "120" gives 120, while "12x" stops at the x and gives
// nothing. Empty text, zero, negatives and numbers too large for a long give nothing either.
std::optional<long> ParseFrameCount(const std::string& text) {
    long value = 0;
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end || value <= 0) return std::nullopt;
    return value;
}

} // namespace

std::string CommandLineHelp() {
    return "Usage: quelvar [options]\n"
           "  --headless           run without window, sound or display\n"
           "  --frames N           stop after N frames\n"
           "  --data-dir DIR       folder for save files (default $XDG_DATA_HOME/Quelvar)\n"
           "  --content-dir DIR    folder of the game's content\n"
           "  --input SCRIPT       scripted input, e.g. key:Space@120,tap:Menu/Quit@300\n"
           "  --check-content      check the content's assets and graphs, then exit\n"
           "  --node-reference     write the node classes' reference (docs/node-reference.md), then exit\n"
           "                       (non-zero when anything is in error)\n"
           "  --help               show this text\n";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineResult result;
    auto& options = result.Options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const auto& argument = arguments[i];
        // Takes the next argument as it stands, even if it looks like an option. Moving i here
        // makes the loop step over the value: with "--frames 10" at 0, i becomes 1 and the loop
        // goes on at 2.
        const auto value = [&](std::string& target) {
            if (i + 1 >= arguments.size()) {
                result.Error = argument + " needs a value";
                return false;
            }
            target = arguments[++i];
            return true;
        };
        if (argument == "--headless") {
            options.Headless = true;
        } else if (argument == "--help" || argument == "-h") {
            options.Help = true;
        } else if (argument == "--check-content") {
            options.CheckContent = true;
        } else if (argument == "--node-reference") {
            options.NodeReference = true;
        } else if (argument == "--frames") {
            std::string text;
            if (!value(text)) return result;
            options.Frames = ParseFrameCount(text);
            if (!options.Frames) {
                result.Error = "--frames needs a positive whole number, not '" + text + "'";
                return result;
            }
        } else if (argument == "--data-dir") {
            if (!value(options.DataDir)) return result;
        } else if (argument == "--content-dir") {
            if (!value(options.ContentDir)) return result;
        } else if (argument == "--input") {
            if (!value(options.InputScript)) return result;
        } else {
            result.Error = "unknown option '" + argument + "'";
            return result;
        }
    }
    return result;
}

} // namespace quelvar
