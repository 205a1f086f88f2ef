/*
 * Keeps the registry that turns a type name in content into the functions that create, list and
 * fill an instance. Types are indexed by name, in a map that owns the entries, and by C++ type, in
 * one that points to them.
 */
#include "engine/data/Types.h"

#include <cxxabi.h>

namespace Velmora::Engine {

void TypeInfo::Read(Tracked& instance, const Json& fields, const ReadContext& context) const {
    FieldList list;
    listFields(instance, list);
    list.Read(fields, context);
    // The hook runs after the fields are read, so it can work from their new values.
    onRead(instance, fields);
}

std::string Types::NameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    const std::string_view name = full ? full.get() : type.name();
    // Velmora::Engine::Curve gives Curve. Without a colon, rfind gives npos, and npos + 1 wraps to
    // 0, which keeps the whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}

void Types::Add(const std::type_info& type, TypeInfo info) {
    if (_byType.contains(type)) return;
    const std::string name = info.name = NameOf(type);
    const auto [entry, isNew] = _byName.emplace(name, std::move(info));
    if (!isNew) throw Error("two types are called {}", name);
    // Entries of a std::map stay where they are as others are added, so this pointer stays valid.
    _byType[type] = &entry->second;
}

const TypeInfo* Types::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : &found->second;
}

const TypeInfo* Types::Find(const std::type_info& type) const {
    const auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second;
}

const TypeInfo& Types::Named(const Json& name) const {
    const TypeInfo* type = Find(name.Text());
    if (!type) name.Fail("there is no type {}", name.Text());
    return *type;
}

const Types::Shorthand* Types::FindShorthand(std::string_view key) const {
    const auto found = _shorthands.find(key);
    return found == _shorthands.end() ? nullptr : &found->second;
}

}  // namespace Velmora::Engine
