#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

#include "engine/core/Error.h"

namespace Velmora::Engine {

Bitmap Bitmap::LoadPng(const Path& file) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* const decoded = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!decoded) throw Error("{}: cannot be read as a picture: {}", file.string(), stbi_failure_reason());
    Bitmap bitmap(width, height);
    std::copy_n(decoded, bitmap.pixels.size(), bitmap.pixels.begin());
    stbi_image_free(decoded);
    return bitmap;
}

std::pair<int, int> Bitmap::MeasurePng(const Path& file) {
    int width = 0, height = 0;
    if (!stbi_info(file.c_str(), &width, &height, nullptr))
        throw Error("{}: cannot be read as a picture: {}", file.string(), stbi_failure_reason());
    return {width, height};
}

void Bitmap::SavePng(const Path& file) const {
    std::string encoded;
    const auto append = [](void* output, void* bytes, int size) {
        static_cast<std::string*>(output)->append(static_cast<const char*>(bytes), size);
    };
    if (!stbi_write_png_to_func(append, &encoded, width, height, 4, pixels.data(), width * 4))
        throw Error("{}: the picture cannot be encoded", file.string());
    WriteFile(file, encoded);
}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
    const int left = std::max(x, 0), right = std::min(x + other.width, width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row)
        std::copy_n(other.At(left - x, row - y), (right - left) * 4, At(left, row));
}

}  // namespace Velmora::Engine
