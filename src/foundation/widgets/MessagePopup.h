#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class FadeGroup;
class Image;
class Label;
class Sprite;
}  // namespace Velmora::Engine

namespace Velmora {

class PopupWrapper;

/// A window that shows what is raised on a pop-up channel.
class PopupWindow : public Component {
public:
    virtual void ActivateMessage(const std::string& messageText, const Sprite* messageSprite);

    VELMORA_FIELDS(_parentContainer, _message, _messageImage, _popupWrapper, _dontDestroyOnLoad)

protected:
    void OnStart() override;

    Ref<Object> _parentContainer;
    Ref<Label> _message;
    Ref<Image> _messageImage;
    PopupWrapper* _popupWrapper = nullptr;
    bool _dontDestroyOnLoad = true;
};

/// A pop-up that fades in, stays for a while and fades out.
class MessagePopup final : public PopupWindow {
public:
    void ActivateMessage(const std::string& messageText, const Sprite* messageSprite) override;

    VELMORA_FIELDS_WITH(PopupWindow, _canvasGroup, _fadeRate, _popupActiveDuration)

private:
    Routine ShowPopup(float timeActive);
    Routine Fade(bool fadeOut);

    Ref<FadeGroup> _canvasGroup;
    float _fadeRate = 0.5f;  // alpha per second
    float _popupActiveDuration = 3;
};

/// A pop-up that stays until it is withdrawn.
class MessagePopupInstant final : public PopupWindow {
public:
    void DeactivateMessage();

private:
    void OnStart() override;
};

}  // namespace Velmora
