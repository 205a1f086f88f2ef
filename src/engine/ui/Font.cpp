/*
 * Opens a typeface twice, in FreeType for the outlines and in HarfBuzz for the shaping. Shape
 * turns text into glyph ids with advances that do not depend on the size, and Rasterise turns one
 * such id into pixels at a given size. Both use the Faces that Load fills.
 */
#include "engine/ui/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/core/Error.h"
#include "engine/data/Content.h"

namespace Velmora::Engine {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) {
    return std::lround(pixels * 64);
}

}  // namespace

struct Font::Faces {
    // Closing the library also closes `outlines`, which therefore has no call of its own.
    ~Faces() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
};

// Defined here, where Faces is complete, because the unique_ptr needs that to delete it.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& name) {
    const Path file = Content::Baked("fonts/" + name + ".ttf");
    auto font = std::make_unique<Font>();
    // Owned by the font before anything is opened, so that the throw below releases what has been
    // opened.
    Faces& faces = *(font->_faces = std::make_unique<Faces>());
    if (FT_Init_FreeType(&faces.library) || FT_New_Face(faces.library, file.c_str(), 0, &faces.outlines))
        throw Error("the font {} cannot be read", file.string());
    hb_blob_t* const blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* const face = hb_face_create(blob, 0);
    faces.shaper = hb_font_create(face);
    // HarfBuzz counts references: the font holds the face and the face holds the blob, so only our
    // own are given up.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

bool Font::Has(char32_t code) const {
    return FT_Get_Char_Index(_faces->outlines, code) != 0;
}

std::vector<Font::Glyph> Font::Shape(std::u32string_view text) const {
    constexpr hb_feature_t kDigits[] = {{HB_TAG('l', 'n', 'u', 'm'), 1, 0, ~0u},
                                        {HB_TAG('t', 'n', 'u', 'm'), 1, 0, ~0u}};
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    const int length = static_cast<int>(text.size());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), length, 0, length);
    // Set before the guess, which fills in only what is missing and would take the language from
    // the locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_faces->shaper, buffer.get(), kDigits, std::size(kDigits));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float unit = 1.0f / _faces->outlines->units_per_EM;
    std::vector<Glyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        const Vec2 offset(places[i].x_offset, places[i].y_offset);
        // After shaping, `codepoint` holds a glyph id. With 2048 units to the em, an advance of
        // 1024 becomes 0.5.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, places[i].x_advance * unit, offset * unit});
    }
    return glyphs;
}

Font::Coverage Font::Rasterise(unsigned id, float size, float shift, float outline) const {
    const FT_Face face = _faces->outlines;
    FT_Glyph glyph = nullptr;
    // At 72 dots per inch a point is a pixel. The face is shared and keeps its size, so each call
    // sets it again.
    if (FT_Set_Char_Size(face, 0, Fixed(size), 72, 72) ||
        FT_Load_Glyph(face, id, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) || FT_Get_Glyph(face->glyph, &glyph))
        return {};
    if (FT_Stroker stroker = nullptr; outline > 0 && !FT_Stroker_New(_faces->library, &stroker)) {
        FT_Stroker_Set(stroker, Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // `false` picks the outer border, and `true` frees the plain glyph that the result
        // replaces.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    Coverage coverage;
    if (FT_Vector origin{Fixed(shift), 0}; !FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true)) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        coverage = {{drawn.bitmap.width, drawn.bitmap.rows}, {drawn.left, drawn.top}};
        // Rows are `pitch` bytes apart, which need not equal the width. A glyph without ink, such
        // as a space, leaves the pixels empty.
        for (int y = 0; y < coverage.size.y; ++y)
            std::copy_n(drawn.bitmap.buffer + y * drawn.bitmap.pitch, coverage.size.x,
                        std::back_inserter(coverage.pixels));
    }
    FT_Done_Glyph(glyph);
    return coverage;
}

}  // namespace Velmora::Engine
