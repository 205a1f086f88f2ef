#pragma once

#include <string_view>

#include "engine/core/Namespace.h"

// A class names its fields once, in its public section:
//     VELMORA_FIELDS(_message, _fadeRate)
// That list serves saves, assets, scenes, templates and play scripts. A class that adds to the list of its base says
//     VELMORA_FIELDS_WITH(Base, _more)
// and one that adds nothing needs no list. Operations that content may bind to a button or an event are named likewise
// with VELMORA_HANDLERS and VELMORA_HANDLERS_WITH; they cannot be overloaded.
//
// The lists are templates, so a header pays nothing for them and may forward-declare what its fields refer to.

#define VELMORA_FIELDS(...)                                \
    template <class List>                                  \
    void ListFields(List& list) {                          \
        list.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

#define VELMORA_FIELDS_WITH(Base, ...)       \
    template <class List>                    \
    void ListFields(List& list) {            \
        Base::ListFields(list);              \
        list.Add(#__VA_ARGS__, __VA_ARGS__); \
    }

#define VELMORA_HANDLERS(...)                             \
    template <class List>                                 \
    void ListHandlers(List& list) {                       \
        VELMORA_RESCAN(VELMORA_LIST_HANDLER(__VA_ARGS__)) \
    }

#define VELMORA_HANDLERS_WITH(Base, ...)                  \
    template <class List>                                 \
    void ListHandlers(List& list) {                       \
        Base::ListHandlers(list);                         \
        VELMORA_RESCAN(VELMORA_LIST_HANDLER(__VA_ARGS__)) \
    }

// The preprocessor has no loop. Each rescan lets the deferred macro take one more name, up to about forty.
#define VELMORA_LIST_HANDLER(name, ...)                                  \
    list.Add(#name, this, &std::remove_pointer_t<decltype(this)>::name); \
    __VA_OPT__(VELMORA_NEXT_HANDLER VELMORA_PARENTHESES(__VA_ARGS__))
#define VELMORA_NEXT_HANDLER() VELMORA_LIST_HANDLER
#define VELMORA_PARENTHESES ()
#define VELMORA_RESCAN(...) VELMORA_RESCAN_2(VELMORA_RESCAN_2(VELMORA_RESCAN_2(__VA_ARGS__)))
#define VELMORA_RESCAN_2(...) VELMORA_RESCAN_3(VELMORA_RESCAN_3(VELMORA_RESCAN_3(__VA_ARGS__)))
#define VELMORA_RESCAN_3(...) VELMORA_RESCAN_4(VELMORA_RESCAN_4(VELMORA_RESCAN_4(__VA_ARGS__)))
#define VELMORA_RESCAN_4(...) __VA_ARGS__

namespace Velmora::Engine {

class Json;
struct ReadContext;

/// How values of one type are read from JSON and written to it; see Codec.h.
template <class T>
struct Codec;

}  // namespace Velmora::Engine
