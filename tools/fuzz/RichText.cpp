// Feeds made-up text to the rich-text reader, and shapes and wraps what it reads in every style of the theme.
//
// Whatever the reader makes of a text, the same text escaped as a player's words must read as plain letters: no colour,
// no weight and no sprite, whatever tags it holds.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/ui/ShapedText.h"
#include "engine/ui/Theme.h"
#include "support/TestGame.h"

using namespace Velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TestGame game;
    game.MakeCurrent();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::vector<Letter> rich = ReadLetters(text, true);
    const std::vector<Letter> plain = ReadLetters(text, false);
    const std::vector<Letter> escaped = ReadLetters(EscapeMarkup(text), true);
    bool isSame = escaped.size() == plain.size();
    for (size_t i = 0; isSame && i < plain.size(); ++i)
        isSame = escaped[i].code == plain[i].code && !escaped[i].color && !escaped[i].isBold && !escaped[i].sprite;
    if (!isSame) {
        std::fprintf(stderr, "escaped text did not read as plain letters\n");
        std::abort();
    }

    for (const auto& [name, style] : Global<Theme>().styles) {
        const ShapedText shaped(rich, style);
        for (const float width : {0.0f, 3.0f, 40.0f}) shaped.Wrap(width);
    }
    return 0;
}
