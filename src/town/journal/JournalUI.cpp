/*
 * Drives the captain's book: opening and closing it, switching chapters, turning pages and showing
 * the marks for new entries. Chapter toggles lead through ToggleAction to LoadChapter, which fills
 * _loadedPages and calls LoadAPage; page buttons and subchapter shortcuts call LoadAPage directly.
 * A chapter must therefore be loaded before any page is. _currentPageIndex always refers to
 * _loadedPages, and UnloadCurrentPage uses the pair to hide the old page.
 */
#include "town/journal/JournalUI.h"

#include "engine/core/Enum.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "foundation/sound/AudioManager.h"
#include "ship/rules/ShipModule.h"
#include "town/journal/ChapterUI.h"

namespace Velmora {
namespace {

Journal& TheJournal() {
    return ShipModule::Current()._journal;
}

}  // namespace

Object& JournalUI::Book() const {
    // The book must remain the first child of this object, as it is found by position alone.
    return Owner().Child(0);
}

void JournalUI::OnCreate() {
    for (ChapterUI* chapter :
         {_townChapter.Get(), _travelChapter.Get(), _shipChapter.Get(), _combatChapter.Get(), _storyChapter.Get()})
        chapter->SetJournalUiRef(this, _subchapterTrigger, _subchapterTriggerPressed);
    _loadedPages.clear();
    const auto bind = [this](Toggle& toggle, ChapterUI* chapter) {
        toggle.onValueChanged.Add(this, [this, chapter](bool isOn) { ToggleAction(isOn, chapter); });
    };
    bind(*_townToggle, _townChapter);
    bind(*_travelToggle, _travelChapter);
    bind(*_shipToggle, _shipChapter);
    bind(*_combatToggle, _combatChapter);
    bind(*_storyToggle, _storyChapter);
}

void JournalUI::OnStart() {
    _openJournal->onClick.Add(this, &JournalUI::OpenJournalAction);
    _nextPage->onClick.Add(this, &JournalUI::NextPageBtnAction);
    _previousPage->onClick.Add(this, &JournalUI::PreviousPageBtnAction);
    _closeJournal->onClick.Add(this, &JournalUI::CloseJournalAction);
    Journal& journal = TheJournal();
    journal.onNewEntry.Add(this, &JournalUI::UpdateNotifications);
    // Every page but the story's can be read from the first look on: the book is also the game's manual.
    journal.UnlockAllChapters();
    // Called directly so that the marks are right even if unlocking reported no new entry.
    UpdateNotifications();
}

void JournalUI::OnEnable() {
    UpdateNotifications();
}

void JournalUI::OnDestroy() {
    // The journal belongs to the ship module, not to this screen, so a handler left behind would
    // point to a destroyed object.
    TheJournal().onNewEntry.Remove(this);
}

void JournalUI::UpdateNotifications() {
    const Journal& journal = TheJournal();
    _newJournalEntry->SetActive(journal.HasAnyNotification());
    _newTownEntry->SetActive(journal.HasNotification(Chapter::Towns));
    _newShipEntry->SetActive(journal.HasNotification(Chapter::Ship));
    _newTravelEntry->SetActive(journal.HasNotification(Chapter::Travel));
    _newCombatEntry->SetActive(journal.HasNotification(Chapter::Combat));
    _newStoryEntry->SetActive(journal.HasNotification(Chapter::Story));
}

void JournalUI::OpenJournalAction() {
    // Opening has its own sound. This flag silences the tab sound for both the toggle's callback
    // and the direct call below, and must be set back at the end.
    _playTabSound = false;
    AudioManager::Instance().PlaySound(UISounds::OpenJournal);
    _openJournal->Owner().SetActive(false);
    Book().SetActive(true);
    _townToggle->SetOn(true);
    TheJournal().RemoveNotification(Chapter::Towns);
    UpdateNotifications();
    // Loads the town chapter even if the toggle was already on and reported no change.
    ToggleAction(true, _townChapter);
    _playTabSound = true;
}

void JournalUI::ToggleAction(bool toggleValue, ChapterUI* targetChapter) {
    // Switching tabs also reports the toggle that goes off; only the one going on loads a chapter.
    if (!toggleValue) return;
    LoadChapter(targetChapter, true, 0);
    TheJournal().RemoveNotification(targetChapter->GetChapter());
    UpdateNotifications();
}

void JournalUI::LoadChapter(ChapterUI* chapterUi, bool playSound, int pageIndex) {
    // The old page must be hidden before _loadedPages is replaced, because the index still refers
    // to the old list.
    UnloadCurrentPage();
    _chapterTitle->SetText(EnumName(chapterUi->GetChapter()));
    _loadedPages = chapterUi->Data().GetChapterPages();
    // The old chapter is hidden before the new one is shown, so reloading the same chapter leaves
    // it visible.
    if (_currentActiveChapter) _currentActiveChapter->Owner().SetActive(false);
    _currentActiveChapter = chapterUi;
    chapterUi->Owner().SetActive(true);
    LoadAPage(pageIndex);
    if (playSound && _playTabSound) AudioManager::Instance().PlaySound(UISounds::TabJournal);
}

void JournalUI::LoadAPage(int pageIndex) {
    UnloadCurrentPage();
    _currentPageIndex = pageIndex;
    ChapterUI& chapter = *_currentActiveChapter;
    // For an index out of range or an empty slot no page is shown, but the footer and the
    // highlight are still updated.
    if (pageIndex >= 0 && pageIndex < static_cast<int>(_loadedPages.size()) && _loadedPages[pageIndex]) {
        const ChapterUI::ChapterData::SubChapterData& subchapter = chapter.GetSubchapter(pageIndex);
        // The placeholder is not part of _loadedPages, so UnloadCurrentPage cannot hide it and it
        // is tracked on its own.
        if (_lastLockedGo) _lastLockedGo->SetActive(false);
        _lastLockedGo = nullptr;
        // The lock applies to a whole subchapter: each of its pages shows the same placeholder, or
        // nothing if none is assigned.
        if (TheJournal().CheckSubchapterUnlocked(chapter.SubchapterAt(subchapter._subChapterId))) {
            _loadedPages[pageIndex]->SetActive(true);
        } else if (Object* placeholder = subchapter._lockedChapterPage) {
            placeholder->SetActive(true);
            _lastLockedGo = placeholder;
        }
    }
    // Indices start at 0 but readers count from 1, so index 0 of 12 pages reads "1/12".
    _pageFooter->SetText(std::to_string(pageIndex + 1) + "/" + std::to_string(chapter.Data().GetChapterPagesCount()));
    chapter.ActivateToggleVisual(pageIndex);
}

void JournalUI::NextPageBtnAction() {
    if (_loadedPages.empty()) return;
    // Wraps past the end: with 12 pages, index 11 gives 12 % 12 = 0. The empty check above also
    // prevents a division by zero.
    LoadAPage((_currentPageIndex + 1) % static_cast<int>(_loadedPages.size()));
    AudioManager::Instance().PlaySound(UISounds::ChangePageJournal);
}

void JournalUI::PreviousPageBtnAction() {
    if (_loadedPages.empty()) return;
    // Going back from the first page wraps to the last, index 11 of 12.
    if (_currentPageIndex <= 0) {
        UnloadCurrentPage();
        LoadAPage(static_cast<int>(_loadedPages.size()) - 1);
    } else {
        LoadAPage(_currentPageIndex - 1);
    }
    AudioManager::Instance().PlaySound(UISounds::ChangePageJournal);
}

void JournalUI::CloseJournalAction() {
    AudioManager::Instance().PlaySound(UISounds::CloseJournal);
    _openJournal->Owner().SetActive(true);
    // Puts the book back on the first town page, without the tab sound, before it is hidden.
    LoadChapter(_townChapter, false, 0);
    Book().SetActive(false);
}

void JournalUI::UnloadCurrentPage() {
    // The range check covers the time before the first load, when the list is empty, and an index
    // kept from a longer chapter.
    if (_currentPageIndex >= 0 && _currentPageIndex < static_cast<int>(_loadedPages.size()) &&
        _loadedPages[_currentPageIndex])
        _loadedPages[_currentPageIndex]->SetActive(false);
}

}  // namespace Velmora
