/*
 * Cuts an SVG file into its root's attributes and its body, reads from them what sprites it holds,
 * and draws each to a PNG. The constructor does the reading and checking, and `Rasterise` later
 * wraps the stored body in a new document sized for one figure and runs rsvg-convert on it. The
 * file is searched as plain text, not parsed as XML, so attributes must be written name="value"
 * with double quotes and no spaces round the equals sign.
 */
#include "bake/sprites/Drawing.h"

#include <cmath>
#include <regex>
#include <sstream>

#include "bake/Baker.h"
#include "engine/core/Error.h"

namespace Velmora::Bake {
namespace {

struct RootElement {
    std::string attributes;
    std::string body;
};

RootElement ReadRoot(const Path& file) {
    constexpr std::string_view kOpening = "<svg";
    std::string text = ReadFile(file);
    // Comments go first, so that tags inside them are not taken for real ones. After an erasure
    // the search resumes at the same position, where the following text has moved up.
    for (size_t start = text.find("<!--"); start != std::string::npos; start = text.find("<!--", start)) {
        const size_t end = text.find("-->", start);
        if (end == std::string::npos) throw Error("{}: a comment is not closed", file.string());
        text.erase(start, end + 3 - start);
    }
    const size_t start = text.find(kOpening), tagEnd = text.find('>', start), end = text.rfind("</svg>");
    // This also catches a missing opening tag: `start` is then npos, so the search for '>' from
    // there gives npos too, which is never below `end`.
    if (end == std::string::npos || tagEnd >= end) throw Error("{}: there is no <svg> element", file.string());
    const size_t attributes = start + kOpening.size();
    return {text.substr(attributes, tagEnd - attributes), text.substr(tagEnd + 1, end - tagEnd - 1)};
}

/// The first value given for that name, or an empty text.
std::string Attribute(const std::string& attributes, std::string_view name) {
    const std::string key = fmt::format("{}=\"", name);
    // Starting at 1 makes sure there is a character before the match to look at. It must be white
    // space, or a search for "id" would stop at "data-id".
    for (size_t at = attributes.find(key, 1); at != std::string::npos; at = attributes.find(key, at + 1)) {
        const size_t start = at + key.size();
        if (std::isspace(static_cast<unsigned char>(attributes[at - 1])))
            return attributes.substr(start, attributes.find('"', start) - start);
    }
    return {};
}

// Reads numbers parted by white space and stops at the first thing that is not one: "0 0 64 32"
// gives four, but "0,0,64,32" only the first.
std::vector<float> Numbers(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<float>(stream), {}};
}

}  // namespace

Drawing::Drawing(const Path& artFolder, const Path& file) : _file(file) {
    RootElement root = ReadRoot(file);
    _rootAttributes = std::move(root.attributes);
    _body = std::move(root.body);

    const Path name = NameBelow(artFolder, file);
    static const std::regex kSymbolTag(R"(<symbol(\s[^>]*)>)");
    for (std::sregex_iterator tag(_body.begin(), _body.end(), kSymbolTag), end; tag != end; ++tag) {
        const std::string attributes = (*tag)[1], id = Attribute(attributes, "id");
        if (id.empty()) throw Error("{}: a symbol has no id", file.string());
        // `Attribute` takes the first match, so a symbol's own values win and the root's fill in
        // what it leaves out, such as a common data-scale. The id is looked up in the symbol's
        // attributes alone, so it is not inherited.
        _figures.push_back(ReadFigure((name.parent_path() / id).string(), id, attributes + _rootAttributes));
    }
    if (_figures.empty()) _figures.push_back(ReadFigure(name.string(), "", _rootAttributes));
}

bool Drawing::IsShared(const Path& file) {
    return file.filename().string().starts_with('_');
}

Figure Drawing::ReadFigure(std::string name, std::string symbol, const std::string& attributes) const {
    const auto fault = [&](std::string_view what) { return Error("{}: {}: {}", _file.string(), name, what); };
    const std::vector<float> box = Numbers(Attribute(attributes, "viewBox"));
    // A missing viewBox gives no numbers and fails here as well. The origin must be zero because
    // `Rasterise` writes its viewBox from the size alone.
    if (box.size() != 4 || box[0] != 0 || box[1] != 0 || box[2] <= 0 || box[3] <= 0)
        throw fault("viewBox must be \"0 0 width height\"");
    Figure figure{.name = name, .symbol = std::move(symbol), .size = {box[2], box[3]}};

    if (const std::string text = Attribute(attributes, "data-border"); !text.empty()) {
        const std::vector<float> edges = Numbers(text);
        // The middle must be wider and higher than nothing: in a box 40 wide, a left and right of
        // 20 each are refused, while 20 and 19 leave 1.
        if (edges.size() != 4 || edges[0] + edges[2] >= box[2] || edges[1] + edges[3] >= box[3])
            throw fault("data-border must be \"left top right bottom\" and leave a middle");
        figure.border = {edges[0], edges[1], edges[2], edges[3]};
    }
    if (const std::string text = Attribute(attributes, "data-scale"); !text.empty()) {
        const std::vector<float> scale = Numbers(text);
        if (scale.size() != 1 || scale[0] <= 0) throw fault("data-scale must be a number above 0");
        figure.pixelsPerUnit = scale[0];
    }
    if (const std::string page = Attribute(attributes, "data-page"); !page.empty()) {
        if (page != "none") throw fault("data-page can only be \"none\"");
        figure.isOnPage = false;
    }
    return figure;
}

void Drawing::Rasterise(const Figure& figure, const std::vector<Path>& sharedFiles, const Path& png) const {
    std::string shared;
    for (const Path& file : sharedFiles) shared += ReadRoot(file).body;
    // Inside <defs> nothing is drawn by itself, so only the figure's symbol appears, through
    // <use>, while gradients and other definitions in the body stay within its reach.
    const std::string picture =
        figure.symbol.empty() ? _body : fmt::format(R"(<defs>{}</defs><use href="#{}"/>)", _body, figure.symbol);
    // The root becomes a group, so that its stroke or filter reaches every sprite of the file.
    const std::string document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" preserveAspectRatio="none">)"
                    "<g{}>{}</g><defs>{}</defs></svg>",
                    figure.size.x, figure.size.y, _rootAttributes, picture, shared);

    // The rasteriser silently leaves out whatever refers to a missing definition.
    static const std::regex kReference(R"((?:href="|url\()#([\w-]+))");
    // The references of this file's body are looked up in the whole document, so a shared file may
    // supply the id.
    for (std::sregex_iterator use(_body.begin(), _body.end(), kReference), end; use != end; ++use)
        if (document.find(fmt::format("id=\"{}\"", use->str(1))) == std::string::npos)
            throw Error("{}: nothing has the id \"{}\"", _file.string(), use->str(1));

    const TemporaryFolder folder;
    const Path source = folder.Location() / _file.filename();
    WriteFile(source, document);
    std::filesystem::create_directories(png.parent_path());
    // 33 units at 1.5 pixels each are 49.5, which rounds to 50. Width and height round separately,
    // which can shift the proportions a little; preserveAspectRatio="none" stretches the picture
    // to fill them instead of leaving a gap.
    const auto pixels = [&](float units) { return std::to_string(std::lround(units * figure.pixelsPerUnit)); };
    RunProgram({"rsvg-convert", "-w", pixels(figure.size.x), "-h", pixels(figure.size.y), "-o", png, source});
}

}  // namespace Velmora::Bake
