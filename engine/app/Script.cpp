// Script parsing and validation of every command's arguments.
#include "engine/app/Script.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace engine {
namespace {

// Turns script text into a list of commands whose arguments are already checked, so that whatever
// runs them can index and convert arguments without testing again. Each line loses its comment, is
// split into tokens, gives up an optional "at" or "frame" prefix, and is then matched against a
// table of argument shapes. Checks the table cannot express, such as numeric arguments and their
// ranges, follow by command name. Parsing ends at the first bad line with its file and line number
// in the error.
struct Shape {
    size_t minArgs;
    size_t maxArgs;
    /// Everything after the first `jsonAfter` arguments is one JSON value.
    int jsonAfter;
    // The words allowed as first argument; empty means that the table does not restrict it.
    std::vector<std::string> firstChoices;
};

// A command name missing from this table is refused by ParseScript, so a new command needs an
// entry here. The counts leave out the JSON value, which is cut off before they are compared.
const std::map<std::string, Shape>& Shapes() {
    static const std::map<std::string, Shape> shapes = {
        {"axis", {2, 2, -1, {}}},
        {"button", {2, 2, -1, {"down", "up"}}},
        {"key", {2, 2, -1, {"down", "up", "press"}}},
        {"touch", {4, 4, -1, {"down", "drag", "up"}}},
        {"click", {1, 1, -1, {}}},
        {"call", {1, 1, 1, {}}},
        {"set", {1, 1, 1, {}}},
        {"move", {4, 4, -1, {}}},
        {"load", {1, 1, -1, {}}},
        {"timescale", {1, 1, -1, {}}},
        {"dump", {1, 1, -1, {}}},
    };
    return shapes;
}

/// A finite number (strtod also takes "nan" and "inf", which no command means).
bool IsNumber(const std::string& s) {
    // Without this, strtod would stop at the terminator of an empty string and the test below
    // would accept it as 0.
    if (s.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(s.c_str(), &end);
    // The finite test also refuses numbers too large for a double, such as "1e999", which strtod
    // turns into infinity.
    return end && *end == '\0' && std::isfinite(value);
}

constexpr double kMaxTimeScale = 100;
/// Touch ids are small: one per finger.
constexpr int kMostPointerId = 1000;

/// Splits at blanks, honouring double quotes; returns false on an unterminated quote.
bool Tokenize(const std::string& line, std::vector<std::string>& tokens, std::vector<size_t>& ends) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        // Blanks at the end of a line must not produce an empty token.
        if (i >= line.size()) break;
        std::string token;
        if (line[i] == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') {
                // A backslash makes the next character literal, so a quoted token can contain a
                // double quote.
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                token += line[i++];
            }
            if (i >= line.size()) return false;
            ++i;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') token += line[i++];
        }
        tokens.push_back(token);
        // The offset just past the token, closing quote included; ParseScript uses it to cut the
        // JSON value out of the original line.
        ends.push_back(i);
    }
    return true;
}

std::string StripComment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // Quotes are tracked so that a "#" inside a quoted text, such as "#fff", does not start a
        // comment.
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

}  // namespace

