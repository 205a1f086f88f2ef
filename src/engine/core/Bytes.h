#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Error.h"

// The plain binary form of baked files. They are made by the build that reads them, so they carry no version.
// A record that is not trivially copyable says what it holds once, for both directions:
//     void Transfer(auto& bytes) { bytes(name, vertices); }
namespace Velmora::Engine {

class ByteWriter {
public:
    template <class... T>
    void operator()(const T&... values) {
        (Write(values), ...);
    }
    const std::string& Bytes() const { return _bytes; }

private:
    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            _bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (requires { value.size(); }) {
            Write(static_cast<std::uint32_t>(value.size()));
            for (const auto& element : value) Write(element);
        } else {
            const_cast<T&>(value).Transfer(*this);
        }
    }

    std::string _bytes;
};

class ByteReader {
public:
    ByteReader(std::string_view bytes, std::string fileName) : _bytes(bytes), _fileName(std::move(fileName)) {}

    template <class... T>
    void operator()(T&... values) {
        (Read(values), ...);
    }

    /// The next bytes where they lie, for a record too large to copy; the view lasts as long as the bytes read.
    std::string_view View(size_t size) {
        Require(size);
        const std::string_view viewed = _bytes.substr(0, size);
        _bytes.remove_prefix(size);
        return viewed;
    }

private:
    template <class T>
    void Read(T& value) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            Take(&value, sizeof value);
        } else if constexpr (requires { value.size(); }) {
            std::uint32_t count = 0;
            Read(count);
            Require(count);
            value.resize(count);
            if constexpr (std::is_trivially_copyable_v<typename T::value_type>)
                Take(value.data(), count * sizeof value[0]);
            else
                for (auto& element : value) Read(element);
        } else {
            value.Transfer(*this);
        }
    }

    void Require(size_t size) const {
        if (size > _bytes.size()) throw Error("{}: the file is cut short", _fileName);
    }

    void Take(void* into, size_t size) {
        Require(size);
        if (size > 0) std::memcpy(into, _bytes.data(), size);
        _bytes.remove_prefix(size);
    }

    std::string_view _bytes;
    std::string _fileName;
};

}  // namespace Velmora::Engine
