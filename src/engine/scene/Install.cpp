/*
 * Registers the event channel types and adds a content check that loads the listed assets,
 * templates and scenes one after another. An Error is logged for the name that raised it and the
 * loop goes on, so one run can report several broken names.
 */
#include "engine/Modules.h"
#include "engine/core/Log.h"
#include "engine/scene/ContentChecks.h"
#include "engine/scene/EventChannel.h"
#include "engine/scene/ObjectPlan.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Wiring.h"

namespace Velmora::Engine {
namespace {

void LoadEach(const std::vector<std::string>& names, const std::function<void(const std::string&)>& load) {
    for (const std::string& name : names) {
        try {
            load(name);
        } catch (const Error& error) {
            LogError("{}", error.what());
        }
    }
}

void CheckEverythingLoads() {
    LoadEach(Assets::Names(), [](const std::string& name) { Assets::LoadAny(name); });
    LoadEach(Content::List("templates"), [](const std::string& name) {
        // BuildScene takes the plan of a whole scene, so each template is built as the only child
        // of a bare one.
        SceneBuilder::BuildScene({.name = "templates", .children = {PlanTemplate(name)}}, false);
    });
    LoadEach(Content::List("scenes"), [](const std::string& name) { SceneBuilder::BuildScene(PlanScene(name)); });
}

}  // namespace

void InstallScene(Types& types) {
    types.Add<EventChannel, EventListener>();
    Global<ContentChecks>().Add("assets, templates and scenes load", CheckEverythingLoads);
}

}  // namespace Velmora::Engine
