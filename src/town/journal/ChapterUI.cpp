/*
 * Maps a chapter's flat page numbers to its subchapters and shortcut buttons. Pages are numbered
 * from 0 across all subchapters in list order, and every method here relies on that numbering. A
 * shortcut passes its target page to the journal, which loads it and calls back
 * ActivateToggleVisual to move the highlight. SetJournalUiRef supplies the journal and both
 * sprites, so it must run before any highlight.
 */
#include "town/journal/ChapterUI.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/sound/AudioManager.h"
#include "town/journal/JournalUI.h"

namespace Velmora {

std::vector<Object*> ChapterUI::ChapterData::GetChapterPages() const {
    std::vector<Object*> pages;
    // Empty page references keep their slot as null, so the indices agree with the counts used by
    // GetSubchapter.
    for (const SubChapterData& subchapter : _subChapter)
        for (const Ref<Object>& page : subchapter._subChapterPage) pages.push_back(page.Get());
    return pages;
}

int ChapterUI::ChapterData::GetChapterPagesCount() const {
    int count = 0;
    for (const SubChapterData& subchapter : _subChapter) count += static_cast<int>(subchapter._subChapterPage.size());
    return count;
}

void ChapterUI::OnCreate() {
    for (SubChapterTrigger& shortcut : _subChapterButtons) {
        Object& hook = shortcut._trigger->Owner();
        shortcut._image = hook.Get<Image>();
        for (Object* child : hook.Children()) {
            // Takes the first child that holds a label, even a hidden one; the text stays null if
            // there is none.
            shortcut._text = child->GetInChildren<Label>(Hidden::Include);
            if (shortcut._text) break;
        }
        const int target = shortcut._targetPage;
        shortcut._trigger->onClick.Add(this, [this, target] { SubChapterTriggerAction(target); });
    }
    _pressedTextColor = Color{0.9411765f, 1, 0, 1};
}

void ChapterUI::SetJournalUiRef(JournalUI* journalRef, const Sprite* subchapterNormal,
                                const Sprite* subchapterPressed) {
    _journalUI = journalRef;
    _subchapterNormal = subchapterNormal;
    _subchapterPressed = subchapterPressed;
}

const ChapterUI::ChapterData::SubChapterData& ChapterUI::GetSubchapter(int page) const {
    // Adds up page counts until they pass the page. With subchapters of 3 and 2 pages, page 3
    // fails at 3 - 1 = 2 and is found at 5 - 1 = 4. A negative page would match the first
    // subchapter, which is why GetSubchapterId checks the range itself.
    int covered = 0;
    for (const ChapterData::SubChapterData& subchapter : _chapterData._subChapter) {
        covered += static_cast<int>(subchapter._subChapterPage.size());
        if (covered - 1 >= page) return subchapter;
    }
    LogError("Failed to find a Subchapter based on page");
    // Static, so the returned reference stays valid after the call.
    static const ChapterData::SubChapterData kNone;
    return kNone;
}

int ChapterUI::GetSubchapterId(int page) const {
    if (page < 0 || page >= _chapterData.GetChapterPagesCount()) return -1;
    return GetSubchapter(page)._subChapterId;
}

void ChapterUI::ActivateToggleVisual(int page) {
    if (_subChapterButtons.empty()) return;
    // The old highlight is cleared first, since the new choice may be the same button.
    if (_lastImageActivated) _lastImageActivated->SetSprite(_subchapterNormal);
    if (_lastActivatedTrigger) _lastActivatedTrigger->SetColor(kBlack);
    const SubChapterTrigger* chosen = &_subChapterButtons.front();
    // The last match in list order wins, so shortcuts must be listed by rising target page. With
    // targets 0, 3 and 5, page 4 picks the one for 3; a page before all targets keeps the first.
    for (const SubChapterTrigger& shortcut : _subChapterButtons)
        if (shortcut._targetPage <= page) chosen = &shortcut;
    _lastImageActivated = chosen->_image;
    _lastActivatedTrigger = chosen->_text;
    if (_lastImageActivated) _lastImageActivated->SetSprite(_subchapterPressed);
    if (_lastActivatedTrigger) _lastActivatedTrigger->SetColor(_pressedTextColor);
}

void ChapterUI::SubChapterTriggerAction(int targetPage) {
    if (_journalUI) _journalUI->LoadAPage(targetPage);
    AudioManager::Instance().PlaySound(UISounds::ChangePageJournal);
}

}  // namespace Velmora
