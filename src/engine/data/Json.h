#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Files.h"

namespace Velmora::Engine {

/// A JSON value that keeps the order of its members and remembers where it was written, so that any complaint about
/// it names the file, the line and the key. Every accessor throws an `Error` for a value of the wrong kind.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };

    Json() = default;
    Json(bool value) : _kind(Kind::Bool), _number(value) {}
    Json(int value) : _kind(Kind::Integer), _number(value) {}
    Json(float value) : _kind(Kind::Real), _number(value) {}
    Json(std::string value) : _kind(Kind::Text), _text(std::move(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    static Json Array();
    static Json Object();

    /// Comments are allowed; a repeated key or nesting deeper than 64 is not. `source` names the text in errors.
    static Json Parse(std::string_view text, std::string source);
    static Json Load(const Path& file);
    /// Compact text, with reals in the shortest form that reads back as the same `float`.
    std::string Dump() const;

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    bool Bool() const;
    int Int() const;
    float Float() const;
    const std::string& Text() const;
    const std::vector<Json>& Elements() const;
    /// An object's values in order; each knows its `Key`.
    const std::vector<Json>& Members() const;
    /// The elements of an array, or any other value as a list of one.
    std::vector<const Json*> OneOrMany() const;

    /// The key this value stands under. An array's elements have the array's.
    const std::string& Key() const { return _key; }
    const Json* Find(std::string_view key) const;
    /// A member that must be there.
    const Json& operator[](std::string_view key) const;
    /// Refuses an object with a key that is not listed.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Adds a member, or replaces the one with that key.
    Json& Set(std::string_view key, Json value);
    void Erase(std::string_view key);
    Json& Append(Json element);
    /// An array's elements or an object's members, to change in place. Empty for any other value.
    std::vector<Json>& Children() { return _children; }
    /// Takes another value, keeping this one's key and place.
    void Assign(Json value);

    /// How many values come before it in its file: what tells two equal values on one line apart.
    int Ordinal() const { return _ordinal; }
    /// "file:line: 'key'"
    std::string Where() const;
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        throw Error("{}: {}", Where(), fmt::format(format, std::forward<Args>(args)...));
    }

private:
    friend class JsonParser;

    void Expect(bool isExpectedKind, std::string_view expected) const;
    void DumpTo(std::string& output) const;

    Kind _kind = Kind::Null;
    int _line = 0;
    int _ordinal = 0;
    double _number = 0;
    std::string _text;
    std::string _key;
    std::vector<Json> _children;
    std::shared_ptr<const std::string> _source;
};

/// Fills in parameters throughout a value. The text "$name" becomes that member of `parameters`, whatever its kind,
/// and "${name}" inside a longer text becomes its text form. Other names are left for an inner scope to fill.
void Substitute(Json& value, const Json& parameters);

}  // namespace Velmora::Engine
