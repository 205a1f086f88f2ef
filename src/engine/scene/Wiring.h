/*
 * These codecs let Ref and Event fields be read from content like other fields. The templates here
 * only supply what depends on the type, namely which objects are acceptable and how an argument is
 * passed on, while the path and handler lookup is shared code behind ResolveObject and
 * ResolveCalls.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/data/Types.h"
#include "engine/scene/Component.h"

// How content fills references and event lists. Include this where types are registered.
namespace Velmora::Engine {

namespace Detail {

using Accepts = std::function<bool(const Object&)>;

/// The object that a path in content leads to, among those accepted. Null for `null`.
Object* ResolveObject(const Json& json, const ReadContext& context, const std::type_info& wanted,
                      const Accepts& accepts);

struct WiredCall {
    Tracked* target;
    BoundHandler handler;
};
std::vector<WiredCall> ResolveCalls(const Json& json, const ReadContext& context, const std::type_info& eventArgument);

}  // namespace Detail

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& value, const ReadContext& context) {
        if constexpr (std::is_same_v<T, Object>) {
            value = Detail::ResolveObject(json, context, typeid(T), [](const Object&) { return true; });
        } else {
            // The test is part of the search, so a nearer object of the right name but without a T
            // does not hide a farther one that has it.
            const auto hasOne = [](const Object& object) { return object.Get<T>() != nullptr; };
            const Object* object = Detail::ResolveObject(json, context, typeid(T), hasOne);
            value = object ? object->Get<T>() : nullptr;
        }
    }
};

template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(const Json& json, Event<Args...>& event, const ReadContext& context) {
        if constexpr (sizeof...(Args) == 1) {
            for (const auto& call : Detail::ResolveCalls(json, context, typeid(Args)...))
                event.Add(call.target, [handler = call.handler](const Args&... argument) {
                    // The handler takes the argument as an untyped address. Its type was given to
                    // ResolveCalls when the handler was bound, and the address holds only during
                    // the call.
                    handler(static_cast<const void*>(&argument)...);
                });
        } else {
            // With no single argument to pass, void stands for its type and the handler gets null.
            for (const auto& call : Detail::ResolveCalls(json, context, typeid(void)))
                event.Add(call.target, [handler = call.handler] { handler(nullptr); });
        }
    }
};

}  // namespace Velmora::Engine
