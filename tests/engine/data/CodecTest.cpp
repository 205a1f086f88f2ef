/*
 * Reads small JSON texts into nested structs and writes them back, to pin down how the two
 * dialects differ: content refuses a key it does not know, a save passes over it. ErrorFrom turns
 * a refusal into its message and a success into an empty string, so the tests on bad input can
 * compare plain text.
 */
#include "engine/data/Codec.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

enum class Side { Left = -1, Right = 1, Far = 200 };

struct Crate {
    VELMORA_FIELDS(_side, _weight)
    Side _side = Side::Left;
    float _weight = 0.1f;
};

struct Stack : Crate {
    VELMORA_FIELDS_WITH(Crate, _label, _above)
    std::string _label;
    std::vector<Crate> _above;
};

std::string ErrorFrom(std::string_view text, Dialect dialect = Dialect::Content) {
    try {
        FromJson<Stack>(Json::Parse(text, "stack.json"), {.dialect = dialect});
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

TEST(Codec, SavesKeepFieldOrderAndWriteEnumerationsAsIntegers) {
    // Content takes a key with or without its leading underscore. Here "above" comes before
    // "label", and the crate's own fields are left out; the save still lists the base's fields
    // first, then the others as declared, defaults included.
    const auto stack = FromJson<Stack>(
        Json::Parse(R"({"above": [{"_side": "Far", "weight": 2}], /* note */ "label": "a\"b"})", "stack.json"));
    const std::string saved = ToJson(stack).Dump();
    EXPECT_EQ(saved, R"({"_side":-1,"_weight":0.1,"_label":"a\"b","_above":[{"_side":200,"_weight":2.0}]})");
    EXPECT_EQ(ToJson(FromJson<Stack>(Json::Parse(saved, "save"), {.dialect = Dialect::Save})).Dump(), saved);
}

TEST(Codec, BrokenContentNamesTheFileTheLineAndTheKey) {
    const struct {
        std::string text, start;
    } cases[] = {
        {"{\n\"wieght\": 1}", "stack.json:2: 'wieght': unknown field"},
        {R"({"side": "Up"})", "stack.json:1: 'side': \"Up\" is none of Left, Right, Far"},
        {R"({"above": [{"weight": "heavy"}]})", "stack.json:1: 'weight': expected a number"},
        {R"({"label": "a", "label": "b"})", "stack.json:1: 'label': the key is there twice"},
        {"{\n\n\"label\" 1}", "stack.json:3: syntax error"},
        {std::string(100000, '['), "stack.json:1: nested too deeply"},
    };
    for (const auto& [text, start] : cases) EXPECT_EQ(ErrorFrom(text).substr(0, start.size()), start);
}

TEST(Codec, SavesIgnoreUnknownKeysButNotWrongTypes) {
    EXPECT_EQ(ErrorFrom(R"({"_later": [1]})", Dialect::Save), "");
    EXPECT_NE(ErrorFrom(R"({"_side": 1.5})", Dialect::Save), "");
    // This number is whole but does not fit in 32 bits, so it has to be refused rather than cut
    // down to some other value.
    EXPECT_NE(ErrorFrom(R"({"_side": 99999999999})", Dialect::Save), "");
}

}  // namespace
}  // namespace Velmora
