/*
 * Turns a line of script text into touches, typing, checks or printed state in a running game. The
 * line is split into words, the first word picks a step from a table, and the number of arguments
 * is checked before the step's method runs. Steps that touch a named target go through Reach,
 * which runs frames until the target has come to rest, and checks poll in the same way, so a step
 * can move game time on. A step that cannot be done throws. Fingers put down by one line stay down
 * across later lines until they are released.
 */
#include "dev/Script.h"

#include "dev/FightBot.h"
#include "dev/SavedGame.h"
#include "dev/Target.h"
#include "engine/core/Text.h"
#include "engine/data/Codec.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"

namespace Velmora::Dev {
namespace {

/// Splits at blanks, up to a comment. A quoted word keeps its quotes and may hold \" and \n.
Script::Words SplitWords(std::string_view line) {
    Script::Words words;
    // A comment is looked for only where a word would begin, so // within a word or a quoted text
    // is kept.
    for (line = Trim(line); !line.empty() && !line.starts_with("//"); line = Trim(line)) {
        std::string& word = words.emplace_back();
        size_t end = 0;
        // Blanks end a word only outside quotes, and a quote that is never closed takes in the
        // rest of the line. The line was trimmed, so each pass uses up at least one character.
        for (bool quoted = false; end < line.size() && (quoted || (line[end] != ' ' && line[end] != '\t')); ++end) {
            // Within quotes a backslash takes the next character along, so \" does not end the
            // quoted part. Outside quotes it is a character like the others.
            if (quoted && line[end] == '\\' && end + 1 < line.size()) {
                word += line[++end] == 'n' ? '\n' : line[end];
                continue;
            }
            // The quotes stay in the word because Target tells a text from other names by its
            // first character.
            if (line[end] == '"') quoted = !quoted;
            word += line[end];
        }
        line.remove_prefix(end);
    }
    return words;
}

std::string Unquoted(const std::string& word) {
    return word.size() >= 2 && word.front() == '"' && word.back() == '"' ? word.substr(1, word.size() - 2) : word;
}

/// All the words as one text, for a step whose only argument may hold blanks.
std::string Joined(const Script::Words& words) {
    // Words are joined by single blanks, so wider gaps outside quotes shrink to one. Only the
    // outermost pair of quotes comes off.
    return Unquoted(fmt::format("{}", fmt::join(words, " ")));
}

/// Where the captain of a level stands, if she is in one.
std::optional<Vec3> Captain() {
    const Object* captain = FindNamed("Player");
    return captain ? std::optional(captain->Position()) : std::nullopt;
}

}  // namespace

Script::Script(Simulation& game, Photographer photographer)
    : _game(game), _hand(game), _photographer(std::move(photographer)) {}

void Script::Run(std::string_view line) {
    constexpr size_t kAny = 10000;
    // Built once, on the first call. The two numbers are the least and the greatest count of
    // arguments, without the step's own name, and the text completes the error shown for a wrong
    // count.
    static const std::map<std::string, Step> kSteps = {
        {"tap", {1, 1, "TARGET", &Script::Tap}},
        {"hold", {2, 2, "TARGET SECONDS", &Script::Hold}},
        {"press", {1, 1, "TARGET", &Script::Press}},
        {"release", {1, 1, "TARGET", &Script::Release}},
        {"drag", {3, 3, "TARGET DX DY", &Script::Drag}},
        {"pinch", {2, 2, "TARGET PIXELS", &Script::Pinch}},
        {"draw", {1, kAny, "X,Y X,Y ...", &Script::Draw}},
        {"slide", {2, 2, "TARGET VALUE", &Script::Slide}},
        {"type", {1, kAny, "TEXT", &Script::Type}},
        {"expect", {1, 2, "TARGET [\"TEXT\"]", &Script::Expect}},
        {"expect-no", {1, 1, "TARGET", &Script::ExpectNo}},
        {"expect-save", {2, kAny, "KEY.PATH VALUE", &Script::ExpectSave}},
        {"ui", {0, 0, "", &Script::PrintWidgets}},
        {"key", {1, kAny, "NAME", &Script::Key}},
        {"fight", {0, 0, "", &Script::Fight}},
        {"pass", {1, 1, "X", &Script::Pass}},
        {"where", {0, 0, "", &Script::PrintWhere}},
        {"wait", {1, 1, "SECONDS", &Script::Wait}},
        {"open", {1, kAny, "SCENE", &Script::Open}},
        {"shot", {1, kAny, "FILE.png", &Script::Shot}},
    };
    const Words words = SplitWords(line);
    // Blank lines and lines with only a comment are accepted and do nothing.
    if (words.empty()) return;
    const auto found = kSteps.find(words[0]);
    if (found == kSteps.end()) throw Error("there is no step \"{}\"", words[0]);

    const Step& step = found->second;
    const Words arguments(words.begin() + 1, words.end());
    if (arguments.size() < step.minWords || arguments.size() > step.maxWords)
        throw Error("expected: {} {}", words[0], step.usage);
    (this->*step.run)(arguments);
}

void Script::ReleaseFingers() {
    // The map is emptied before the first finger is lifted, so a throw on the way leaves no lifted
    // finger listed.
    for (const auto& [target, finger] : std::exchange(_fingers, {})) _hand.Release(finger);
}

Vec2 Script::Reach(const std::string& name) {
    // A panel slides in and a camera glides; something that never rests is touched where it is after a moment.
    constexpr int kPatienceFrames = 30;
    const Target target(name);
    std::optional<Vec2> point;
    int framesInView = 0;
    // Each check compares the touch point with that of the check before, so at least two are
    // needed. A move of less than 0.5 counts as rest. A target that keeps moving by 10 is accepted
    // at the 31st such comparison.
    const bool isReached = _game.WaitUntil([&] {
        const std::optional<Vec2> before = std::exchange(point, target.TouchPoint());
        return point && before && (glm::distance(*point, *before) < 0.5f || ++framesInView > kPatienceFrames);
    });
    // The reason is worked out only now, from the state in which the wait ended.
    if (!isReached) throw Error("{}", target.Obstacle());
    return *point;
}

void Script::Tap(const Words& words) {
    _hand.Tap(Reach(words[0]));
}

void Script::Hold(const Words& words) {
    _hand.Tap(Reach(words[0]), ParseNumber(words[1]));
}

void Script::Press(const Words& words) {
    if (_fingers.contains(words[0])) throw Error("a finger is on it already");
    // The right side is evaluated first, so a Reach that throws leaves no entry behind. The key is
    // the word as written, and the release step has to use the same spelling.
    _fingers[words[0]] = _hand.Press(Reach(words[0]));
}

void Script::Release(const Words& words) {
    // There is no Reach here, so the finger can be lifted even if its target has vanished
    // meanwhile.
    const auto finger = _fingers.extract(words[0]);
    if (!finger) throw Error("no finger was pressed on it");
    _hand.Release(finger.mapped());
}

void Script::Drag(const Words& words) {
    const Vec2 from = Reach(words[0]);
    // The offset counts from the touch point: from 640,360 the words 100 and 0 lead to 740,360.
    _hand.Drag(from, from + Vec2(ParseNumber(words[1]), ParseNumber(words[2])));
}

void Script::Pinch(const Words& words) {
    _hand.Pinch(Reach(words[0]), ParseNumber(words[1]));
}

void Script::Draw(const Words& words) {
    std::vector<Vec2> points;
    for (const std::string& word : words) points.push_back(ParsePoint(word));
    _hand.Draw(points);
}

void Script::Slide(const Words& words) {
    // The point itself is not used. The call waits for the slider to come to rest, so that the
    // handle is not grabbed where it was a moment ago.
    Reach(words[0]);
    const std::vector<Object*> objects = Target(words[0]).Visible();
    // The slider may be the first visible object or lie inside it. A bare point has no objects and
    // ends in the error below.
    const Slider* slider = objects.empty() ? nullptr : objects[0]->GetInChildren<Slider>();
    if (!slider) throw Error("it is not a slider");
    _hand.Drag(slider->HandlePoint(slider->Value()), slider->HandlePoint(ParseNumber(words[1])));
}

void Script::Type(const Words& words) {
    // An earlier step may open a field that gains the focus only some frames later.
    if (!_game.WaitUntil([] { return TextField::Focused() != nullptr; })) throw Error("no text field has the keyboard");
    _hand.Type(Joined(words));
}

void Script::Expect(const Words& words) {
    const Target target(words[0]);
    const std::string text(Trim(Unquoted(words.back())));
    // With the target alone, being visible is enough. With a second word, one of the target's
    // texts has to equal it in full, not just contain it.
    const auto holds = [&] {
        return words.size() == 1 ? !target.Visible().empty() : std::ranges::count(target.Texts(), text) > 0;
    };
    if (_game.WaitUntil(holds)) return;
    // An unseen target and a wrong text are told apart, and the latter error lists what is shown
    // instead.
    if (target.Visible().empty()) throw Error("{}", target.Obstacle());
    throw Error("it shows \"{}\"", fmt::join(target.Texts(), "\", \""));
}

void Script::ExpectNo(const Words& words) {
    const Target target(words[0]);
    // Passes at the first check that finds nothing visible, which is at once if the target is not
    // there yet.
    if (!_game.WaitUntil([&] { return target.Visible().empty(); })) throw Error("it is still visible");
}

void Script::ExpectSave(const Words& words) {
    // The value may hold blanks, such as a JSON list, so the remaining words are put together
    // again. A text value keeps its quotes, which JSON needs.
    const Json expected = Json::Parse(fmt::format("{}", fmt::join(std::span(words).subspan(1), " ")), "the value");
    std::optional<Json> saved;
    const auto holds = [&] {
        saved = SavedValue(words[0]);
        // Numbers are compared by value, so 3 matches 3.0. The rest is compared by its written
        // form.
        if (saved && saved->IsNumber() && expected.IsNumber()) return saved->Float() == expected.Float();
        return saved && saved->Dump() == expected.Dump();
    };
    if (!_game.WaitUntil(holds)) throw Error("the slot file holds {}", saved ? saved->Dump() : "no such key");
}

void Script::PrintWidgets(const Words&) {
    for (const VisibleWidget& widget : VisibleWidgets()) {
        Json line = Json::Object();
        line.Set("name", widget.object->Name());
        line.Set("text", widget.text);
        // Written as position and size: a widget from 10,20 to 110,60 gives 10, 20, 100 and 40.
        line.Set("rect", ToJson(glm::round(Vec4(widget.rect.min, widget.rect.Size()))));
        line.Set("interactable", widget.interactable);
        fmt::print("{}\n", line.Dump());
    }
    // Output to a pipe is buffered in blocks, and a waiting reader would not see the lines yet.
    std::fflush(stdout);
}

void Script::Key(const Words& words) {
    _hand.Key(Joined(words));
}

void Script::Wait(const Words& words) {
    _game.Wait(ParseNumber(words[0]));
}

void Script::Fight(const Words&) {
    if (!_game.WaitUntil(FightBot::IsFightOn)) throw Error("no fight has started");
    if (!FightBot(_game, _hand).Fight()) throw Error("the fight was lost");
}

void Script::Pass(const Words& words) {
    // A route keyed to her place survives a fight that ends a step further on, or a slower run over a crate.
    const float goal = ParseNumber(words[0]);
    if (!_game.WaitUntil([] { return Captain().has_value(); }))
        throw Error("there is no captain in {}", Global<Stage>().ActiveSceneName());
    // The direction is fixed once, from where she starts. With a goal of 12, a start at 5 waits
    // for x of 12 or more, and a start at 20 for 12 or less.
    const bool isRightwards = Captain()->x < goal;
    const auto hasPassed = [&] {
        const std::optional<Vec3> at = Captain();
        // While she is missing, the wait goes on; only after it has run out is her absence
        // reported.
        return at && (isRightwards ? at->x >= goal : at->x <= goal);
    };
    if (_game.WaitUntil(hasPassed)) return;
    const std::optional<Vec3> at = Captain();
    if (!at) throw Error("the captain has left the level");
    throw Error("the captain is still at x {:.2f}, y {:.2f}", at->x, at->y);
}

void Script::PrintWhere(const Words&) {
    const std::optional<Vec3> at = Captain();
    if (!at) throw Error("there is no captain in {}", Global<Stage>().ActiveSceneName());
    fmt::print("{:.2f} {:.2f}\n", at->x, at->y);
    std::fflush(stdout);
}

void Script::Open(const Words& words) {
    OpenScene(_game, Joined(words));
}

void Script::Shot(const Words& words) {
    _photographer(Joined(words));
    _game.Frame();
}

}  // namespace Velmora::Dev
