#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace Velmora::Engine {

class Rig;

/// One file of content/animations/: poses, clips and graphs that go together.
class AnimationFile {
public:
    /// A pose, a clip or a graph as it is written.
    struct Entry {
        const AnimationFile* file = nullptr;
        const Json* json = nullptr;

        /// "file/Name"
        std::string FullName() const { return file->_name + "/" + json->Key(); }
    };

    static std::unique_ptr<AnimationFile> Load(const std::string& name);
    /// The full names of everything in one section ("clips" or "graphs") of all the files.
    static std::vector<std::string> ListAll(std::string_view section);
    /// By full name. The entry has no `json` if there is none.
    static Entry FindAnywhere(std::string_view section, std::string_view fullName);

    /// What a text in this file names: one of its own, one from a file it imports, or any by its full name.
    Entry Named(std::string_view section, const Json& name) const;

    /// Null in a file that only moves plain objects.
    const Rig* rig = nullptr;

private:
    Entry FindOwn(std::string_view section, std::string_view name) const;

    std::string _name;
    Json _json;
};

/// The copies of a value that its "each" asks for, with each row's parameters filled in; or just the value.
std::vector<Json> ExpandEach(const Json& value);

}  // namespace Velmora::Engine