// Appends to `out` without clearing it, and commands from the lines before an error stay in it.
bool ParseScript(const std::string& text, const std::string& file, std::vector<ScriptCommand>& out,
                 std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        const std::string line = StripComment(raw);
        const auto fail = [&](const std::string& why) {
            error = file + ":" + std::to_string(lineNumber) + ": " + why;
            return false;
        };
        std::vector<std::string> tokens;
        std::vector<size_t> ends;
        if (!Tokenize(line, tokens, ends)) return fail("unterminated quote");
        // Blank and comment-only lines give no command but have been counted, so reported line
        // numbers match the file.
        if (tokens.empty()) continue;

        ScriptCommand cmd;
        cmd.line = lineNumber;
        // Index of the command's own token: 0 without a timing prefix, 2 after "at 1.5" or "frame
        // 90".
        size_t at = 0;
        if (tokens[0] == "at" || tokens[0] == "frame") {
            // Three tokens are the least that leave a command name at index 2.
            if (tokens.size() < 3 || !IsNumber(tokens[1]))
                return fail("\"" + tokens[0] + "\" needs a number and a command");
            if (tokens[0] == "at") {
                cmd.when = ScriptCommand::When::AtTime;
                cmd.time = std::strtod(tokens[1].c_str(), nullptr);
                if (cmd.time < 0) return fail("time must not be negative");
            } else {
                cmd.when = ScriptCommand::When::AtFrame;
                const std::string& number = tokens[1];
                const auto [end, status] =
                    std::from_chars(number.data(), number.data() + number.size(), cmd.frame);
                // IsNumber lets "1.5" and "1e3" through; from_chars stops at the "." or the "e",
                // so the end test refuses them.
                if (status != std::errc() || end != number.data() + number.size())
                    return fail("a frame is a whole number, got \"" + number + "\"");
                if (cmd.frame < 1) return fail("frames count from 1");
            }
            at = 2;
        }
        cmd.name = tokens[at];
        const auto shape = Shapes().find(cmd.name);
        if (shape == Shapes().end()) return fail("unknown command \"" + cmd.name + "\"");
        // An untimed dump waits for the end of the run, while "at 2 dump ..." keeps its time.
        if (cmd.name == "dump" && at == 0) cmd.when = ScriptCommand::When::End;

        const Shape& s = shape->second;
        std::vector<std::string> args(tokens.begin() + static_cast<std::ptrdiff_t>(at + 1), tokens.end());
        if (s.jsonAfter >= 0 && args.size() > static_cast<size_t>(s.jsonAfter)) {
            // The JSON comes from the line and not from the tokens, which have lost their quotes
            // and blanks. In `set Lamp/Light.name "red"` the path is token 1, so the cut starts at
            // ends[1] and keeps the quotes around red.
            const size_t jsonStart = ends[at + static_cast<size_t>(s.jsonAfter)];
            cmd.json = line.substr(jsonStart);
            args.resize(static_cast<size_t>(s.jsonAfter));
            // The last argument turns exceptions off, so bad JSON comes back as a discarded value.
            if (nlohmann::json::parse(cmd.json, nullptr, false).is_discarded())
                return fail("not a JSON value: " + cmd.json);
        }
        if (args.size() < s.minArgs || args.size() > s.maxArgs) {
            // Appended piece by piece: GCC 12 reports a false -Wrestrict on `"-" + std::to_string(n)`.
            std::string counts = std::to_string(s.minArgs);
            if (s.maxArgs != s.minArgs) counts.append("-").append(std::to_string(s.maxArgs));
            return fail("\"" + cmd.name + "\" takes " + counts + " arguments");
        }
        // The argument count does not cover the JSON, so "set" is checked separately; "call" may
        // go without and then has an empty `json`.
        if (cmd.name == "set" && cmd.json.empty()) return fail("\"set\" needs a JSON value");
        // Reading args[0] relies on the count check above, as the commands with a choice list
        // require at least two arguments.
        if (!s.firstChoices.empty() &&
            std::find(s.firstChoices.begin(), s.firstChoices.end(), args[0]) == s.firstChoices.end()) {
            return fail("\"" + cmd.name + "\" cannot \"" + args[0] + "\"");
        }
        const auto numbersFrom = [&](size_t first) {
            for (size_t i = first; i < args.size(); ++i) {
                if (!IsNumber(args[i])) return false;
            }
            return true;
        };
        // Counting starts at 1 where the first argument is a name or an action, and at 0 for
        // "timescale", whose only argument is the number.
        if ((cmd.name == "axis" && !numbersFrom(1)) || (cmd.name == "touch" && !numbersFrom(1)) ||
            (cmd.name == "move" && !numbersFrom(1)) || (cmd.name == "timescale" && !numbersFrom(0))) {
            return fail("\"" + cmd.name + "\" needs numbers");
        }
        if (cmd.name == "touch") {
            const double id = std::strtod(args[1].c_str(), nullptr);
            // Comparing with the floor refuses ids such as 1.5, which the numeric check alone
            // accepts.
            if (!(id >= 0 && id <= kMostPointerId && id == std::floor(id)))
                return fail("a touch id is a whole number from 0 to " + std::to_string(kMostPointerId));
        }
        if (cmd.name == "timescale") {
            const double scale = std::strtod(args[0].c_str(), nullptr);
            if (!(scale >= 0 && scale <= kMaxTimeScale))
                return fail("time scale must be from 0 to " +
                            std::to_string(static_cast<int>(kMaxTimeScale)));
        }
        // The move comes last because the checks above still read `args`.
        cmd.args = std::move(args);
        out.push_back(std::move(cmd));
    }
    return true;
}

}  // namespace engine
