/*
 * Makes the interface known to the engine: it registers the component types, the short keys that
 * stand for their fields, and the work done in three phases of the frame loop.
 */
#include "engine/Modules.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Template.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VirtualControls.h"
#include "engine/ui/WidgetPainter.h"

namespace Velmora::Engine {

void InstallUi(Types& types) {
    types.Add<Canvas, Widget, RowLayout, ColumnLayout, GridLayout, Image, Label, FadeGroup, Mask, Appear,
              KeepOnScreen>();
    types.Add<Button, Toggle, ToggleGroup, Slider, ScrollView, TextField, Dropdown, PointerEvents>();
    types.Add<VirtualButton, AxisButton>();
    for (const char* key : {"anchor", "pivot", "offset", "size", "margin", "maxWidth", "flex", "floating", "touchable",
                            "touchArea", "key"})
        types.AddShorthand(key, {"Widget", key});
    // The short key for alignment means the label's, although layout groups have an alignment too.
    for (const char* key : {"text", "style", "fontSize", "align"}) types.AddShorthand(key, {"Label", key});
    // Label and Image both have a color, so each gets a short key of its own.
    types.AddShorthand("textColor", {"Label", "color"});
    types.AddShorthand("image", {"Image", "sprite"});
    types.AddShorthand("imageColor", {"Image", "color"});
    types.AddShorthand("onClick", {"Button", "onClick"});

    FrameLoop& loop = Global<FrameLoop>();
    // The router and the painter are looked up when their phase runs, so installing does not touch
    // them.
    loop.On(Phase::WidgetInput, [] { Global<PointerRouter>().Run(); });
    loop.On(Phase::Layout, Canvas::LayOutAll);
    loop.On(Phase::Draw, [] { Global<WidgetPainter>().DrawAll(); });
}

}  // namespace Velmora::Engine
