/*
 * Declares the book of the journal, where one current chapter, one page index and one list of
 * loaded pages are shared by the tabs, the paging buttons and the badges. It holds five toggles,
 * five chapters and five chapter badges, with one more badge for the journal as a whole.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class Label;
class Sprite;
class Toggle;
}  // namespace Velmora::Engine

namespace Velmora {

class ChapterUI;

/// The captain's book: a tab for each chapter, paging through it, and badges for what she has not read yet.
class JournalUI final : public Component {
public:
    void OpenJournalAction();
    void CloseJournalAction();
    void NextPageBtnAction();
    void PreviousPageBtnAction();
    void ToggleAction(bool toggleValue, ChapterUI* targetChapter);
    void LoadChapter(ChapterUI* chapterUi, bool playSound, int pageIndex);
    void LoadAPage(int pageIndex);
    void UnloadCurrentPage();
    void UpdateNotifications();

    int CurrentPageIndex() const { return _currentPageIndex; }
    // Null until a chapter has been set, so a caller has to test it.
    const ChapterUI* CurrentChapter() const { return _currentActiveChapter; }

    // The page index, the loaded pages, the current chapter and the sound flag are not in this
    // list; they begin with the initialisers given below.
    VELMORA_FIELDS(_openJournal, _closeJournal, _nextPage, _previousPage, _chapterTitle, _pageFooter, _townToggle,
                   _travelToggle, _shipToggle, _combatToggle, _storyToggle, _townChapter, _travelChapter, _shipChapter,
                   _combatChapter, _storyChapter, _subchapterTrigger, _subchapterTriggerPressed, _newJournalEntry,
                   _newTownEntry, _newShipEntry, _newTravelEntry, _newCombatEntry, _newStoryEntry)
    VELMORA_HANDLERS_WITH(Component, OpenJournalAction, CloseJournalAction, NextPageBtnAction, PreviousPageBtnAction)

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

    Object& Book() const;

    Ref<Button> _openJournal, _closeJournal, _nextPage, _previousPage;
    Ref<Label> _chapterTitle, _pageFooter;
    Ref<Toggle> _townToggle, _travelToggle, _shipToggle, _combatToggle, _storyToggle;
    Ref<ChapterUI> _townChapter, _travelChapter, _shipChapter, _combatChapter, _storyChapter;
    const Sprite* _subchapterTrigger = nullptr;
    const Sprite* _subchapterTriggerPressed = nullptr;
    Ref<Object> _newJournalEntry, _newTownEntry, _newShipEntry, _newTravelEntry, _newCombatEntry, _newStoryEntry;

    int _currentPageIndex = 0;
    // Plain pointers, so clearing the vector destroys no page object; unloading a page has to deal
    // with the object itself.
    std::vector<Object*> _loadedPages;
    ChapterUI* _currentActiveChapter = nullptr;
    Object* _lastLockedGo = nullptr;
    bool _playTabSound = true;
};

}  // namespace Velmora
