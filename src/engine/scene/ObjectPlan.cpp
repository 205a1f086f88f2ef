/*
 * Turns the JSON of scenes and templates into a tree of ObjectPlan, without making any objects.
 * Planner goes through a list of nodes, has Multiply expand those that stand for several, and
 * plans each result. A node's template is planned first and gives the starting point, and the
 * node's own members are then applied on top, so what is written nearer to the scene wins.
 * Templates may use other templates, and a stack of the open ones stops endless nesting.
 */
#include "engine/scene/ObjectPlan.h"

#include "engine/core/Text.h"
#include "engine/data/Types.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Multiply.h"

namespace Velmora::Engine {
namespace {

struct TemplateFile {
    static std::unique_ptr<TemplateFile> Load(const std::string& name) {
        return std::make_unique<TemplateFile>(Content::LoadJson(fmt::format("templates/{}.json", name)));
    }

    Json json;
};

std::string LastName(std::string_view path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole text:
    // "props/crate" and "crate" both give "crate".
    return std::string(path.substr(path.rfind('/') + 1));
}

/// A value under another key, still knowing where it was written.
Json Wrapped(std::string_view key, const Json& value) {
    // Starts from a copy of the value, not from a new object, to carry over its origin for error
    // messages.
    Json object = value;
    object.Assign(Json::Object());
    object.Set(key, value);
    return object;
}

// Searches breadth first and never tests the top itself. The result points into a vector of
// children, so it holds only until that vector changes.
ObjectPlan* FindBelow(ObjectPlan& top, std::string_view name) {
    std::vector<ObjectPlan*> queue{&top};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (ObjectPlan& child : queue[next]->children) {
            if (child.name == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

class Planner {
public:
    void AddChildren(ObjectPlan& parent, const Json& nodes) {
        for (const Json& node : nodes.Elements()) {
            if (!IsMultiple(node)) {
                parent.children.push_back(Plan(node));
                continue;
            }
            for (const Copy& copy : Multiply(node)) {
                // Appends, so children written beside a template join those of the template.
                ObjectPlan& child = parent.children.emplace_back(Plan(copy.node));
                // The offset adds to the node's own position: (0, 1, 0) with an offset of (4, 0,
                // 2) gives (4, 1, 2). The yaw turns the object where it stands and does not swing
                // the offset.
                child.position += copy.offset;
                child.rotation = AngleAxis(copy.yaw, kUp) * child.rotation;
                child.scale *= copy.scale;
            }
        }
    }

    ObjectPlan FromTemplate(const std::string& name, const Json* arguments) {
        Json node = Resource<TemplateFile>(name).json;
        // Only templates still being planned are on the stack, so using one twice side by side is
        // allowed.
        if (std::ranges::count(_templatesOpen, name) > 0) node.Fail("the template contains itself");

        Json parameters = node.Find("parameters") ? node["parameters"] : Json::Object();
        // Must go before Plan, where Apply would reject the key.
        node.Erase("parameters");
        if (arguments) {
            for (const Json& argument : arguments->Members()) {
                // Parameters have to be declared with a default, so a misspelt argument fails
                // here.
                if (!parameters.Find(argument.Key())) argument.Fail("the template {} has no such parameter", name);
                parameters.Set(argument.Key(), argument);
            }
        }
        Substitute(node, parameters);

        _templatesOpen.push_back(name);
        ObjectPlan plan = Plan(node);
        _templatesOpen.pop_back();
        // Done after Plan, which would otherwise leave "Object" or the name of an inner template
        // or model. A "name" beside the use of the template is applied later still and wins.
        if (!node.Find("name")) plan.name = LastName(name);
        return plan;
    }

private:
    ObjectPlan Plan(const Json& node) {
        ObjectPlan plan{.name = "Object"};
        if (const Json* name = node.Find("template")) {
            if (!HasTemplate(name->Text())) name->Fail("there is no content/templates/{}.json", name->Text());
            plan = FromTemplate(name->Text(), node.Find("with"));
        } else if (const Json* with = node.Find("with")) {
            with->Fail("only a template takes parameters");
        } else if (const Json* model = node.Find("model"); model && model->IsText()) {
            plan.name = LastName(model->Text());
        }
        // Members are applied in turn, so a "set" reaches only the children that the template or
        // an earlier member has already put in the plan.
        for (const Json& member : node.Members())
            if (member.Key() != "template" && member.Key() != "with") Apply(plan, member);
        return plan;
    }

    void Apply(ObjectPlan& plan, const Json& value) {
        const std::string& key = value.Key();
        if (key == "name") return ReadJson(value, plan.name);
        if (key == "active") return ReadJson(value, plan.active);
        if (key == "position") return ReadJson(value, plan.position);
        if (key == "rotation") return ReadJson(value, plan.rotation);
        if (key == "scale") return ReadJson(value, plan.scale);
        if (key == "children") return AddChildren(plan, value);
        if (key == "layer") {
            plan.layer = ReadLayer(value);
        } else if (key == "tag") {
            plan.tag = value.Text();
            if (!IsKnownTag(plan.tag)) value.Fail("there is no tag \"{}\" in content/Layers.json", plan.tag);
        } else if (key == "set") {
            for (const Json& change : value.Members()) Override(plan, change);
        } else if (const auto* shorthand = _types.FindShorthand(key)) {
            // The bare value becomes a component with one field, and so merges into a component of
            // that type if the plan has one.
            ApplyComponent(plan, *ComponentType(shorthand->component), Wrapped(shorthand->field, value));
        } else if (const TypeInfo* type = ComponentType(key)) {
            ApplyComponent(plan, *type, value);
        } else {
            value.Fail("this is neither a property of an object nor a type of component");
        }
    }

    /// An object adds the component or changes its fields, a list adds several, and null takes them away.
    static void ApplyComponent(ObjectPlan& plan, const TypeInfo& type, const Json& value) {
        if (value.IsNull()) {
            std::erase_if(plan.components, [&](const ComponentPlan& component) { return component.type == &type; });
            return;
        }
        for (const Json* fields : value.OneOrMany()) {
            auto component = std::ranges::find(plan.components, &type, &ComponentPlan::type);
            // A list adds a new component for each element even if the type is present; a single
            // object changes the first of its type. The new one is merged as well, since that is
            // what moves "enabled" out of its fields.
            if (value.IsArray() || component == plan.components.end())
                component = plan.components.insert(plan.components.end(), {.type = &type, .fields = *fields});
            MergeFields(*component, *fields);
        }
    }

    static void MergeFields(ComponentPlan& component, const Json& fields) {
        for (const Json& field : fields.Members()) {
            const std::string& key = field.Key();
            // "speed" and "_speed" are two spellings of one field. Setting "speed" over an earlier
            // "_speed" drops the old entry, so that the two cannot compete.
            component.fields.Erase(key.starts_with('_') ? key.substr(1) : "_" + key);
            component.fields.Set(key, field);
        }
        // Without the key the earlier setting stands, so overriding another field does not switch
        // a disabled component back on.
        if (const Json* enabled = component.fields.Find("enabled")) component.enabled = enabled->Bool();
        component.fields.Erase("enabled");
    }

    /// The key is "Child/Component.field", "Child.property", "Component.field" or "Child".
    void Override(ObjectPlan& top, const Json& change) {
        const std::string_view key = change.Key();
        const size_t dot = key.rfind('.');
        std::vector<std::string_view> names = Split(key.substr(0, dot), '/');
        Json node = dot == key.npos ? change : Wrapped(key.substr(dot + 1), change);
        // If "Light" is a component type, "Lid/Light.range" with 5 becomes {"Light": {"range": 5}}
        // applied to "Lid". A lone "Light" with neither dot nor slash is taken as the name of a
        // child.
        if (!names.empty() && ComponentType(names.back()) && (dot != key.npos || names.size() > 1)) {
            node = Wrapped(names.back(), node);
            names.pop_back();
        }
        ObjectPlan* plan = &top;
        for (const std::string_view name : names) {
            // Each name settles on the nearest match and does not go back for a farther one,
            // unlike Object::Find.
            plan = FindBelow(*plan, name);
            if (!plan) change.Fail("{} has no \"{}\" inside it", top.name, name);
        }
        for (const Json& member : node.Members()) Apply(*plan, member);
    }

    const TypeInfo* ComponentType(std::string_view name) const {
        // A registered type of another kind also gives null, so its name is not accepted as a
        // component.
        const TypeInfo* type = _types.Find(name);
        return type && type->kind == TypeKind::Component ? type : nullptr;
    }

    const Types& _types = Global<Types>();
    std::vector<std::string> _templatesOpen;
};

}  // namespace

ObjectPlan PlanScene(const std::string& file) {
    const Json json = Content::LoadJson(fmt::format("scenes/{}.json", file));
    // Any other key at the top of a scene file is an error, not something to skip.
    json.AllowOnly({"objects"});
    ObjectPlan scene{.name = file};
    Planner().AddChildren(scene, json["objects"]);
    return scene;
}

ObjectPlan PlanTemplate(const std::string& name) {
    return Planner().FromTemplate(name, nullptr);
}

}  // namespace Velmora::Engine
