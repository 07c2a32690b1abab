/*
 * Carries out a line-based command language on the driver and answers each line with one JSON
 * object. RunCommand() splits off the name, finds it in a table, checks the number of arguments
 * and runs the handler, which adds its results to an answer already marked "ok". A DriverError
 * from any of these steps becomes an answer with "ok" false and the message. RunScript() feeds it
 * a stream line by line.
 */
#include "playtest/commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

#include "core/save/game_state.h"
#include "platform/formats/json.h"
#include "playtest/arguments.h"
#include "playtest/autoplay/play_report.h"
#include "playtest/census.h"
#include "playtest/driver.h"
#include "playtest/monkey/monkey.h"

namespace {

// One command being carried out. What it adds to `Answer` follows the "ok".
struct Call {
    // References into RunCommand()'s frame, so a handler must not keep a Call after it returns.
    Driver& Game;
    const Arguments& With;
    Value& Answer;
};

struct Command {
    // As a number of words: whatever is on the rest of the line, but not nothing.
    static constexpr int TEXT = -1;

    // The first word of the usage text is the name, so the two cannot differ: "wait SECONDS" gives
    // "wait". Without a space, find() returns npos and the whole text is the name.
    std::string_view Name() const { return Usage.substr(0, Usage.find(' ')); }
    bool Accepts(const Arguments& arguments) const {
        return Words == TEXT ? arguments.Count() > 0 : static_cast<int>(arguments.Count()) == Words;
    }

    std::string_view Usage;
    int Words;
    void (*Run)(Call call);
};

Value describeArea(const Rect& area) {
    Value numbers = Value::Array();
    // Left, top, width and height, each rounded by itself, so left plus width can be one off the
    // rounded right edge.
    for (float number : {area.Min.X, area.Min.Y, area.Width(), area.Height()})
        numbers.Append(std::lround(number));
    return numbers;
}

Value describeObject(const ScreenObject& object) {
    Value described = Value::Object();
    described.Add("name", object.Name);
    described.Add("rect", describeArea(object.Area));
    described.Add("tappable", object.Tappable);
    // "overflows" appears only along with "text"; a reader must expect both to be absent.
    if (object.Text) {
        described.Add("text", *object.Text);
        described.Add("overflows", object.Overflows);
    }
    return described;
}

void runUi(Call call) {
    Value objects = Value::Array();
    for (const ScreenObject& object : call.Game.Ui()) objects.Append(describeObject(object));
    call.Answer.Add("objects", std::move(objects));
}

void runTap(Call call) {
    // Two numbers touch that point and add nothing to the answer. Anything else is taken as a
    // name, and the answer tells whether that object was tappable.
    if (call.With.IsPixel()) return call.Game.Tap(call.With.Pixel());
    call.Answer.Add("tappable", call.Game.Tap(call.With.Text()).Tappable);
}

void runNetwork(Call call) {
    const std::string& state = call.With.Text();
    if (state == "machine") return call.Game.Network(NetworkReach::Machine);
    // Rejects other words here, so that the comparison below can treat everything but "on" as off.
    if (state != "on" && state != "off") throw DriverError("the network is on, off or as the machine has it");
    call.Game.Network(state == "on");
}

void runResize(Call call) {
    const auto size = ParseScreenSize(call.With.Text());
    if (!size) throw DriverError(call.With.Text() + " is not a screen size");
    call.Game.Resize(*size);
}

// The frame's number makes a second run in one script differ from the first.
void runMonkey(Call call) {
    constexpr double MOST_ACTIONS = 1e9;
    const auto actions = static_cast<std::int64_t>(call.With.Number(0, 0, MOST_ACTIONS));
    // The same seed at the same frame gives the same monkey, so a run can be repeated.
    Monkey monkey(call.Game, Random(call.Game.Options.Host.Seed).Next() + call.Game.Engine().Frame());
    monkey.Run(actions);
    Value taps = Value::Object();
    for (const auto& [path, count] : monkey.Taps()) taps.Add(path, count);
    call.Answer.Add("taps", std::move(taps));
}

void runFrames(Call call) {
    const FrameTimes times = call.Game.TakeFrameTimes();
    call.Answer.Add("frames", times.Frames);
    call.Answer.Add("overlong", times.Overlong);
    call.Answer.Add("unready", times.Unready);
    // Seconds to milliseconds with one decimal: 0.01234 becomes 123.4, is rounded to 123 and gives
    // 12.3.
    call.Answer.Add("longestMs", std::round(times.LongestSeconds * 1e4) / 10);
}

// A new command needs only a row here. The number must match the words in the usage text, as
// Accepts() compares it with the arguments given; TEXT suits names that may contain spaces.
constexpr Command COMMANDS[] = {
    {"ready", 0, [](Call call) { call.Game.Ready(); }},
    {"wait SECONDS", 1, [](Call call) { call.Game.Wait(call.With.Seconds()); }},
    {"tap NAME | X Y", Command::TEXT, runTap},
    {"down X Y", 2, [](Call call) { call.Game.Down(call.With.Pixel()); }},
    {"move X Y", 2, [](Call call) { call.Game.Move(call.With.Pixel()); }},
    {"up", 0, [](Call call) { call.Game.Up(); }},
    {"back", 0, [](Call call) { call.Game.Back(); }},
    {"away SECONDS", 1, [](Call call) { call.Game.Away(call.With.Seconds()); }},
    {"network on|off|machine", 1, runNetwork},
    {"resize WxH", 1, runResize},
    {"event NAME", 1, [](Call call) { call.Game.SendEvent(call.With.Text()); }},
    {"ui", 0, runUi},
    {"state", 0, [](Call call) { call.Answer.Add("state", ToValue(call.Game.State())); }},
    {"shot FILE", Command::TEXT, [](Call call) { call.Game.Shot(call.With.Text()); }},
    {"autoplay SECONDS", 1, [](Call call) { Autoplay(call.Game, call.With.Seconds()).AddTo(call.Answer); }},
    {"monkey COUNT", 1, runMonkey},
    {"frames", 0, runFrames},
    {"census", 0, [](Call call) { call.Answer.Add("census", ToValue(Census::Of(call.Game.Engine()))); }},
    {"quit", 0, [](Call call) { call.Game.Quit(); }},
};

// The reference points into the static table, so it stays valid after the call.
const Command& commandNamed(std::string_view name) {
    const auto* command = std::ranges::find(COMMANDS, name, &Command::Name);
    if (command == std::end(COMMANDS)) throw DriverError(fmt::format("unknown command {}", name));
    return *command;
}

Value answerWith(bool ok) {
    Value answer = Value::Object();
    answer.Add("ok", ok);
    return answer;
}

}  // namespace

