#pragma once

#include <string>

#include "engine/data/Asset.h"
#include "engine/data/Codec.h"
#include "engine/data/Content.h"
#include "engine/platform/GameOptions.h"

namespace Velmora {

/// The root of all balance tables.
class BuildScriptBase : public Asset {
public:
    virtual void SaveToJson() = 0;
    virtual void LoadFromJson() = 0;
};

/// A table of figures that can also be kept in a text resource of its own. `T` is plain data: to be written out it
/// cannot point at assets or sprites.
template <class T>
class BuildScriptTemplate : public BuildScriptBase {
public:
    /// Exports `balance` into the project's content, for a designer. The game itself never does.
    void SaveToJson() override {
        const GameOptions& options = Global<GameOptions>();
        const Path content =
            options.contentOverlay.empty() ? options.programFolder / "content" : options.contentOverlay;
        WriteFile(content / ResourceFile(), ToJson(balance, Dialect::Content).Dump());
    }

    /// Replaces `balance` with what its file holds. Throws an `Error` if that is missing or broken.
    void LoadFromJson() override {
        const Json json = Json::Parse(Content::LoadText(filePath + fileName), "content/" + ResourceFile());
        balance = FromJson<T>(json, Content::Context());
        extractedValues = &balance;
    }

    /// Gives the table's rows readable names.
    virtual void ElementsRename() {}

    VELMORA_FIELDS(filePath, fileName, balance)

    /// What `LoadFromJson` last read, which is `balance` itself. Null until then.
    T* extractedValues = nullptr;
    std::string filePath = "JSON/Balance/";
    std::string fileName = "emptyfile";
    T balance{};

private:
    std::string ResourceFile() const { return "resources/" + filePath + fileName + ".json"; }
};

}  // namespace Velmora
