/*
 * Resolves a name to one self-contained graph in JSON. `LoadGraphSource` looks for a graph first
 * and then for a clip of that name. `Flatten` climbs the chain of `extends` and, on the way back,
 * `Merge` lays each graph over its parent.
 */
#include "engine/animation/GraphSource.h"

#include "engine/animation/AnimationFile.h"

namespace Velmora::Engine {
namespace {

constexpr int kDeepestGraph = 8;

void QualifyClips(Json& value, const AnimationFile& file) {
    if (value.IsText() && (value.Key() == "clip" || value.Key() == "blend"))
        value.Assign(file.Named("clips", value).FullName());
    for (Json& child : value.Children()) QualifyClips(child, file);
}

/// Objects merge key by key, new transitions go before the inherited ones, and `null` removes.
void Merge(Json& base, const Json& changes) {
    for (const Json& change : changes.Members()) {
        // An inherited `to` of [A] with a change of [B] becomes [B, A], while a plain value such
        // as a number is replaced.
        const auto old = std::ranges::find(base.Children(), change.Key(), &Json::Key);
        const bool isInherited = old != base.Children().end();
        if (change.IsNull())
            base.Erase(change.Key());
        else if (isInherited && change.IsObject() && old->IsObject())
            Merge(*old, change);
        else if (isInherited && (change.Key() == "to" || change.Key() == "any"))
            old->Children().insert(old->Children().begin(), change.Elements().begin(), change.Elements().end());
        else
            base.Set(change.Key(), change);
    }
}

Json Flatten(const AnimationFile::Entry& entry, int depth) {
    if (depth > kDeepestGraph) entry.json->Fail("this graph extends itself");
    Json graph = *entry.json;
    // Names are qualified before merging, because each is looked up from the file it was written
    // in and the merged graph no longer tells which that was.
    QualifyClips(graph, *entry.file);
    const Json* parent = entry.json->Find("extends");
    if (!parent) return graph;
    // `parent` points into the entry, not into this copy, so it outlasts the erasing.
    graph.Erase("extends");
    Json merged = Flatten(entry.file->Named("graphs", *parent), depth + 1);
    Merge(merged, graph);
    return merged;
}

}  // namespace

Json LoadGraphSource(const std::string& name) {
    if (const AnimationFile::Entry graph = AnimationFile::FindAnywhere("graphs", name); graph.json)
        return Flatten(graph, 0);
    const AnimationFile::Entry clip = AnimationFile::FindAnywhere("clips", name);
    if (!clip.json) throw Error("there is no graph or clip \"{}\" in content/animations/", name);
    Json graph = Json::Object();
    // For a clip `Walk` this makes a `states` object with one state, `Walk`, that plays it.
    graph.Set("states", Json::Object()).Set(clip.json->Key(), Json::Object()).Set("clip", name);
    return graph;
}

}  // namespace Velmora::Engine