Value RunCommand(Driver& driver, std::string_view line) {
    try {
        // A line without blanks is all name, which leaves empty text for the arguments. The line
        // should come without leading blanks, or the name would be empty; RunScript() trims it
        // first.
        const std::string_view name = line.substr(0, line.find_first_of(" \t"));
        const Command& command = commandNamed(name);
        const Arguments arguments(line.substr(name.size()));
        if (!command.Accepts(arguments)) throw DriverError(fmt::format("usage: {}", command.Usage));
        Value answer = answerWith(true);
        command.Run({driver, arguments, answer});
        return answer;
    } catch (const DriverError& error) {
        // Starts a new answer, so whatever a handler had added before it failed is dropped.
        // Exceptions of other types pass through to the caller.
        Value answer = answerWith(false);
        answer.Add("error", error.what());
        return answer;
    }
}

bool RunScript(Driver& driver, std::istream& script, std::ostream& answers) {
    bool allSucceeded = true;
    for (std::string text; std::getline(script, text);) {
        const std::string_view line = WithoutMargins(text);
        // Blank lines and those starting with # get no answer, so answers match commands and not
        // line numbers.
        if (line.empty() || line.starts_with('#')) continue;
        const Value answer = RunCommand(driver, line);
        // Flushes after every answer, so a program that waits for one before sending the next
        // command is not left hanging.
        answers << Json::Print(answer) << std::endl;
        // A failure is remembered but does not stop the script; the remaining lines still run.
        allSucceeded &= answer["ok"].AsBool();
    }
    return allSucceeded;
}
