#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Image;
class Label;
class Sprite;
class Template;
}  // namespace Velmora::Engine

namespace Velmora {

struct ComercialQuestData;
class SO_Fog;

/// One line of the objectives: a contract with its days left, or the next story mission.
class QComercialListElement final : public Component {
public:
    static constexpr const char* kStoryMissionMessage = "Next story mission";

    void LoadData(const ComercialQuestData& questData, int currentDate, const Sprite* iconRes);
    /// Underscores read as blanks, so that a port's own name can be given.
    void LoadData(const std::string& topText, const Sprite* icon);

    VELMORA_FIELDS(_resourceImage, _townName, _resource, _days)

private:
    Ref<Image> _resourceImage;
    Ref<Label> _townName, _resource, _days;
};

/// What the captain has set out to do: the next story mission and every contract taken, rebuilt each time it opens.
class ObjectiveListUI final : public Component {
public:
    static constexpr const char* _kDiscoverTownMessage = "Town not discovered yet.";
    static constexpr const char* _kUnlockFogMessage = "Unlock addtional map pieces.";

    void Load();
    void Unload() { Owner().SetActive(false); }

    VELMORA_FIELDS(_questDataElement, _elementsContainer, _noQuestActivePanel, _storyMissionIcon, _unlockFogIcon, _fogs)

private:
    void OnEnable() override { GenerateElements(); }
    void GenerateElements();
    QComercialListElement& AddRow();

    const Template* _questDataElement = nullptr;
    Ref<Object> _elementsContainer;
    Ref<Object> _noQuestActivePanel;
    const Sprite* _storyMissionIcon = nullptr;
    const Sprite* _unlockFogIcon = nullptr;
    SO_Fog* _fogs = nullptr;
};

}  // namespace Velmora
