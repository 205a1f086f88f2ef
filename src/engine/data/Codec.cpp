/*
 * Does the untemplated part of turning JSON into values and back. `FieldList::Read` looks up each
 * key of an object and calls the reader stored with the matching field, which leads through
 * `ReadJson` to the codec of that field's type, so nested records recurse. The dialect decides how
 * strict this is, and bad values are reported through `Json::Fail` on the piece of JSON at fault.
 */
#include "engine/data/Codec.h"

#include <charconv>

#include "engine/core/Text.h"

namespace Velmora::Engine {

// Called once for each listed field, in order: "_a, _b" yields "_a" and shrinks to " _b", whose
// blank the next call trims. The last name leaves `names` empty.
std::string_view Detail::NextName(std::string_view& names) {
    const size_t comma = names.find(',');
    const std::string_view name = Trim(names.substr(0, comma));
    names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    return name;
}

int Detail::ReadEnum(const Json& json, const std::vector<EnumEntry>& entries, Dialect dialect) {
    if (dialect == Dialect::Save) return json.Int();
    for (const EnumEntry& entry : entries)
        if (entry.name == json.Text()) return entry.value;

    std::vector<std::string_view> names;
    names.reserve(entries.size());
    for (const EnumEntry& entry : entries) names.push_back(entry.name);
    json.Fail("\"{}\" is none of {}", json.Text(), fmt::join(names, ", "));
}

void Detail::ReadFloats(const Json& json, float* values, size_t count) {
    if (!json.IsNumber() && json.Elements().size() != count) json.Fail("expected {} numbers", count);
    // A single number is repeated: 2 read into three floats gives 2, 2, 2.
    for (size_t i = 0; i < count; ++i) values[i] = (json.IsNumber() ? json : json.Elements()[i]).Float();
}

Json Detail::WriteFloats(const float* values, size_t count) {
    Json array = Json::Array();
    for (size_t i = 0; i < count; ++i) array.Append(values[i]);
    return array;
}

const Field* FieldList::Find(std::string_view key, Dialect dialect) const {
    for (const Field& field : _fields)
        if (field.name == key) return &field;
    // Exact names have been tried by now, so if both `speed` and `_speed` were listed, the key
    // "speed" would mean the first.
    if (dialect == Dialect::Content)
        for (const Field& field : _fields)
            if (field.name.starts_with('_') && field.name.substr(1) == key) return &field;
    return nullptr;
}

void FieldList::Read(const Json& object, const ReadContext& context) const {
    for (const Json& member : object.Members()) {
        if (const Field* field = Find(member.Key(), context.dialect)) {
            field->read(member, field->value, context);
        } else if (context.dialect == Dialect::Content) {
            std::vector<std::string_view> names;
            names.reserve(_fields.size());
            for (const Field& known : _fields) names.push_back(known.name);
            member.Fail("unknown field; known here are: {}", fmt::join(names, ", "));
        }
    }
}

void Codec<Quat>::Read(const Json& json, Quat& value, const ReadContext& context) {
    // One number scales the up axis, so 90 is read as the angles (0, 90, 0).
    value = FromEuler(json.IsNumber() ? kUp * json.Float() : FromJson<Vec3>(json, context));
}

void Codec<Color>::Read(const Json& json, Color& value, const ReadContext& context) {
    if (json.IsArray()) {
        value.a = 1;
        // Three elements keep the alpha of 1 set above. Any other count is read as four, so an
        // array of two fails.
        Detail::ReadFloats(json, &value.r, json.Elements().size() == 3 ? 3 : 4);
        return;
    }
    const std::string_view text = json.Text();
    const size_t slash = text.find('/');
    const std::string_view name = text.substr(0, slash);
    const Json* named = context.palette ? context.palette->Find(name) : nullptr;
    const auto color = Color::FromHex(named ? named->Text() : name);
    if (!color) json.Fail("\"{}\" is neither #RRGGBB, #RRGGBBAA nor a colour of the palette", name);
    value = *color;

    const char* const end = text.data() + text.size();
    // The number after the slash replaces the alpha that came with the colour, and it must use up
    // the text: "ink/0.5" gives 0.5, while "ink/0.5x" fails.
    if (slash != std::string_view::npos && std::from_chars(text.data() + slash + 1, end, value.a).ptr != end)
        json.Fail("expected an alpha from 0 to 1 after the slash");
}

}  // namespace Velmora::Engine
