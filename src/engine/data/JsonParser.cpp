/*
 * Streams a text through nlohmann's SAX parser and builds the Json tree from its events, without
 * the library's own tree in between. Opening events push a container on a stack, closing ones pop
 * it, and each value goes into the container on top, or becomes the root. A key event has to come
 * before its member's value, since it leaves the name and line for Add to use. Syntax errors and
 * broken limits leave as exceptions.
 */
#include <nlohmann/json.hpp>

#include "engine/data/Json.h"

namespace Velmora::Engine {
namespace {

/// Hands the parser a text one character at a time, counting the lines it has gone past.
struct LineCountingIterator {
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    reference operator*() const { return *at; }
    bool operator==(const LineCountingIterator& other) const { return at == other.at; }
    LineCountingIterator& operator++() {
        // Copies of the iterator share one counter through the pointer, so the parser class sees
        // the count whichever copy the library advances.
        if (*at++ == '\n') ++*line;
        return *this;
    }

    const char* at;
    int* line;
};

}  // namespace

/// Builds a `Json` from the library's stream of tokens. The lower-case names are the library's.
class JsonParser {
public:
    explicit JsonParser(std::string source) : _source(std::make_shared<const std::string>(std::move(source))) {}

    Json Run(std::string_view text) {
        const LineCountingIterator begin{std::to_address(text.begin()), &_line},
            end{std::to_address(text.end()), &_line};
        nlohmann::json::sax_parse(begin, end, this, nlohmann::json::input_format_t::json, true, true);
        return std::move(_root);
    }

    bool null() { return Add(Json::Kind::Null); }
    bool boolean(bool value) { return Add(Json::Kind::Bool, value); }
    bool number_integer(std::int64_t value) { return Add(Json::Kind::Integer, static_cast<double>(value)); }
    bool number_unsigned(std::uint64_t value) { return Add(Json::Kind::Integer, static_cast<double>(value)); }
    bool number_float(double value, const std::string&) { return Add(Json::Kind::Real, value); }
    bool string(std::string& value) { return Add(Json::Kind::Text, 0, value); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_array(size_t) { return Add(Json::Kind::Array); }
    bool start_object(size_t) { return Add(Json::Kind::Object); }
    bool end_array() { return Close(); }
    bool end_object() { return Close(); }

    bool key(std::string& name) {
        // Find compares with the members read so far, so the cost of an object grows with the
        // square of their number; the limit bounds it.
        if (_open.back()->_children.size() >= kMaxMembers) throw Error("{}:{}: too many keys", *_source, _line);
        if (_open.back()->Find(name)) throw Error("{}:{}: '{}': the key is there twice", *_source, _line, name);
        _key = name;
        _keyLine = _line;
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) {
        const std::string_view message = error.what();
        // The library's message begins with its own error id and position, up to the first colon
        // and space; source and line take their place.
        const size_t colon = message.find(": ");
        throw Error("{}:{}: {:.200}", *_source, _line, colon == message.npos ? message : message.substr(colon + 2));
    }

private:
    static constexpr size_t kMaxDepth = 64;
    static constexpr size_t kMaxMembers = 4096;

    bool Add(Json::Kind kind, double number = 0, const std::string& text = {}) {
        Json* const parent = _open.empty() ? nullptr : _open.back();
        // The pointers in _open stay valid because only the innermost open container grows: its
        // list may move, but the elements in it are closed and no longer on the stack.
        Json& value = parent ? parent->_children.emplace_back() : _root;
        value._kind = kind;
        value._number = number;
        value._text = text;
        value._source = _source;
        value._ordinal = _count++;
        value._line = parent && parent->IsObject() ? _keyLine : _line;
        // In "points": [1, 2] both numbers get the key points, so a complaint about an element
        // still names something.
        if (parent) value._key = parent->IsObject() ? _key : parent->_key;
        if (value.IsArray() || value.IsObject()) _open.push_back(&value);
        // The 65th open container fails. This also bounds the recursion of DumpTo and Substitute
        // over a parsed tree.
        if (_open.size() > kMaxDepth) value.Fail("nested too deeply");
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    std::shared_ptr<const std::string> _source;
    Json _root;
    std::vector<Json*> _open;
    std::string _key;
    int _count = 0;
    int _line = 1;
    int _keyLine = 1;
};

Json Json::Parse(std::string_view text, std::string source) {
    return JsonParser(std::move(source)).Run(text);
}

}  // namespace Velmora::Engine
