/*
 * Parses formula text into a tree of constants, names and calls by recursive descent. Choice
 * handles the loosest binding and hands down through the levels of Binary to Unary and Primary,
 * which returns to Choice for whatever stands in brackets. All of them consume the same remaining
 * text from the front, so a sign once taken is never given back. Nothing is evaluated here.
 */
#include "bake/models/Formula.h"

#include <charconv>
#include <numbers>

namespace Velmora::Bake {
namespace {

/// From the loosest binding to the tightest. A sign comes before any shorter one that it starts with.
const std::vector<std::vector<std::string_view>> kOperators = {
    {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

Formula Call(std::string_view name, std::vector<Formula> arguments) {
    return {.kind = Formula::Kind::Call, .name = std::string(name), .arguments = std::move(arguments)};
}

class Parser {
public:
    explicit Parser(std::string_view text) : _rest(text) {}

    Formula Whole() {
        Formula formula = Choice();
        SkipBlanks();
        if (!_rest.empty()) throw Error("unexpected \"{}\"", _rest);
        return formula;
    }

private:
    // The last branch is a Choice again, so "a ? b : c ? d : e" groups as "a ? b : (c ? d : e)".
    Formula Choice() {
        Formula condition = Binary(0);
        if (!Take("?")) return condition;
        Formula ifTrue = Choice();
        Expect(":");
        return Call("?", {std::move(condition), std::move(ifTrue), Choice()});
    }

    // Operands come from the next tighter level, and the loop groups from the left: "8 - 3 - 2"
    // becomes (8 - 3) - 2 = 3.
    Formula Binary(size_t level) {
        if (level == kOperators.size()) return Unary();
        Formula left = Binary(level + 1);
        while (true) {
            const auto sign = std::ranges::find_if(kOperators[level], [&](std::string_view s) { return Take(s); });
            if (sign == kOperators[level].end()) return left;
            left = Call(*sign, {std::move(left), Binary(level + 1)});
        }
    }

    Formula Unary() {
        // Negation becomes 0 - x, so "-" is a call with two arguments in either use.
        if (Take("-")) return Call("-", {{.constant = 0}, Unary()});
        if (Take("!")) return Call("!", {Unary()});
        Formula value = Primary();
        while (Take("[")) {
            value = Call("element", {std::move(value), Choice()});
            Expect("]");
        }
        // Powers bind tighter than a sign before them and group from the right: "-2^2" is -(2^2) =
        // -4, and "2^3^2" is 2^(3^2). Taking a Unary as exponent also allows "2^-1".
        return Take("^") ? Call("pow", {std::move(value), Unary()}) : value;
    }

    Formula Primary() {
        if (Take("(")) {
            Formula inner = Choice();
            Expect(")");
            return inner;
        }
        if (Take("[")) return Call("list", ListUpTo("]"));
        if (Take("'")) {
            const std::string text = TakeWhile([](char c) { return c != '\''; });
            Expect("'");
            return {.constant = text};
        }
        // The failed Takes above have already skipped the blanks. Text that has run out goes to
        // Number too, which throws.
        if (_rest.empty() || !std::isalpha(_rest[0])) return Number();
        const std::string name = TakeWhile([](char c) { return std::isalnum(c) || c == '_'; });
        if (name == "true" || name == "false") return {.constant = name == "true"};
        if (name == "pi") return {.constant = std::numbers::pi_v<float>};
        return Take("(") ? Call(name, ListUpTo(")")) : Formula{.kind = Formula::Kind::Name, .name = name};
    }

    Formula Number() {
        float number = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        if (error != std::errc()) throw Error("expected a value at \"{}\"", _rest);
        _rest.remove_prefix(end - _rest.data());
        return {.constant = number};
    }

    // Accepts an empty list but no trailing comma, since a value must follow each comma. A missing
    // closing sign ends in an error, not an endless loop.
    std::vector<Formula> ListUpTo(std::string_view closing) {
        std::vector<Formula> list;
        while (!Take(closing)) {
            if (!list.empty()) Expect(",");
            list.push_back(Choice());
        }
        return list;
    }

    std::string TakeWhile(bool (*belongs)(char)) {
        const std::string taken(_rest.begin(), std::ranges::find_if_not(_rest, belongs));
        _rest.remove_prefix(taken.size());
        return taken;
    }

    // Skips blanks even if the sign is not there. Only spaces count as blanks, so a tab is an
    // error outside quotes.
    bool Take(std::string_view sign) {
        SkipBlanks();
        if (!_rest.starts_with(sign)) return false;
        _rest.remove_prefix(sign.size());
        return true;
    }

    void Expect(std::string_view sign) {
        if (!Take(sign)) throw Error("expected {} at \"{}\"", sign, _rest);
    }

    void SkipBlanks() {
        while (_rest.starts_with(' ')) _rest.remove_prefix(1);
    }

    std::string_view _rest;
};

}  // namespace

Formula Formula::Parse(std::string_view text) {
    return Parser(text).Whole();
}

}  // namespace Velmora::Bake
