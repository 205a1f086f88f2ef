/*
 * Plans one bake job for each model name, with the fingerprint of the model's excerpt as the job's
 * settings.
 */
#include "bake/models/PlanModels.h"

#include "bake/models/BuildModel.h"
#include "engine/core/Bytes.h"

namespace Velmora::Bake {
namespace {

void BakeModel(const RecipeBook& book, const std::string& name, const Path& output) {
    const BuiltModel model = BuildModel(book, name);
    ByteWriter writer;
    writer(model.data);
    WriteFile(output / "models" / (name + ".model"), writer.Bytes());
    // A model without an icon view gets no picture.
    if (model.icon) DrawPortrait(model.data, *model.icon).SavePng(output / "icons" / (name + ".png"));
}

}  // namespace

std::vector<Job> PlanModels(const Folders& folders) {
    const RecipeBook book = RecipeBook::Load(folders.content);
    std::vector<Job> jobs;
    for (const std::string& name : book.ModelNames()) {
        const RecipeBook excerpt = book.ExcerptFor(name);
        // The job keeps its own copies of the excerpt and the name, since the loop's are gone when
        // it runs.
        jobs.push_back({.name = name, .settings = excerpt.Fingerprint(), .run = [excerpt, name](const Path& output) {
                            BakeModel(excerpt, name, output);
                        }});
    }
    return jobs;
}

}  // namespace Velmora::Bake
