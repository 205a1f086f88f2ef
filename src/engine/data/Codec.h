#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/data/Json.h"

// Reading and writing values as JSON. Include this where a value is read or written, not where fields are listed.
//
// A type is readable if it lists its fields, if it has `void Read(const Json&, const ReadContext&)`, or if `Codec` is
// specialised for it. If it has `void OnRead(const Json&)`, that runs once its fields are in, to refuse bad values.
namespace Velmora::Engine {

class Object;
class Tracked;

enum class Dialect {
    Content,  ///< Strict. Enumerations by name. A key may leave out its field's leading underscore.
    Save,     ///< Unknown keys are ignored. Enumerations are integers.
};

struct ReadContext {
    Dialect dialect = Dialect::Content;
    /// The colours that may be given by name.
    const Json* palette = nullptr;
    /// Inside a scene, the object whose component is being read: references are looked up from there.
    Object* origin = nullptr;
    /// False for a template checked on its own, whose references may lead to a scene that is not there.
    bool needsReferences = true;
};

template <class T>
void ReadJson(const Json& json, T& value, const ReadContext& context = {}) {
    Codec<T>::Read(json, value, context);
}

template <class T>
T FromJson(const Json& json, const ReadContext& context = {}) {
    T value{};
    ReadJson(json, value, context);
    return value;
}

template <class T>
Json ToJson(const T& value, Dialect dialect = Dialect::Save) {
    return Codec<T>::Write(value, dialect);
}

/// One listed field of one object, whatever its type.
struct Field {
    std::string_view name;
    void* value;
    void (*read)(const Json& json, void* value, const ReadContext& context);
    /// What a reference, or the element at `index` of a list of references, points at. Null for other fields.
    Tracked* (*target)(const void* value, size_t index);
};

namespace Detail {

/// Takes the first name off the front of "_a, _b, _c".
std::string_view NextName(std::string_view& names);
int ReadEnum(const Json& json, const std::vector<EnumEntry>& entries, Dialect dialect);
void ReadFloats(const Json& json, float* values, size_t count);
Json WriteFloats(const float* values, size_t count);

template <class T>
Tracked* TargetOf(const T& value, size_t index) {
    if constexpr (requires { value.Target(); })
        return value.Target();
    else if constexpr (requires { value.at(index).Target(); })
        return index < value.size() ? value.at(index).Target() : nullptr;
    else
        return nullptr;
}

class FieldWriter {
public:
    explicit FieldWriter(Dialect dialect) : _dialect(dialect) {}

    template <class... T>
    void Add([[maybe_unused]] std::string_view names, const T&... values) {
        (object.Set(NextName(names), ToJson(values, _dialect)), ...);
    }

    Json object = Json::Object();

private:
    Dialect _dialect;
};

}  // namespace Detail

/// The listed fields of one object.
class FieldList {
public:
    template <class... T>
    void Add([[maybe_unused]] std::string_view names, T&... values) {
        (_fields.push_back({Detail::NextName(names), static_cast<void*>(&values), &ReadAs<T>, &TargetAs<T>}), ...);
    }

    const Field* Find(std::string_view key, Dialect dialect = Dialect::Content) const;
    /// Sets the fields that `object` has keys for, and leaves the others as they are.
    void Read(const Json& object, const ReadContext& context) const;

private:
    template <class T>
    static void ReadAs(const Json& json, void* value, const ReadContext& context) {
        ReadJson(json, *static_cast<T*>(value), context);
    }
    template <class T>
    static Tracked* TargetAs(const void* value, size_t index) {
        return Detail::TargetOf(*static_cast<const T*>(value), index);
    }

    std::vector<Field> _fields;
};

/// Records, and types that read themselves.
template <class T>
struct Codec {
    static void Read(const Json& json, T& value, const ReadContext& context) {
        if constexpr (requires { value.Read(json, context); }) {
            value.Read(json, context);
        } else {
            FieldList fields;
            value.ListFields(fields);  // An error here: no VELMORA_FIELDS, or the header with T's codec is missing.
            fields.Read(json, context);
        }
        if constexpr (requires { value.OnRead(json); }) value.OnRead(json);
    }

