/*
 * Gives the Json tree its checked accessors, its editing and its way back to text. One number
 * field serves booleans, integers and reals, and one list of children serves arrays and objects,
 * so the kind decides how they are read. Typed accessors check the kind first and fail with the
 * place the value was parsed from. Substitute edits such a tree in place, using lookups and Dump
 * to fill in parameters.
 */
#include "engine/data/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Text.h"

namespace Velmora::Engine {
namespace {

void DumpText(std::string_view text, std::string& output) {
    output += '"';
    // A char may be signed, so the control character test casts to unsigned; without that, the
    // bytes of UTF-8 letters above 0x7f would be escaped too.
    for (const char c : text) {
        if (c == '"' || c == '\\')
            output += {'\\', c};
        else if (c == '\n')
            output += "\\n";
        else if (static_cast<unsigned char>(c) < 0x20)
            output += fmt::format("\\u{:04x}", static_cast<int>(c));
        else
            output += c;
    }
    output += '"';
}

std::string DumpReal(float value) {
    // JSON has no word for infinity, and a file that holds one could never be read again.
    if (!std::isfinite(value)) return "0.0";
    std::string text = fmt::format("{}", value);
    // A real 3 is written 3.0, so that it parses as a real again and not as an integer.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

Json Json::Array() {
    Json array;
    array._kind = Kind::Array;
    return array;
}

Json Json::Object() {
    Json object;
    object._kind = Kind::Object;
    return object;
}

Json Json::Load(const Path& file) {
    return Parse(ReadFile(file), file.string());
}

void Json::Expect(bool isExpectedKind, std::string_view expected) const {
    if (!isExpectedKind) Fail("expected {}, found {:.40}", expected, Dump());
}

bool Json::Bool() const {
    Expect(IsBool(), "true or false");
    return _number != 0;
}

int Json::Int() const {
    using Limits = std::numeric_limits<int>;
    // A real without a fraction, such as 3.0, passes. The range is checked before the cast, which
    // is undefined for a double that does not fit an int.
    Expect(IsNumber() && _number == std::trunc(_number) && _number >= Limits::min() && _number <= Limits::max(),
           "a whole number");
    return static_cast<int>(_number);
}

float Json::Float() const {
    Expect(IsNumber() && std::abs(_number) <= std::numeric_limits<float>::max(), "a number");
    return static_cast<float>(_number);
}

const std::string& Json::Text() const {
    Expect(IsText(), "a text");
    return _text;
}

const std::vector<Json>& Json::Elements() const {
    Expect(IsArray(), "a list");
    return _children;
}

const std::vector<Json>& Json::Members() const {
    Expect(IsObject(), "an object");
    return _children;
}

std::vector<const Json*> Json::OneOrMany() const {
    if (!IsArray()) return {this};
    std::vector<const Json*> values;
    values.reserve(_children.size());
    for (const Json& element : _children) values.push_back(&element);
    return values;
}

const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(Members(), key, &Json::_key);
    return found == _children.end() ? nullptr : &*found;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    if (!member) Fail("'{}' is missing", key);
    return *member;
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Json& member : Members())
        if (std::ranges::find(keys, member._key) == keys.end())
            member.Fail("unknown key; known here are {}", fmt::join(keys, ", "));
}

Json& Json::Set(std::string_view key, Json value) {
    value._key = key;
    // A replaced member keeps its position in the order but takes the new value's source and line.
    if (const Json* existing = Find(key)) return const_cast<Json&>(*existing) = std::move(value);
    return _children.emplace_back(std::move(value));
}

void Json::Erase(std::string_view key) {
    Expect(IsObject(), "an object");
    // The key is copied because the caller's view may point into the key of a member that erase_if
    // moves or overwrites.
    std::erase_if(_children, [key = std::string(key)](const Json& member) { return member._key == key; });
}

Json& Json::Append(Json element) {
    Expect(IsArray(), "a list");
    return _children.emplace_back(std::move(element));
}

void Json::Assign(Json value) {
    // Line, ordinal, key and source stay as they were; the children that move in keep their own,
    // so an error inside them names where they were written.
    _kind = value._kind;
    _number = value._number;
    _text = std::move(value._text);
    _children = std::move(value._children);
}

std::string Json::Where() const {
    const std::string place = _source ? fmt::format("{}:{}", *_source, _line) : "(made by code)";
    return _key.empty() ? place : fmt::format("{}: '{}'", place, _key);
}

std::string Json::Dump() const {
    std::string output;
    DumpTo(output);
    return output;
}

void Json::DumpTo(std::string& output) const {
    switch (_kind) {
        case Kind::Null: output += "null"; return;
        case Kind::Bool: output += _number != 0 ? "true" : "false"; return;
        case Kind::Integer: output += fmt::format("{:.0f}", _number); return;
        case Kind::Real: output += DumpReal(static_cast<float>(_number)); return;
        case Kind::Text: DumpText(_text, output); return;
        case Kind::Array:
        case Kind::Object: break;
    }
    output += IsArray() ? '[' : '{';
    for (const Json& child : _children) {
        if (&child != &_children.front()) output += ',';
        if (IsObject()) {
            DumpText(child._key, output);
            output += ':';
        }
        child.DumpTo(output);
    }
    output += IsArray() ? ']' : '}';
}

void Substitute(Json& value, const Json& parameters) {
    // Children go first, so a member put in for a whole text is not itself searched for
    // parameters.
    for (Json& child : value.Children()) Substitute(child, parameters);
    if (!value.IsText() || value.Text().find('$') == std::string::npos) return;

    std::string text = value.Text();
    // With speed = 5, the text "$speed" becomes the integer 5, while "${speed}" finds no member
    // called {speed} and goes on to become the text "5" below.
    if (const Json* whole = text[0] == '$' ? parameters.Find(std::string_view(text).substr(1)) : nullptr) {
        value.Assign(*whole);
        return;
    }
    for (const Json& parameter : parameters.Members())
        text = ReplaceAll(text, "${" + parameter.Key() + "}", parameter.IsText() ? parameter.Text() : parameter.Dump());
    value.Assign(text);
}

}  // namespace Velmora::Engine
