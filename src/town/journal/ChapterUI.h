#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "town/rules/Journal.h"

namespace Velmora::Engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace Velmora::Engine

namespace Velmora {

class JournalUI;

/// One chapter of the captain's book: its subchapters' pages, in order, and the shortcuts to them.
class ChapterUI final : public Component {
public:
    struct ChapterData {
        struct SubChapterData {
            VELMORA_FIELDS(_subChapterId, _lockedChapterPage, _subChapterPage)

            /// Its value in the chapter's own subchapter enumeration.
            int _subChapterId = 0;
            /// Shown in place of its pages while it is locked.
            Ref<Object> _lockedChapterPage;
            std::vector<Ref<Object>> _subChapterPage;
        };

        VELMORA_FIELDS(_chapter, _subChapter)

        /// The pages of all subchapters, one after the other.
        std::vector<Object*> GetChapterPages() const;
        int GetChapterPagesCount() const;

        Chapter _chapter = Chapter::Towns;
        std::vector<SubChapterData> _subChapter;
    };

    struct SubChapterTrigger {
        VELMORA_FIELDS(_targetPage, _trigger)

        int _targetPage = 0;
        Ref<Button> _trigger;
        /// Filled from the trigger when the chapter is created.
        Image* _image = nullptr;
        Label* _text = nullptr;
    };

    void SetJournalUiRef(JournalUI* journalRef, const Sprite* subchapterNormal, const Sprite* subchapterPressed);
    /// An empty record past the last page.
    const ChapterData::SubChapterData& GetSubchapter(int page) const;
    /// -1 past the last page.
    int GetSubchapterId(int page) const;
    /// The subchapter with that number in this chapter.
    Subchapter SubchapterAt(int id) const { return SubchapterOf(_chapterData._chapter, id); }
    Chapter GetChapter() const { return _chapterData._chapter; }
    const ChapterData& Data() const { return _chapterData; }
    /// Highlights the shortcut of the subchapter that holds the page.
    void ActivateToggleVisual(int page);
    void SubChapterTriggerAction(int targetPage);

    VELMORA_FIELDS(_chapterData, _subChapterButtons)

private:
    void OnCreate() override;

    ChapterData _chapterData;
    std::vector<SubChapterTrigger> _subChapterButtons;
    JournalUI* _journalUI = nullptr;
    const Sprite* _subchapterNormal = nullptr;
    const Sprite* _subchapterPressed = nullptr;
    Image* _lastImageActivated = nullptr;
    Label* _lastActivatedTrigger = nullptr;
    Color _pressedTextColor;
};

}  // namespace Velmora