    static Json Write(const T& value, Dialect dialect) {
        Detail::FieldWriter writer(dialect);
        const_cast<T&>(value).ListFields(writer);
        return std::move(writer.object);
    }
};

template <class T, auto Accessor>
struct PlainCodec {
    static void Read(const Json& json, T& value, const ReadContext&) { value = (json.*Accessor)(); }
    static Json Write(const T& value, Dialect) { return value; }
};
template <>
struct Codec<bool> : PlainCodec<bool, &Json::Bool> {};
template <>
struct Codec<int> : PlainCodec<int, &Json::Int> {};
template <>
struct Codec<float> : PlainCodec<float, &Json::Float> {};
template <>
struct Codec<std::string> : PlainCodec<std::string, &Json::Text> {};

/// A field that keeps its JSON as written, to be read later.
template <>
struct Codec<Json> {
    static void Read(const Json& json, Json& value, const ReadContext&) { value = json; }
    static Json Write(const Json& value, Dialect) { return value; }
};

template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const Json& json, E& value, const ReadContext& context) {
        value = static_cast<E>(Detail::ReadEnum(json, EnumEntries<E>(), context.dialect));
    }
    static Json Write(E value, Dialect dialect) {
        return dialect == Dialect::Save ? Json(static_cast<int>(value)) : Json(EnumName(value));
    }
};

/// [x, y, z], or one number for all.
template <glm::length_t N>
struct Codec<glm::vec<N, float>> {
    using Vector = glm::vec<N, float>;
    static void Read(const Json& json, Vector& value, const ReadContext&) { Detail::ReadFloats(json, &value.x, N); }
    static Json Write(const Vector& value, Dialect) { return Detail::WriteFloats(&value.x, N); }
};

/// Euler angles, or one number for a yaw.
template <>
struct Codec<Quat> {
    static void Read(const Json& json, Quat& value, const ReadContext& context);
};

/// "#RRGGBB", "#RRGGBBAA", a name of the palette, either followed by "/alpha" ("ink/0.5"), or [r, g, b] or [r, g, b,
/// a].
template <>
struct Codec<Color> {
    static void Read(const Json& json, Color& value, const ReadContext& context);
    static Json Write(const Color& value, Dialect) { return Detail::WriteFloats(&value.r, 4); }
};

template <class List>
struct ListCodec {
    static void Read(const Json& json, List& list, const ReadContext& context) {
        const std::vector<Json>& elements = json.Elements();
        if constexpr (requires { list.resize(0); }) {
            list.clear();
            list.resize(elements.size());
        }
        if (list.size() != elements.size()) json.Fail("expected {} entries, found {}", list.size(), elements.size());
        for (size_t i = 0; i < elements.size(); ++i)
            list[i] = FromJson<typename List::value_type>(elements[i], context);
    }

    static Json Write(const List& list, Dialect dialect) {
        Json array = Json::Array();
        for (const auto& element : list) array.Append(ToJson(element, dialect));
        return array;
    }
};
template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};
template <class T, size_t N>
struct Codec<std::array<T, N>> : ListCodec<std::array<T, N>> {};

/// An object whose keys are texts or the names of an enumeration.
template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
    static void Read(const Json& json, std::map<Key, T, Less>& map, const ReadContext& context) {
        map.clear();
        for (const Json& member : json.Members()) {
            Json key = member;
            key.Assign(member.Key());
            ReadJson(member, map[FromJson<Key>(key)], context);
        }
    }

    static Json Write(const std::map<Key, T, Less>& map, Dialect dialect) {
        Json object = Json::Object();
        for (const auto& [key, value] : map) object.Set(ToJson(key, Dialect::Content).Text(), ToJson(value, dialect));
        return object;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, const ReadContext& context) {
        value = json.IsNull() ? std::nullopt : std::optional<T>(FromJson<T>(json, context));
    }
    static Json Write(const std::optional<T>& value, Dialect dialect) {
        return value ? ToJson(*value, dialect) : Json();
    }
};

/// A record that several owners share. Reading makes a new one; an empty pointer is written as a default record.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Json& json, std::shared_ptr<T>& value, const ReadContext& context) {
        value = std::make_shared<T>();
        ReadJson(json, *value, context);
    }
    static Json Write(const std::shared_ptr<T>& value, Dialect dialect) {
        return value ? ToJson(*value, dialect) : ToJson(T{}, dialect);
    }
};

}  // namespace Velmora::Engine
