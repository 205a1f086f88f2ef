#include "dev/Script.h"

#include <charconv>

#include "engine/core/Error.h"
#include "engine/core/Text.h"

namespace Velmora::Dev {
namespace {

/// Splits at blanks, up to a comment. A quoted word keeps its quotes and may hold \" and \n.
Script::Words SplitWords(std::string_view line) {
    Script::Words words;
    for (line = Trim(line); !line.empty() && !line.starts_with("//"); line = Trim(line)) {
        std::string& word = words.emplace_back();
        size_t end = 0;
        for (bool quoted = false; end < line.size() && (quoted || (line[end] != ' ' && line[end] != '\t')); ++end) {
            if (quoted && line[end] == '\\' && end + 1 < line.size()) {
                word += line[++end] == 'n' ? '\n' : line[end];
                continue;
            }
            if (line[end] == '"') quoted = !quoted;
            word += line[end];
        }
        line.remove_prefix(end);
    }
    return words;
}

float Number(std::string_view word) {
    float value = 0;
    const char* const end = word.data() + word.size();
    if (word.empty() || std::from_chars(word.data(), end, value).ptr != end) throw Error("{} is not a number", word);
    return value;
}

std::string Unquoted(const std::string& word) {
    return word.size() >= 2 && word.front() == '"' && word.back() == '"' ? word.substr(1, word.size() - 2) : word;
}

/// All the words as one text, for a step whose only argument may hold blanks.
std::string Joined(const Script::Words& words) {
    return Unquoted(fmt::format("{}", fmt::join(words, " ")));
}

}  // namespace

Script::Script(Simulation& game, Photographer photographer)
    : _game(game), _hand(game), _photographer(std::move(photographer)) {}

void Script::Run(std::string_view line) {
    constexpr size_t kAny = 10000;
    static const std::map<std::string, Step> kSteps = {
        {"key", {1, kAny, "NAME", &Script::Key}},
        {"wait", {1, 1, "SECONDS", &Script::Wait}},
        {"open", {1, kAny, "SCENE", &Script::Open}},
        {"shot", {1, kAny, "FILE.png", &Script::Shot}},
    };
    const Words words = SplitWords(line);
    if (words.empty()) return;
    const auto found = kSteps.find(words[0]);
    if (found == kSteps.end()) throw Error("there is no step \"{}\"", words[0]);

    const Step& step = found->second;
    const Words arguments(words.begin() + 1, words.end());
    if (arguments.size() < step.minWords || arguments.size() > step.maxWords)
        throw Error("expected: {} {}", words[0], step.usage);
    (this->*step.run)(arguments);
}

void Script::Key(const Words& words) {
    _hand.Key(Joined(words));
}

void Script::Wait(const Words& words) {
    _game.Wait(Number(words[0]));
}

void Script::Open(const Words& words) {
    _game.Open(Joined(words));
}

void Script::Shot(const Words& words) {
    _photographer(Joined(words));
    _game.Frame();
}

}  // namespace Velmora::Dev
