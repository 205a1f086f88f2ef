#pragma once

#include <functional>
#include <tuple>
#include <typeinfo>

#include "engine/data/Codec.h"

namespace Velmora::Engine {

/// A handler ready to be called. It is given the address of the event's argument, if the event has exactly one.
using BoundHandler = std::function<void(const void* eventArgument)>;

/// What content says about one call of a handler.
struct HandlerCall {
    const Json& source;
    /// The arguments written in content: one value, or a list of them for a handler that takes several.
    /// Without them, a handler that takes one argument gets the event's.
    const Json* with;
    const std::type_info& eventArgument;
    const ReadContext& context;
};

/// Looks through an object's listed handlers for the one with a name, and binds it.
class HandlerFinder {
public:
    HandlerFinder(std::string_view name, const HandlerCall& call) : _name(name), _call(call) {}

    template <class Self, class Base, class Result, class... Params>
    void Add(std::string_view name, Self* self, Result (Base::*method)(Params...)) {
        if (name == _name) Bind<std::remove_cvref_t<Params>...>(std::bind_front(method, self));
    }

    template <class Self, class Base, class Result, class... Params>
    void Add(std::string_view name, Self* self, Result (Base::*method)(Params...) const) {
        if (name == _name) Bind<std::remove_cvref_t<Params>...>(std::bind_front(method, self));
    }

    /// Empty if no handler has the name.
    BoundHandler bound;

private:
    template <class... Params>
    void Bind(auto method) {
        if constexpr (sizeof...(Params) == 1) {
            if (!_call.with && (... && (typeid(Params) == _call.eventArgument))) {
                bound = [method](const void* argument) { method(*static_cast<const Params*>(argument)...); };
                return;
            }
        }
        const std::vector<const Json*> written = Arguments(sizeof...(Params));
        [[maybe_unused]] size_t next = 0;
        std::tuple<Params...> arguments{FromJson<Params>(*written[next++], _call.context)...};
        bound = [method, arguments](const void*) { std::apply(method, arguments); };
    }

    std::vector<const Json*> Arguments(size_t count) const {
        std::vector<const Json*> written;
        if (_call.with) written = count == 1 ? std::vector{_call.with} : _call.with->OneOrMany();
        if (written.size() != count) _call.source.Fail("{} takes {} argument(s), given under \"with\"", _name, count);
        return written;
    }

    std::string_view _name;
    const HandlerCall& _call;
};

}  // namespace Velmora::Engine
