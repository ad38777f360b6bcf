// The runners' command scripts: timed lines such as "at 1.5 axis Horizontal 0.5".
//
// Format, one command a line; '#' starts a comment; blank lines are ignored:
//   [at SECONDS | frame N] COMMAND ARGUMENTS
// SECONDS is unscaled runner time: the command runs before the first frame that starts at or after it.
// "frame N" runs before frame N (the first frame is 1). Without a prefix a command runs before the
// first frame, except `dump`, which then records at the end of the run. Arguments are separated by
// blanks; "double quotes" keep blanks inside one argument. Commands:
//   axis NAME VALUE                  set a virtual axis ("Horizontal", "Vertical", ...)
//   button down|up NAME              press or release a virtual button
//   key down|up|press KEY            a keyboard key (press = down now, up next frame)
//   touch down|drag|up ID X Y        a pointer at screen pixels (origin bottom-left)
//   click OBJECT_PATH                down and up on the centre of a UI button
//   call OBJECT/Component.Method [JSON]   call a registered method, with an optional argument
//   set OBJECT/Component.field JSON  write a field (nested: field.key or field[2])
//   move OBJECT_PATH X Y Z           set an object's world position
//   load SCENE                       load a scene at the end of the frame
//   timescale VALUE                  set the time scale
//   dump OBJECT/Component.field      record a field into the dump file
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct ScriptCommand {
    enum class When { Start, AtTime, AtFrame, End };
    int line = 0;
    When when = When::Start;
    double time = 0;
    int64_t frame = 0;
    std::string name;
    std::vector<std::string> args;
    /// For call and set: the JSON text after the address (may be empty for call).
    std::string json;
};

/// Parses a script; false with `error` naming the file and line number of the first bad line.
bool ParseScript(const std::string& text, const std::string& file, std::vector<ScriptCommand>& out,
                 std::string& error);

}  // namespace engine
