/*
 * Works out what a target's name means and where on the screen a finger would reach it. A name is
 * a quoted text, a path after #, a component's field or a bare point. Candidates finds the
 * matching objects, Visible keeps the active ones that have a place on the screen, TouchPoint
 * tries those places until a touch would land on the object, and Obstacle explains why none did.
 * Objects are looked up anew on each call, so one Target can be polled while the game runs.
 */
#include "dev/Target.h"

#include <charconv>
#include <ranges>

#include "engine/camera/Camera.h"
#include "engine/core/Text.h"
#include "engine/data/Types.h"
#include "engine/physics/Queries.h"
#include "engine/physics/WorldTaps.h"
#include "engine/platform/Screen.h"
#include "engine/render/Model.h"
#include "engine/render/ModelView.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Widget.h"

namespace Velmora::Dev {
namespace {

// Either may contain the other: a label in a button and a panel around it are both related to the
// button. Null is related to nothing.
bool AreRelated(const Object* a, const Object& b) {
    return a && (a->IsInside(b) || b.IsInside(*a));
}

/// The places on the screen where a player would try to touch an object, its middle first.
std::vector<Vec2> PlacesOf(Object& object, const std::vector<VisibleWidget>& widgets) {
    const Rect screen{Vec2(0), Screen::Size()};
    std::vector<Vec2> places;
    const auto add = [&](Vec2 point) {
        if (screen.Contains(point)) places.push_back(point);
    };
    const Camera* camera = Camera::Main();
    const auto addFromWorld = [&](Vec3 point) {
        // A point behind the camera has no positive depth and is dropped, and so is each point
        // when there is no camera.
        if (const Vec3 seen = camera ? camera->WorldToScreen(point) : Vec3(0); seen.z > 0) add(seen);
    };
    constexpr std::array<Vec2, 5> kSpots{{{0.5f, 0.5f}, {0.5f, 0.8f}, {0.5f, 0.2f}, {0.15f, 0.5f}, {0.85f, 0.5f}}};

    for (const VisibleWidget& widget : widgets) {
        if (!widget.object->IsInside(object)) continue;
        // The rectangle is cut to the screen before the spots are spread over it. One that runs
        // from x -100 to 100 is tried at 50, not at its true middle on the screen's edge.
        const Rect seen{glm::max(widget.rect.min, screen.min), glm::min(widget.rect.max, screen.max)};
        for (const Vec2 spot : kSpots) add(seen.min + seen.Size() * spot);
    }
    // A widget is touched on its rectangle alone. Colliders and the position count for things in
    // the world.
    if (object.Get<Widget>()) return places;
    for (Collider* collider : object.GetAllInChildren<Collider>())
        for (const Vec2 spot : kSpots)
            addFromWorld(collider->WorldBounds().min + collider->WorldBounds().Size() * Vec3(spot, 0.5f));
    addFromWorld(object.Position());
    return places;
}

/// A widget that takes no touches, nor does anything around it, such as a frame laid over what it points at.
bool PassesTouches(const Object& object) {
    for (const Object* it = &object; it; it = it->Parent())
        if (const Widget* widget = it->Get<Widget>(); widget && !widget->touchable) return true;
    return false;
}

bool Reaches(Vec2 point, Object& object) {
    const WidgetHit hit = HitTest(point);
    // A see-through target is touched through: the finger lands on whatever lies under it.
    if (hit.widget && object.Get<Widget>() && PassesTouches(object)) return !hit.receiver || hit.interactable;
    // A widget on top decides the matter. If it has a receiver, that has to be interactable and
    // related to the object; if not, the widget itself has to be related, as with a plain label.
    if (hit.widget)
        return hit.receiver ? hit.interactable && AreRelated(hit.receiver, object) : AreRelated(hit.widget, object);
    // From here on no widget lies under the point. An object that is itself a widget then counts
    // only if it has no receiver that should have been hit.
    if (object.Get<Widget>()) return !ReceiverOf(&object);
    if (object.GetInChildren<TapListener>()) return AreRelated(WorldTaps::TargetAt(point), object);
    // Anything else casts for itself, on layers of its own choosing.
    const auto isOfObject = [&](const Hit& met) { return met.collider->Owner().IsInside(object); };
    const Camera* camera = Camera::Main();
    // Any hit along the ray will do, not just the nearest.
    return camera && std::ranges::any_of(Physics::RaycastAll(camera->ScreenToRay(point)), isOfObject);
}

}  // namespace

float ParseNumber(std::string_view word) {
    float value = 0;
    const char* const begin = word.data();
    const char* const end = begin + word.size();
    // The whole word has to be used up, so 12px is refused. An empty word needs its own test,
    // because for it begin and end are the same.
    if (word.empty() || std::from_chars(begin, end, value).ptr != end) throw Error("{} is not a number", word);
    return value;
}

Vec2 ParsePoint(std::string_view word) {
    const std::vector<std::string_view> numbers = Split(word, ',');
    if (numbers.size() != 2) throw Error("{} is not a point such as 640,360", word);
    return {ParseNumber(numbers[0]), ParseNumber(numbers[1])};
}

Target::Target(std::string name) : _name(std::move(name)) {
    // Tested before the comma, since a quoted text or an object's name may contain one.
    if (_name[0] == '"' || _name[0] == '#') return;
    // A field is looked up at once and the result dropped, so that an unknown component throws
    // here and not after a long wait.
    if (_name.find(',') != _name.npos)
        _point = ParsePoint(_name);
    else
        FieldTargets();
}

std::vector<Object*> Target::FieldTargets() const {
    // Shop._buttons[2] splits into the type Shop, the field _buttons and the index 2. Without a
    // bracket the end of the name takes its place and the index is 0. A dot that is missing or
    // comes after the bracket leaves no type.
    const size_t dot = _name.find('.'), bracket = std::min(_name.find('['), _name.size());
    const TypeInfo* type = dot < bracket ? Global<Types>().Find(std::string_view(_name).substr(0, dot)) : nullptr;
    if (!type) throw Error("{} is none of \"Text\", Component._field, #Object and X,Y", _name);
    const std::string fieldName = _name.substr(dot + 1, bracket - dot - 1);
    const int index =
        bracket < _name.size() ? Truncate(ParseNumber(_name.substr(bracket + 1, _name.size() - bracket - 2))) : 0;

    std::vector<Object*> objects;
    for (Component* component : FindComponents<Component>()) {
        if (!type->isInstance(*component)) continue;
        FieldList fields;
        type->listFields(*component, fields);
        const Field* field = fields.Find(fieldName);
        if (!field) throw Error("{} lists no field {}", type->name, fieldName);
        Tracked* const target = field->target(field->value, index);
        // A field may point to an object or to a component, which stands for its owner. An empty
        // field passes both casts as null and adds nothing.
        if (auto* object = dynamic_cast<Object*>(target)) objects.push_back(object);
        if (auto* part = dynamic_cast<Component*>(target)) objects.push_back(&part->Owner());
    }
    return objects;
}

std::vector<Object*> Target::Candidates() const {
    if (_point) return {};
    if (_name[0] == '"') {
        const std::string_view text = Trim(std::string_view(_name).substr(1, _name.size() - 2));
        std::vector<Object*> objects;
        // Each match goes to the front, so the widget listed last is tried first.
        for (const VisibleWidget& widget : VisibleWidgets())
            if (Trim(widget.text) == text) objects.insert(objects.begin(), widget.object);
        return objects;
    }
    if (_name[0] != '#') return FieldTargets();

    // Quotes may surround a name with blanks, as in #"Main Menu"/Play, and are not part of it.
    const std::string path = ReplaceAll(_name.substr(1), "\"", "");
    const std::vector<std::string_view> names = Split(path, '/');
    return FindObjects([&](const Object& object) {
        if (names.empty() || object.Name() != names.back()) return false;
        // Names are matched from the object upwards, and levels in between may be left out:
        // #Shop/Buy finds Buy at any depth inside Shop.
        size_t unmatched = names.size() - 1;
        for (const Object* above = object.Parent(); above && unmatched > 0; above = above->Parent())
            if (above->Name() == names[unmatched - 1]) --unmatched;
        return unmatched == 0;
    });
}

std::vector<Object*> Target::Visible() const {
    std::vector<Object*> objects = Candidates();
    const std::vector<VisibleWidget> widgets = VisibleWidgets();
    std::erase_if(objects,
                  [&](Object* object) { return !object->IsActiveInScene() || PlacesOf(*object, widgets).empty(); });
    return objects;
}

std::vector<std::string> Target::Texts() const {
    std::vector<std::string> texts;
    for (const Object* object : Visible()) {
        // The object's own text is listed even when empty, so that a script can expect an empty
        // field. Empty texts of widgets inside it are left out.
        for (const VisibleWidget& widget : VisibleWidgets())
            if (widget.object->IsInside(*object) && (widget.object == object || !widget.text.empty()))
                texts.emplace_back(Trim(widget.text));
        // A thing in the world reads as the model that it shows, so that a script can tell which one is worn.
        if (const ModelView* view = object->Get<ModelView>(); view && view->model) texts.push_back(view->model->Name());
    }
    return texts;
}

std::optional<Vec2> Target::TouchPoint() const {
    // A bare point is returned as it is, without asking what lies there.
    if (_point) return _point;
    const std::vector<VisibleWidget> widgets = VisibleWidgets();
    std::vector<Object*> objects = Visible();
    // Of a heading and a button with the same text, a player means the button.
    const auto isControl = [](Object* object) { return !object->Get<Widget>() || ReceiverOf(object); };
    // Plain labels are dropped only if there is a control among the matches; on their own they can
    // still be touched.
    if (std::ranges::any_of(objects, isControl)) std::erase_if(objects, std::not_fn(isControl));
    for (Object* object : objects)
        for (const Vec2 point : PlacesOf(*object, widgets))
            if (Reaches(point, *object)) return point;
    return std::nullopt;
}

std::string Target::Obstacle() const {
    const std::vector<Object*> objects = Visible();
    if (objects.empty()) return fmt::format("{} is not visible in {}", _name, Global<Stage>().ActiveSceneName());
    // Visible keeps only objects with at least one place, so the first place exists.
    const WidgetHit hit = HitTest(PlacesOf(*objects[0], VisibleWidgets())[0]);
    if (hit.widget && !AreRelated(hit.receiver, *objects[0]))
        return fmt::format("{} is covered by {}", _name, hit.widget->FullName());
    // What is left: the finger meets the object's own receiver, or no widget at all.
    return fmt::format("{} is disabled, or something in the world is in front of it", objects[0]->FullName());
}

}  // namespace Velmora::Dev
