/*
 * Works out the formulas in a recipe's JSON. A value is walked from its children up, its texts are
 * parsed into `Formula` trees, and names and functions are sought from the innermost scope
 * outward, with the built-in functions as the last resort. Scopes are linked by plain pointers, so
 * an inner one is only good while those around it exist. Random draws and calls of recipe
 * functions advance the scope's `random`, so the order of evaluation is part of the result.
 */
#include "bake/models/Scope.h"

#include "bake/models/Geometry.h"
#include "bake/models/Skeleton.h"
#include "engine/core/Text.h"
#include "engine/data/Codec.h"

namespace Velmora::Bake {
namespace {

// Counts nested scopes, whether they come from branches or from function calls. Recursion that
// would end by itself is refused too if it goes deeper than this.
constexpr int kMaxDepth = 120;

struct Arithmetic {
    // At most 3, the size of the array that `Calculate` fills.
    size_t argumentCount;
    float (*apply)(const float* a);
};

// Angles are in degrees. Comparisons give 1 or 0, so they can be multiplied into a formula. `%`
// takes the sign of its divisor, so -1 % 4 is 3, which suits indices that wrap. Operators that may
// skip an argument can't be here, as these get all their arguments already worked out;
// `Scope::Evaluate` handles those.
const std::map<std::string, Arithmetic> kArithmetic = {
    {"+", {2, [](const float* a) { return a[0] + a[1]; }}},
    {"-", {2, [](const float* a) { return a[0] - a[1]; }}},
    {"*", {2, [](const float* a) { return a[0] * a[1]; }}},
    {"/", {2, [](const float* a) { return a[0] / a[1]; }}},
    {"%", {2, [](const float* a) { return glm::mod(a[0], a[1]); }}},
    {"<", {2, [](const float* a) -> float { return a[0] < a[1]; }}},
    {">", {2, [](const float* a) -> float { return a[0] > a[1]; }}},
    {"<=", {2, [](const float* a) -> float { return a[0] <= a[1]; }}},
    {">=", {2, [](const float* a) -> float { return a[0] >= a[1]; }}},
    {"pow", {2, [](const float* a) { return std::pow(a[0], a[1]); }}},
    {"min", {2, [](const float* a) { return std::min(a[0], a[1]); }}},
    {"max", {2, [](const float* a) { return std::max(a[0], a[1]); }}},
    {"abs", {1, [](const float* a) { return std::abs(a[0]); }}},
    {"sqrt", {1, [](const float* a) { return std::sqrt(a[0]); }}},
    {"floor", {1, [](const float* a) { return std::floor(a[0]); }}},
    {"round", {1, [](const float* a) { return std::round(a[0]); }}},
    {"sin", {1, [](const float* a) { return std::sin(glm::radians(a[0])); }}},
    {"cos", {1, [](const float* a) { return std::cos(glm::radians(a[0])); }}},
    {"atan", {2, [](const float* a) { return glm::degrees(std::atan2(a[0], a[1])); }}},
    {"mix", {3, [](const float* a) { return glm::mix(a[0], a[1], a[2]); }}},
    {"clamp", {3, [](const float* a) { return glm::clamp(a[0], a[1], a[2]); }}},
    {"ease", {3, [](const float* a) { return glm::smoothstep(a[0], a[1], a[2]); }}},
    {"noise", {3, [](const float* a) { return Noise({a[0], a[1], a[2]}); }}},
};

float ToNumber(const Json& value) {
    if (!value.IsBool() && !value.IsNumber()) throw Error("{} is not a number", value.Dump());
    return value.IsBool() ? value.Bool() : value.Float();
}

// Wraps in both directions: in a list of three, index -1 gives element 2 and index 4 gives element
// 1. The result refers into `list`, which must stay alive while it is used.
const Json& Element(const Json& list, int index) {
    const int count = list.IsArray() ? list.Elements().size() : 0;
    if (count == 0) throw Error("{} has no elements", list.Dump());
    return list.Elements()[(index % count + count) % count];
}

/// Lists are worked element by element.
Json Calculate(const Arithmetic& arithmetic, const std::vector<Json>& arguments) {
    // The first list sets the length of the result. Shorter lists wrap round and plain values are
    // repeated, so [1, 2, 3] + [10, 20] is [11, 22, 13]. Nested lists are handled by the
    // recursion.
    const auto list = std::ranges::find_if(arguments, &Json::IsArray);
    if (list == arguments.end()) {
        float numbers[3];
        std::ranges::transform(arguments, numbers, ToNumber);
        const float result = arithmetic.apply(numbers);
        // Division by zero and the root of a negative number end up here, before they can spread
        // into the geometry.
        if (!std::isfinite(result)) throw Error("the result is not a number");
        return result;
    }
    Json results = Json::Array();
    for (size_t i = 0; i < list->Elements().size(); ++i) {
        std::vector<Json> elements;
        elements.reserve(arguments.size());
        for (const Json& argument : arguments) elements.push_back(argument.IsArray() ? Element(argument, i) : argument);
        results.Append(Calculate(arithmetic, elements));
    }
    return results;
}

// Numbers are compared by value, and everything else by its written form, so lists are equal when
// their elements are written alike and in the same order.
bool AreEqual(const Json& a, const Json& b) {
    return a.IsNumber() && b.IsNumber() ? a.Float() == b.Float() : a.Dump() == b.Dump();
}

}  // namespace

// Lists and objects are true even when empty, and so is the text "0".
bool IsTrue(const Json& value) {
    if (value.IsText()) return !value.Text().empty();
    return value.IsBool() || value.IsNumber() ? ToNumber(value) != 0 : !value.IsNull();
}

Scope::Scope(const Json& palette, const Skeleton& skeleton, std::uint64_t seed)
    : random(seed), _palette(palette), _skeleton(skeleton), _seed(seed) {}

// Derives the seed from the outer `_seed`, not from its `random`. So a branch gets the same
// numbers however many the outer scope has drawn, and asking for the same branch twice repeats
// them.
Scope::Scope(const Scope& outer, std::uint64_t branch)
    : Scope(outer._palette, outer._skeleton, RandomSource(outer._seed + branch * 7919).Next()) {
    _outer = &outer;
    _depth = outer._depth + 1;
}

bool Scope::IsTooDeep() const {
    return _depth > kMaxDepth;
}

Scope Scope::Isolated() const {
    Scope scope(*this, 0);
    // Hides the names but keeps the depth, so a recipe that uses itself still reaches the limit.
    scope._outer = nullptr;
    return scope;
}

// A plain value is evaluated before it is stored, so "=w * 2" under the key "w" can still read an
// earlier `w`. A function's body is only parsed here and is evaluated at each call. A second
// function of the same name in this scope replaces the first, even if it has other parameters.
void Scope::Define(const Json& member) {
    if (!member.Key().ends_with(')')) return Set(member.Key(), Evaluate(member));
    try {
        const Formula head = Formula::Parse(member.Key());
        // The leading '=' is optional: the comparison gives 1 or 0, the number of characters to
        // drop.
        Function function{.body = Formula::Parse(member.Text().substr(member.Text().starts_with('=')))};
        for (const Formula& parameter : head.arguments) function.parameters.push_back(parameter.name);
        _functions[head.name] = std::move(function);
    } catch (const Error& error) {
        member.Fail("{}", error.what());
    }
}

Json Scope::Evaluate(const Json& value) {
    Json result = value;
    for (Json& child : result.Children()) child = Evaluate(child);
    // The children are done outside this block, so an error in one is reported at its own place
    // and not wrapped again here.
    try {
        if (value.IsText()) result.Assign(EvaluateText(value.Text()));
    } catch (const Error& error) {
        value.Fail("{} in \"{}\"", error.what(), value.Text());
    }
    return result;
}

Json Scope::EvaluateText(std::string text) {
    // A text that is a formula as a whole keeps the type of its result, such as a list. One with
    // "${...}" in it stays text.
    if (text.starts_with('=')) return Evaluate(Formula::Parse(std::string_view(text).substr(1)));
    for (size_t start = text.find("${"); start != std::string::npos; start = text.find("${", start)) {
        const size_t end = text.find('}', start);
        if (end == std::string::npos) throw Error("a closing brace is missing");
        const Json value = Evaluate(Formula::Parse(text.substr(start + 2, end - start - 2)));
        // The search resumes at the start of the inserted value, so a placeholder inside that is
        // replaced as well. A value that is neither text, number nor boolean throws.
        text.replace(start, end + 1 - start, value.IsText() ? value.Text() : RealText(ToNumber(value)));
    }
    return text;
}

Json Scope::Evaluate(const Formula& formula) {
    if (formula.kind == Formula::Kind::Constant) return formula.constant;
    if (formula.kind == Formula::Kind::Name) return Lookup(formula.name);
    const auto holds = [&](size_t i) { return IsTrue(Evaluate(formula.arguments[i])); };
    // Only the chosen side is evaluated, which is what lets a recursive function stop. The side
    // left out draws no random numbers either.
    if (formula.name == "?") return Evaluate(formula.arguments[holds(0) ? 1 : 2]);
    if (formula.name == "&&") return holds(0) && holds(1);
    if (formula.name == "||") return holds(0) || holds(1);
    if (formula.name == "!") return !holds(0);
    std::vector<Json> arguments;
    arguments.reserve(formula.arguments.size());
    for (const Formula& argument : formula.arguments) arguments.push_back(Evaluate(argument));
    return Call(formula.name, arguments);
}

const Json& Scope::Lookup(const std::string& name) const {
    for (const Scope* scope = this; scope; scope = scope->_outer)
        if (const auto found = scope->_values.find(name); found != scope->_values.end()) return found->second;
    throw Error("'{}' is not a parameter", name);
}

Json Scope::Call(const std::string& name, const std::vector<Json>& arguments) {
    for (const Scope* scope = this; scope; scope = scope->_outer) {
        const auto found = scope->_functions.find(name);
        // Functions are told apart by their number of parameters too. One that doesn't fit is
        // passed over, and the search goes on outward and then to the built-in ones.
        if (found == scope->_functions.end() || found->second.parameters.size() != arguments.size()) continue;
        if (IsTooDeep()) throw Error("{} calls itself without end", name);
        // Built from the calling scope so that the depth grows with each nested call. The branch
        // is a fresh draw, or every call would get the same random numbers.
        Scope inner(*this, random.Next());
        // The body sees its parameters and the names around its definition, not those of its
        // caller.
        inner._outer = scope;
        for (size_t i = 0; i < arguments.size(); ++i) inner.Set(found->second.parameters[i], arguments[i]);
        return inner.Evaluate(found->second.body);
    }
    return CallBuiltIn(name, arguments);
}

Json Scope::CallBuiltIn(const std::string& name, const std::vector<Json>& arguments) {
    const auto is = [&](std::string_view wanted, size_t count) { return name == wanted && arguments.size() == count; };
    if (const auto found = kArithmetic.find(name); found != kArithmetic.end() && is(name, found->second.argumentCount))
        return Calculate(found->second, arguments);
    if (name == "list") {
        Json list = Json::Array();
        list.Children() = arguments;
        return list;
    }
    if (is("==", 2) || is("!=", 2)) return AreEqual(arguments[0], arguments[1]) == (name == "==");
    if (is("element", 2)) return Element(arguments[0], Truncate(ToNumber(arguments[1])));
    if (is("count", 1)) return static_cast<int>(arguments[0].Elements().size());
    if (is("rand", 1)) return random.Range(-1.0f, 1.0f) * ToNumber(arguments[0]);
    if (is("rand", 2)) return random.Range(ToNumber(arguments[0]), ToNumber(arguments[1]));
    // The large draw is wrapped to the list's length by `Element`.
    if (is("pick", 1)) return Element(arguments[0], random.Range(0, 1 << 20));
    if (is("joint", 1)) return ToJson(_skeleton.PositionOf(arguments[0].Text()));
    if (is("blend", 3)) return ToJson(Lerp(ToColor(arguments[0]), ToColor(arguments[1]), ToNumber(arguments[2])));
    if (is("tone", 2)) return ToJson(Brightened(ToColor(arguments[0]), ToNumber(arguments[1])));
    throw Error("there is no function {} of {} arguments", name, arguments.size());
}

Color Scope::ToColor(const Json& value) const {
    // Splits at the last star, so "plank*0.8*0.5" brightens "plank*0.8" by 0.5, and the recursion
    // deals with the rest.
    const size_t star = value.IsText() ? value.Text().rfind('*') : std::string::npos;
    if (star == std::string::npos) return FromJson<Color>(value, {.palette = &_palette});
    Json plain = value;
    plain.Assign(value.Text().substr(0, star));
    return Brightened(ToColor(plain), Json::Parse(value.Text().substr(star + 1), value.Where()).Float());
}

}  // namespace Velmora::Bake
