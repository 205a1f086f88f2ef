#pragma once

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/data/Asset.h"
#include "engine/data/Codec.h"
#include "engine/data/Content.h"
#include "engine/data/Handlers.h"

namespace Velmora::Engine {

class Component;

enum class TypeKind { Component, Asset, Other };

/// What the loader knows of one class that content can name.
struct TypeInfo {
    std::string name;
    TypeKind kind;
    std::unique_ptr<Tracked> (*create)();
    bool (*isInstance)(const Tracked& instance);
    void (*listFields)(Tracked& instance, FieldList& fields);
    void (*listHandlers)(Tracked& instance, HandlerFinder& finder);
    void (*onRead)(Tracked& instance, const Json& json);

    void Read(Tracked& instance, const Json& fields, const ReadContext& context) const;
};

/// The classes that content can name: components, assets, and the like.
class Types {
public:
    /// A key of a scene object that stands for one field of one component, as "model" does.
    struct Shorthand {
        std::string component;
        std::string field;
    };

    template <class... T>
    void Add() {
        (Add(typeid(T), Describe<T>()), ...);
    }
    void AddShorthand(const std::string& key, Shorthand meaning) { _shorthands[key] = std::move(meaning); }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& type) const;
    /// The type that a text in content names; an error at that text if there is none.
    const TypeInfo& Named(const Json& name) const;
    const Shorthand* FindShorthand(std::string_view key) const;

    /// A class's name without its namespaces.
    static std::string NameOf(const std::type_info& type);

private:
    template <class T>
    static TypeInfo Describe() {
        constexpr TypeKind kKind = std::is_base_of_v<Component, T> ? TypeKind::Component
                                   : std::is_base_of_v<Asset, T>   ? TypeKind::Asset
                                                                   : TypeKind::Other;
        return {
            .kind = kKind,
            .create = []() -> std::unique_ptr<Tracked> { return std::unique_ptr<Tracked>(new T()); },
            .isInstance = [](const Tracked& instance) { return dynamic_cast<const T*>(&instance) != nullptr; },
            .listFields = [](Tracked& instance, FieldList& fields) { static_cast<T&>(instance).ListFields(fields); },
            .listHandlers =
                [](Tracked& instance, HandlerFinder& finder) {
                    if constexpr (requires(T value) { value.ListHandlers(finder); })
                        static_cast<T&>(instance).ListHandlers(finder);
                },
            .onRead =
                [](Tracked& instance, const Json& json) {
                    if constexpr (requires(T value) { value.OnRead(json); }) static_cast<T&>(instance).OnRead(json);
                },
        };
    }

    void Add(const std::type_info& type, TypeInfo info);

    std::map<std::string, TypeInfo, std::less<>> _byName;
    std::unordered_map<std::type_index, const TypeInfo*> _byType;
    std::map<std::string, Shorthand, std::less<>> _shorthands;
};

/// A pointer to an asset or a resource, given by name. `null` is none.
template <class T>
struct Codec<T*> {
    static void Read(const Json& json, T*& value, const ReadContext&) {
        using Plain = std::remove_const_t<T>;
        static_assert(requires { sizeof(T); }, "include the header of what this field points to");
        if (json.IsNull()) {
            value = nullptr;
        } else if constexpr (std::is_base_of_v<Asset, T>) {
            value = dynamic_cast<T*>(&Assets::Read(json, typeid(T)));
            if (!value) json.Fail("this is not a {}", Types::NameOf(typeid(T)));
        } else {
            const std::string& name = json.Text();
            try {
                value = &Resource<Plain>(name);
            } catch (const Error& error) {
                json.Fail("{}", error.what());
            }
        }
    }
};

}  // namespace Velmora::Engine
