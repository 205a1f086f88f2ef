/*
 * Turns marked-up text into a flat list of letters, each carrying its own colour, weight or
 * sprite, and converts between UTF-8 and code points. The reader alternates between tags, which
 * change its state or add a sprite, and plain runs, which are decoded and added under the current
 * state. What does not work as a tag is shown as written.
 */
#include "engine/ui/Markup.h"

#include <charconv>

#include <utf8proc.h>

#include "engine/core/Text.h"
#include "engine/data/Types.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Theme.h"

namespace Velmora::Engine {
namespace {

class MarkupReader {
public:
    std::vector<Letter> Read(std::string_view text, bool isRich) {
        while (!text.empty()) {
            const size_t close = isRich && text.front() == '<' ? text.find('>') : text.npos;
            if (close != text.npos && TryTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
            // The search starts at 1, so a bracket that opens no valid tag is taken as plain text
            // and each round consumes at least one byte. Brackets are single bytes in UTF-8, so a
            // run never ends inside a character.
            const std::string_view plain = text.substr(0, text.find('<', 1));
            for (const char32_t code : DecodeUtf8(plain)) Add({.code = code});
            text.remove_prefix(plain.size());
        }
        return std::move(_letters);
    }

private:
    bool TryTag(std::string_view tag) {
        try {
            return ApplyTag(tag);
        } catch (const Error&) {
            return false;  // It names an unknown colour or sprite, which the reader will see.
        }
    }

    bool ApplyTag(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        // Inside a literal stretch only the closing form counts, and outside it only the opening
        // one; the other is shown as text.
        if (tag == (_isLiteral ? "/noparse" : "noparse")) {
            _isLiteral = !_isLiteral;
            return true;
        }
        if (_isLiteral) return false;  // Between noparse tags every other tag is shown as it is written.
        if (tag == "b" || tag == "/b")
            _isBold = tag == "b";
        else if (tag == "/color")
            _colors.resize(std::max<size_t>(_colors.size(), 1) - 1);
        else if (tag.starts_with("color="))
            _colors.push_back(FromJson<Color>(std::string(value), Content::Context()));
        else if (tag.starts_with("sprite="))
            Add({.sprite = InlineSprite(value)});
        else
            return false;
        return true;
    }

    static const Sprite* InlineSprite(std::string_view name) {
        const auto& numbered = Global<Theme>().inlineSprites;
        // Text that does not begin with a number leaves the index at the count, which is out of
        // range and so leads to the lookup by name.
        size_t index = numbered.size();
        std::from_chars(name.data(), name.data() + name.size(), index);
        return index < numbered.size() ? numbered[index] : &Resource<Sprite>(name);
    }

    void Add(Letter letter) {
        // Windows line ends thus become a single newline.
        if (letter.code == '\r') return;
        if (letter.code == '\t') letter.code = ' ';
        // Without an open colour tag the letter has no colour, and the label paints it in its own.
        if (!_colors.empty()) letter.color = _colors.back();
        letter.isBold = _isBold;
        _letters.push_back(letter);
    }

    std::vector<Letter> _letters;
    std::vector<Color> _colors;
    bool _isBold = false;
    bool _isLiteral = false;
};

}  // namespace

std::string EscapeMarkup(std::string_view text) {
    // The reader takes the wrapped bracket as literal, then meets the closing tag, so what
    // followed the bracket can no longer form a tag with it.
    return ReplaceAll(std::string(text), "<", "<noparse><</noparse>");
}

std::vector<Letter> ReadLetters(std::string_view text, bool isRich) {
    // A fresh reader for each text keeps unclosed tags from reaching the next one.
    return MarkupReader().Read(text, isRich);
}

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string codes;
    while (!text.empty()) {
        utf8proc_int32_t code = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             static_cast<utf8proc_ssize_t>(text.size()), &code);
        codes += length > 0 ? static_cast<char32_t>(code) : kReplacement;
        // A bad byte gives one replacement character and is skipped alone, so decoding picks up
        // again at the next valid character.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        utf8proc_uint8_t buffer[4];
        // Four bytes hold the longest UTF-8 form of a code point.
        bytes.append(buffer, buffer + utf8proc_encode_char(static_cast<utf8proc_int32_t>(code), buffer));
    }
    return bytes;
}

bool IsAlphanumeric(std::u32string_view codes) {
    bool followsLetter = false;
    for (const char32_t code : codes) {
        const utf8proc_category_t kind = utf8proc_category(static_cast<utf8proc_int32_t>(code));
        const bool isMark = kind == UTF8PROC_CATEGORY_MN || kind == UTF8PROC_CATEGORY_MC;
        // Combining marks count only after a letter or another accepted mark: e with a combining
        // accent passes, a digit with one does not. Empty text passes.
        followsLetter = (kind >= UTF8PROC_CATEGORY_LU && kind <= UTF8PROC_CATEGORY_LO) || (isMark && followsLetter);
        if (!followsLetter && kind != UTF8PROC_CATEGORY_ND) return false;
    }
    return true;
}

}  // namespace Velmora::Engine
