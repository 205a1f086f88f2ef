#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

// Rich text: <color=#RRGGBB> or <color=name>, <b>, <sprite=0> or <sprite=icons/Crew>, and <noparse>.
// Whatever is not such a tag is shown as it stands.
namespace Velmora::Engine {

class Sprite;

/// One character or inline sprite.
struct Letter {
    char32_t code = 0;
    std::optional<Color> color;
    bool isBold = false;
    const Sprite* sprite = nullptr;
};

/// Makes text typed by the player safe to put into rich text.
std::string EscapeMarkup(std::string_view text);
std::vector<Letter> ReadLetters(std::string_view text, bool isRich);

/// A byte that is not valid UTF-8 becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// Only letters and decimal digits, of any script. Vowel signs and accents count as part of the letter before them.
bool IsAlphanumeric(std::u32string_view codes);

}  // namespace Velmora::Engine
