#pragma once

#include <mutex>

#include "engine/core/Log.h"
#include "engine/data/Asset.h"
#include "engine/scene/Stage.h"

// Three ways for a manager to have one instance. The game runs on one thread: the locks of the first two only keep a
// lookup whole should another thread ever ask. They are recursive because loading an asset may ask for one.
// Each is a base of `T` alone, which alone may construct it.
namespace Velmora {

inline void ReportExtraSingletons(size_t count) {
    if (count <= 1) return;
    LogError(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
        "Reopening the scene might fix it.");
}

/// A component of which the loaded scenes hold one.
template <class T>
class Singleton : public Component {
public:
    /// Null while no active object has one.
    static T* Instance() {
        const std::scoped_lock lock(_lock);
        if (!*_instance) {
            const std::vector<T*> found = FindComponents<T>();
            ReportExtraSingletons(found.size());
            if (!found.empty()) *_instance = found.front();
        }
        return *_instance;
    }

protected:
    /// Removes a duplicate's object, once the original has been looked up. An override calls this first.
    void OnCreate() override {
        const T* original = *_instance;
        if (!original || original == this) return;
        LogInfo("Destroying duplicate {} from original: {}", Owner().Name(), original->Owner().Name());
        Owner().Destroy();
    }

private:
    Singleton() = default;
    friend T;

    static inline const PerGame<Ref<T>> _instance;
    static inline std::recursive_mutex _lock;
};

/// A data asset of which there must be exactly one.
template <class T>
class Singleton_SO : public Asset {
public:
    /// Throws an `Error` if there is none.
    static T& Instance() {
        const std::scoped_lock lock(_lock);
        if (!*_instance) {
            const std::vector<T*> found = Assets::All<T>();
            if (found.empty()) throw Error("content/data/ lacks the asset that {} needs", __PRETTY_FUNCTION__);
            ReportExtraSingletons(found.size());
            *_instance = found.front();
        }
        return **_instance;
    }

private:
    Singleton_SO() = default;
    friend T;

    static inline const PerGame<T*> _instance;
    static inline std::recursive_mutex _lock;
};

/// A data asset of which the first one serves.
template <class T>
class SingletonScriptableObject : public Asset {
public:
    /// Null if there is none.
    static T* Instance() {
        if (!*_instance)
            if (const std::vector<T*> found = Assets::All<T>(); !found.empty()) *_instance = found.front();
        return *_instance;
    }

private:
    SingletonScriptableObject() = default;
    friend T;

    static inline const PerGame<T*> _instance;
};

}  // namespace Velmora
